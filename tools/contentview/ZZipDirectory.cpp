#include "tools/contentview/ZZipDirectory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <zzip/plugin.h>
#include <zzip/zzip.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

#include "engine/render/RWFromZip.h"

namespace {

// Packed trees are shallow; this only stops a symlink loop.
constexpr int kMaxDepth = 32;

bool isDirectory(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

zzip_ssize_t scrambledRead(int fd, void* buffer, zzip_size_t length) {
    return zzip_ssize_t(readScrambledArchive(fd, buffer, static_cast<unsigned long>(length)));
}

// The archive standing in for folder `dir`: dir.zip, then dir.ZIP, as zziplib looks.
std::string archiveFor(const std::string& dir) {
    for (const char* ext : {".zip", ".ZIP"})
        if (isFile(dir + ext)) return dir + ext;
    return std::string();
}

// Members of `archive` under `inner` (a '/'-terminated prefix, compared without
// case, or empty for all), with that prefix removed.
void listArchive(const std::string& archive, const std::string& inner, std::set<std::string>& out) {
    // zziplib keeps a pointer to the table in the open archive; it outlives it here.
    static zzip_plugin_io_handlers io;
    zzip_init_io(&io, 0);
    io.fd.read = scrambledRead;
    zzip_error_t error = ZZIP_NO_ERROR;
    ZZIP_DIR* zip = zzip_dir_open_ext_io(archive.c_str(), &error, nullptr, &io);
    if (!zip) {
        std::printf("contentview: cannot read the archive %s\n", archive.c_str());
        return;
    }
    const std::string prefix = lower(inner);
    ZZIP_DIRENT entry;
    while (zzip_dir_read(zip, &entry)) {
        if (!entry.d_name) continue;
        const std::string name = entry.d_name;
        // Folder entries end in '/'; hostile names that climb out are ignored.
        if (name.empty() || name.back() == '/' || name.size() <= prefix.size()) continue;
        if (lower(name.substr(0, prefix.size())) != prefix) continue;
        const std::string rest = normaliseContentPath(name.substr(prefix.size()));
        if (rest.empty() || rest[0] == '/' || rest != name.substr(prefix.size())) continue;
        out.insert(rest);
    }
    zzip_dir_close(zip);
}

void listPlain(const std::string& dir, const std::string& relative, int depth, std::set<std::string>& out) {
    if (depth > kMaxDepth) return;
    DIR* handle = ::opendir(dir.c_str());
    if (!handle) return;
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(handle)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(handle);
    for (const std::string& name : names) {
        const std::string path = dir + "/" + name;
        const std::string rel = relative.empty() ? name : relative + "/" + name;
        if (isDirectory(path)) {
            listPlain(path, rel, depth + 1, out);
        } else if (name.size() > 4 && lower(name.substr(name.size() - 4)) == ".zip") {
            // A packed sub-folder; its members read as files of the folder.
            std::set<std::string> members;
            listArchive(path, std::string(), members);
            const std::string folder = rel.substr(0, rel.size() - 4);
            for (const std::string& member : members) out.insert(folder + "/" + member);
        } else {
            out.insert(rel);
        }
    }
}

}  // namespace

std::vector<std::string> ZZipDirectory::list(const std::string& dir) {
    const std::string folder = normaliseContentPath(dir);
    std::set<std::string> found;
    if (folder.empty() || folder == "/") return {};
    if (isDirectory(folder)) {
        listPlain(folder, std::string(), 0, found);
    } else {
        // The longest packed prefix serves the folder, as it does for files.
        std::string prefix = folder;
        std::string inner;
        for (;;) {
            const std::string archive = archiveFor(prefix);
            if (!archive.empty()) {
                listArchive(archive, inner, found);
                break;
            }
            const size_t slash = prefix.find_last_of('/');
            if (slash == std::string::npos || slash == 0) break;
            inner = prefix.substr(slash + 1) + "/" + inner;
            prefix.erase(slash);
        }
    }
    return std::vector<std::string>(found.begin(), found.end());
}
