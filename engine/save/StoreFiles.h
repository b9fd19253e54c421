#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The file operations the store needs, behind one seam so that tests can make
// them fail as a full disk, a read-only folder or a file without read permission
// would, even when they run as a user whom permissions do not stop.
// Results are 0 or an errno value.
class StoreFiles {
public:
    virtual ~StoreFiles() = default;

    // The whole file, up to `limit` bytes (ENOENT when there is none, EISDIR
    // for anything that is not a plain file, EFBIG past the limit with the
    // first `limit` bytes read).
    virtual int readAll(const std::string& path, size_t limit, std::vector<uint8_t>& bytes) = 0;
    // True when a file is there that the player has made read-only (or that we
    // may not write): the store never writes over such a file.
    virtual bool isWriteProtected(const std::string& path) = 0;
    // Writes `bytes` beside `path` and renames them over it, so a failure at any
    // point leaves the old file whole. The new file keeps the old one's mode.
    virtual int replace(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
    // Gives the file at `path` the further name `keptName` without copying it
    // and without writing over anything (EEXIST when that name is taken).
    virtual int keepAs(const std::string& path, const std::string& keptName) = 0;
    // Whether anything at all is at `path` (a file, a folder, a broken link).
    virtual bool exists(const std::string& path) = 0;

    // The real file system.
    static StoreFiles& system();
};
