/*
 * Gives the store its file access through POSIX calls: whole-file reads capped at a limit,
 * write-protection checks, replacement through a temporary file renamed over the target, and
 * keeping a copy under another name by hard link or byte copy. Failures come back as errno values,
 * with 0 for success. Replacement and keeping both fsync the data and then the containing folder,
 * so the result survives a power cut.
 */
#include "engine/save/PosixStoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// Makes a finished rename survive a power cut, not only a crash of the game.
void syncFolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "a/b" gives "a", "/b" gives "/", and a bare name gives the current folder ".".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is passed over, since the rename or link has already
    // happened.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Loops because write may take fewer bytes than asked; EINTR retries, and a write that makes no
// progress is reported as EIO so the loop cannot spin.
int writeAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += size_t(n);
    }
    return 0;
}

int copyFile(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    // O_EXCL refuses to write over an existing file of the kept name, and the copy is readable
    // only by its owner.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    std::vector<uint8_t> block(64 * 1024);
    int error = 0;
    for (;;) {
        const ssize_t n = ::read(in, block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        // Shrinks the block to what was read so writeAll sends only those bytes, then restores the
        // full size for the next read.
        block.resize(size_t(n));
        error = writeAll(out, block);
        block.resize(64 * 1024);
        if (error) break;
    }
    if (!error && ::fsync(out) != 0) error = errno;
    ::close(out);
    ::close(in);
    // A partial copy is removed, so no incomplete file stays under the kept name.
    if (error) ::unlink(to.c_str());
    return error;
}

}  // namespace

// One process-wide instance, built on first use.
StoreFiles& StoreFiles::system() {
    static PosixStoreFiles files;
    return files;
}

int PosixStoreFiles::readAll(const std::string& path, size_t limit, std::vector<uint8_t>& bytes) {
    bytes.clear();
    // O_NONBLOCK keeps the open from waiting on a FIFO placed at the path; such a file is then
    // refused as not regular.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Both an fstat failure and any file that is not regular come back as EISDIR.
        return EISDIR;
    }
    // At most `limit` bytes are read: a 20 MiB file with a 16 MiB limit fills 16 MiB and returns
    // EFBIG, with those bytes still in `bytes`.
    bytes.resize(size_t(info.st_size) < limit ? size_t(info.st_size) : limit);
    size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        done += size_t(n);
    }
    ::close(fd);
    // The file may have shrunk since it was measured.
    bytes.resize(done);
    if (error) return error;
    return size_t(info.st_size) > limit ? EFBIG : 0;
}

bool PosixStoreFiles::isWriteProtected(const std::string& path) {
    struct stat info;
    // A missing path or a file that is not regular counts as not protected.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // The mode bits first: someone who may write anyway (root) still respects
    // a file the player marked read-only.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    // Only a refusal for permission or a read-only file system counts; other access errors do not.
    return ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

int PosixStoreFiles::replace(const std::string& path, const std::vector<uint8_t>& bytes) {
    struct stat old;
    const bool hadFile = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // The temporary sits beside the target, so the rename stays within one file system.
    const std::string temporary = path + ".saving";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = writeAll(fd, bytes);
    // A player who limited who may read the store keeps that limit.
    if (!error && hadFile && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    // rename swaps the target in one step, so readers see either the old file or the new one.
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    // On any failure the target stays as it was and the temporary is removed.
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    syncFolderOf(path);
    return 0;
}

int PosixStoreFiles::keepAs(const std::string& path, const std::string& keptName) {
    if (::link(path.c_str(), keptName.c_str()) == 0) {
        syncFolderOf(keptName);
        return 0;
    }
    const int error = errno;
    // Some file systems have no hard links: a copy keeps the bytes as well.
    if (error == EEXIST) return error;
    const int copied = copyFile(path, keptName);
    if (copied == 0) syncFolderOf(keptName);
    return copied;
}

bool PosixStoreFiles::exists(const std::string& path) {
    struct stat info;
    // lstat, so a dangling symbolic link still counts as present.
    return ::lstat(path.c_str(), &info) == 0;
}
