#include "engine/render/RWFromZip.h"

#include <SDL/SDL.h>
#include <zzip/plugin.h>
#include <zzip/zzip.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "engine/render/CaselessFileFinder.h"

namespace {

// Archives are stored with every byte from offset 2 XORed with a one-byte key;
// the first two bytes carry the key as 'P' ^ k1 and 'K' ^ k2 with k1 ^ k2 = key.
// This replaces the plain read for archive files only: real files opened
// directly keep zziplib's default I/O.
zzip_ssize_t scrambledRead(int fd, void* buffer, zzip_size_t length) {
    const off_t position = ::lseek(fd, 0, SEEK_CUR);
    if (position < 0) return -1;
    unsigned char head[2] = {'P', 'K'};
    if (::lseek(fd, 0, SEEK_SET) != 0) return -1;
    const ssize_t headRead = ::read(fd, head, sizeof head);
    if (::lseek(fd, position, SEEK_SET) != position) return -1;
    // Too short to be a zip: nothing sensible to unscramble with.
    const unsigned char key = headRead == 2 ? uint8_t((head[0] ^ 'P') ^ (head[1] ^ 'K')) : 0;

    const ssize_t got = ::read(fd, buffer, length);
    if (got <= 0) return got;
    unsigned char* bytes = static_cast<unsigned char*>(buffer);
    for (ssize_t i = 0; i < got; ++i) {
        const off_t offset = position + i;
        if (offset == 0) bytes[i] = 'P';
        else if (offset == 1) bytes[i] = 'K';
        else bytes[i] ^= key;
    }
    return got;
}

// zziplib keeps a pointer to the table in every archive it opens, so it lives
// for the whole process.
zzip_plugin_io_handlers archiveIo;

ZZIP_FILE* fileOf(SDL_RWops* context) { return static_cast<ZZIP_FILE*>(context->hidden.unknown.data1); }

int SDLCALL zipSeek(SDL_RWops* context, int offset, int whence) {
    ZZIP_FILE* file = fileOf(context);
    int64_t base = 0;
    if (whence == RW_SEEK_CUR) {
        base = zzip_tell(file);
        if (base < 0) return -1;
    } else if (whence == RW_SEEK_END) {
        ZZIP_STAT stat;
        if (zzip_fstat(file, &stat) != 0) return -1;
        base = stat.st_size;
    } else if (whence != RW_SEEK_SET) {
        return -1;
    }
    const int64_t target = base + offset;
    if (target < 0 || target > INT_MAX) return -1;
    const zzip_off_t reached = zzip_seek(file, zzip_off_t(target), SEEK_SET);
    if (reached < 0 || reached > INT_MAX) return -1;
    return int(reached);
}

int SDLCALL zipRead(SDL_RWops* context, void* buffer, int size, int count) {
    if (size <= 0 || count <= 0 || !buffer) return 0;
    ZZIP_FILE* file = fileOf(context);
    const uint64_t wanted = uint64_t(size) * uint64_t(count);
    uint64_t total = 0;
    char* out = static_cast<char*>(buffer);
    while (total < wanted) {
        const zzip_ssize_t got = zzip_read(file, out + total, zzip_size_t(wanted - total));
        if (got < 0) {
            if (total == 0) return -1;
            break;
        }
        if (got == 0) break;
        total += uint64_t(got);
    }
    return int(total / uint64_t(size));
}

// Content streams are read-only.
int SDLCALL zipWrite(SDL_RWops*, const void*, int, int) { return 0; }

int SDLCALL zipClose(SDL_RWops* context) {
    if (!context) return 0;
    if (ZZIP_FILE* file = fileOf(context)) zzip_close(file);
    SDL_FreeRW(context);
    return 0;
}

}  // namespace

long readScrambledArchive(int fd, void* buffer, unsigned long length) {
    return long(scrambledRead(fd, buffer, zzip_size_t(length)));
}

std::string normaliseContentPath(const std::string& path) {
    std::vector<std::string> kept;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!kept.empty()) kept.pop_back();
        } else if (!part.empty() && part != ".") {
            kept.push_back(part);
        }
        start = end + 1;
    }
    std::string result = !path.empty() && path[0] == '/' ? "/" : "";
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) result += '/';
        result += kept[i];
    }
    return result;
}

SDL_RWops* RWFromZip(const char* path, const char* mode) {
    if (!path) return nullptr;
    if (!mode || !*mode) mode = "rb";
    const std::string normalised = normaliseContentPath(path);
    if (normalised.empty() || normalised == "/") return nullptr;

    if (!std::strchr(mode, 'r')) return SDL_RWFromFile(normalised.c_str(), mode);

    zzip_init_io(&archiveIo, 0);
    archiveIo.fd.read = scrambledRead;
    // Real files first through the default I/O, then each directory prefix as an
    // archive (zziplib's default ".zip"/".ZIP"), member names compared without case.
    const int accessModes = 0664 | ZZIP_CASELESS | ZZIP_FACTORY | ZZIP_ALLOWREAL;
    ZZIP_FILE* file = zzip_open_shared_io(nullptr, normalised.c_str(), O_RDONLY, accessModes, nullptr, &archiveIo);
    if (!file) {
        // Content made on a case-blind system may name a plain file with other
        // letter case; archives already match member names that way.
        const std::string found = CaselessFileFinder::find(normalised);
        if (found.empty() || found == normalised) return nullptr;
        file = zzip_open_shared_io(nullptr, found.c_str(), O_RDONLY, accessModes, nullptr, &archiveIo);
        if (!file) return nullptr;
    }

    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        errno = ENOMEM;
        zzip_close(file);
        return nullptr;
    }
    stream->seek = zipSeek;
    stream->read = zipRead;
    stream->write = zipWrite;
    stream->close = zipClose;
    stream->hidden.unknown.data1 = file;
    return stream;
}
