#pragma once

#include <cstdio>
#include <string>

#include "engine/save/SaveGame.h"

// The store in one file: an identity header, then every entry in name order.
class FileSaveGame final : public SaveGame {
public:
    // Without an identity no header is written and none is checked.
    explicit FileSaveGame(std::string fileName);
    FileSaveGame(std::string fileName, std::string identity);
    ~FileSaveGame() override;
    FileSaveGame(const FileSaveGame&) = delete;
    FileSaveGame& operator=(const FileSaveGame&) = delete;

    // Writes a complete new file beside the old one and renames it over, so a
    // crash or a full disk mid-save leaves the previous store intact. A file
    // that cannot be written leaves the old one as it was.
    void save() override;
    // False for a missing file, a foreign header or a record that cannot be
    // what it claims; every entry then has its default value.
    bool load() override;
    void write(const void* data, size_t size) override;
    void read(void* data, size_t size) override;
    size_t remaining() const override;

    const std::string& getFileName() const { return fileName; }

private:
    bool readHeader();
    void restoreDefaults();

    std::string fileName;
    std::string identity;
    bool hasIdentity = false;
    std::FILE* stream = nullptr;
    size_t fileSize = 0;
    size_t position = 0;
    bool writeFailed = false;
};
