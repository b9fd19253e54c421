/*
 * Packs one directory of the content tree into a zip file beside it. It checks the relative name,
 * lists the regular files recursively, sorts them by their slash-separated relative path and reads
 * them all into memory. It then builds the archive with libzip under a ".packing" name, giving
 * every member the same time, Unix mode and deflate level 9. Finally it XOR-scrambles that file,
 * renames it over the final name and, unless keepDirectories is set, removes the source directory.
 * Failures while adding, closing, scrambling or renaming delete the partial file, so only a
 * complete, scrambled archive ever takes the final name.
 */
#include "tools/contentpack/ContentPacker.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// 2025-01-01 12:00:00 in MS-DOS form, so that archives do not depend on when
// or in which time zone they were packed.
const zip_uint16_t kDosTime = 12 << 11;
const zip_uint16_t kDosDate = ((2025 - 1980) << 9) | (1 << 5) | 1;
// Unix mode 0100644 (regular file, rw-r--r--) shifted into the high 16 bits of the external
// attributes, where zip keeps the mode for ZIP_OPSYS_UNIX entries.
const zip_uint32_t kUnixFileMode = 0100644u << 16;

// Returns false only if the file cannot be opened or a hard read error (badbit) occurs; an empty
// file gives an empty vector and true.
bool readFile(const fs::path& path, std::vector<char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// Passes "images" and "images/ui"; rejects "", "/abs", "../x" and "./images". A trailing slash
// yields an empty last component, not ".", so "images/" passes and pack trims it.
bool safeRelative(const std::string& dir) {
    const fs::path p(dir);
    if (dir.empty() || p.is_absolute()) return false;
    for (const fs::path& part : p)
        if (part == ".." || part == ".") return false;
    return true;
}

}  // namespace

ContentPacker::ContentPacker(std::string contentDir, uint8_t key, bool keepDirectories)
    : contentDir(std::move(contentDir)), key(key), keepDirectories(keepDirectories) {}

// The whole file is read, XORed in memory and written back with truncation. XOR is its own
// inverse, so a second call with the same key restores the plain zip. Key 0 returns before the
// file is even opened.
bool ContentPacker::scrambleFile(const std::string& path, uint8_t key, std::string& error) {
    if (key == 0) return true;
    std::vector<char> bytes;
    if (!readFile(path, bytes)) {
        error = "cannot read " + path;
        return false;
    }
    for (size_t i = 0; i < bytes.size(); ++i)
        if (i != 1) bytes[i] = char(uint8_t(bytes[i]) ^ key);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool ContentPacker::pack(const std::string& dir, std::string& error) const {
    if (!safeRelative(dir)) {
        error = "not a directory inside the content tree: " + dir;
        return false;
    }
    fs::path source = fs::path(contentDir) / dir;
    while (!source.empty() && !source.has_filename()) source = source.parent_path();  // "images/" -> "images"
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        error = "no such directory: " + source.string();
        return false;
    }

    std::vector<std::pair<std::string, fs::path>> files;
    // The error_code forms keep filesystem errors out of exceptions, and the loop stops at the
    // first one. Member names come out with forward slashes (for example "ui/ok.png") on every
    // platform.
    for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.emplace_back(it->path().lexically_relative(source).generic_string(), it->path());
    }
    if (ec) {
        error = "cannot list " + source.string() + ": " + ec.message();
        return false;
    }
    // Pairs sort by member name first, so the archive order does not depend on the order in which
    // the filesystem lists entries.
    std::sort(files.begin(), files.end());

    // libzip reads the buffers when the archive is closed, so they live until then.
    std::vector<std::vector<char>> contents(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        if (!readFile(files[i].second, contents[i])) {
            error = "cannot read " + files[i].second.string();
            return false;
        }
    }

    const std::string archive = source.string() + ".zip";
    const std::string partial = archive + ".packing";
    int zipError = 0;
    // ZIP_TRUNCATE starts over any ".packing" file left behind by an earlier run.
    zip_t* zip = zip_open(partial.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zipError);
    if (!zip) {
        error = "cannot create " + partial;
        return false;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        // Passing 0 as freep means libzip never frees these buffers; the vectors in contents keep
        // ownership.
        zip_source_t* data = zip_source_buffer(zip, contents[i].data(), contents[i].size(), 0);
        const zip_int64_t index = data ? zip_file_add(zip, files[i].first.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The source is only handed to the archive when zip_file_add succeeds, so on failure
            // it is still ours to free.
            if (data) zip_source_free(data);
            error = "cannot add " + files[i].first + ": " + zip_strerror(zip);
            zip_discard(zip);
            fs::remove(partial, ec);
            return false;
        }
        const zip_uint64_t at = zip_uint64_t(index);
        if (zip_file_set_dostime(zip, at, kDosTime, kDosDate, 0) != 0 ||
            zip_file_set_external_attributes(zip, at, 0, ZIP_OPSYS_UNIX, kUnixFileMode) != 0 ||
            zip_set_file_compression(zip, at, ZIP_CM_DEFLATE, 9) != 0) {
            error = "cannot set up " + files[i].first + ": " + zip_strerror(zip);
            zip_discard(zip);
            fs::remove(partial, ec);
            return false;
        }
    }
    if (files.empty()) {
        // libzip writes nothing for an empty archive; an empty directory still
        // becomes a valid (empty) archive so the tree keeps its shape.
        zip_discard(zip);
        // 22 bytes: the first four are given and the rest are zero.
        static const char emptyZip[22] = {'P', 'K', 5, 6};
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(emptyZip, sizeof emptyZip);
        out.close();
        if (!out) {
            error = "cannot write " + partial;
            return false;
        }
    } else if (zip_close(zip) != 0) {
        error = "cannot write " + partial + ": " + zip_strerror(zip);
        zip_discard(zip);
        fs::remove(partial, ec);
        return false;
    }

    // Scrambling runs on the finished file, so headers and central directory are XORed along with
    // the data.
    if (!scrambleFile(partial, key, error)) {
        fs::remove(partial, ec);
        return false;
    }
    // std::filesystem::rename replaces an existing file, so an older archive is swapped out only
    // once the new one is complete.
    fs::rename(partial, archive, ec);
    if (ec) {
        error = "cannot move " + partial + " to " + archive + ": " + ec.message();
        fs::remove(partial, ec);
        return false;
    }
    if (!keepDirectories) {
        // Runs only once the archive is in place. If removal fails, the call reports failure even
        // though the archive already exists.
        fs::remove_all(source, ec);
        if (ec) {
            error = "packed, but cannot remove " + source.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}
