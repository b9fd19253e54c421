/*
 * Declares the POSIX form of StoreFiles, whose int results are errno values, 0 on success; the two
 * checks return bool.
 */
#pragma once

#include "engine/save/StoreFiles.h"

// The store's files on a POSIX file system.
class PosixStoreFiles final : public StoreFiles {
public:
    int readAll(const std::string& path, size_t limit, std::vector<uint8_t>& bytes) override;
    bool isWriteProtected(const std::string& path) override;
    int replace(const std::string& path, const std::vector<uint8_t>& bytes) override;
    int keepAs(const std::string& path, const std::string& keptName) override;
    bool exists(const std::string& path) override;
};
