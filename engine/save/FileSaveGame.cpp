#include "engine/save/FileSaveGame.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

namespace {

// Makes a finished rename survive a power cut, not only a crash of the game.
void syncFolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileSaveGame::FileSaveGame(std::string name) : fileName(std::move(name)) {}

FileSaveGame::FileSaveGame(std::string name, std::string id)
    : fileName(std::move(name)), identity(std::move(id)), hasIdentity(true) {}

FileSaveGame::~FileSaveGame() {
    if (stream) std::fclose(stream);
}

void FileSaveGame::save() {
    const std::string temporary = fileName + ".saving";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return;
    stream = ::fdopen(fd, "wb");
    if (!stream) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return;
    }
    writeFailed = false;
    fileSize = position = 0;
    if (hasIdentity) {
        const uint32_t length = uint32_t(identity.size());
        write(&length, sizeof length);
        write(identity.data(), identity.size());
    }
    for (auto& entry : entries) entry.second->save(*this);

    bool ok = !writeFailed && std::fflush(stream) == 0 && ::fsync(fd) == 0;
    ok = std::fclose(stream) == 0 && ok;
    stream = nullptr;
    if (!ok || std::rename(temporary.c_str(), fileName.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return;
    }
    syncFolderOf(fileName);
}

bool FileSaveGame::load() {
    stream = std::fopen(fileName.c_str(), "rb");
    if (!stream) return false;
    struct stat info;
    if (::fstat(::fileno(stream), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(stream);
        stream = nullptr;
        return false;
    }
    fileSize = size_t(info.st_size);
    position = 0;

    bool ok = readHeader();
    if (ok) {
        for (auto& entry : entries) {
            if (!entry.second->load(*this)) {
                ok = false;
                break;
            }
        }
        // Some entries may have taken values from the refused file.
        if (!ok) restoreDefaults();
    }
    std::fclose(stream);
    stream = nullptr;
    return ok;
}

bool FileSaveGame::readHeader() {
    if (!hasIdentity) return true;
    uint32_t length = 0;
    read(&length, sizeof length);
    if (length != identity.size() || length > remaining()) return false;
    std::string found(length, '\0');
    read(&found[0], length);
    return found == identity;
}

void FileSaveGame::restoreDefaults() {
    for (auto& entry : entries) entry.second->restoreDefault();
}

void FileSaveGame::write(const void* data, size_t size) {
    if (!stream || size == 0) return;
    if (std::fwrite(data, 1, size, stream) != size) writeFailed = true;
}

void FileSaveGame::read(void* data, size_t size) {
    if (!stream || size == 0) return;
    position += std::fread(data, 1, size, stream);
}

size_t FileSaveGame::remaining() const {
    if (!stream || position >= fileSize) return 0;
    return fileSize - position;
}
