/*
 * Builds zip archives in memory for tests. add computes each member's CRC and size from the plain
 * data and stores the data either as given or raw-deflated. bytes lays out all local headers with
 * their data, then the central directory pointing back at them, then the end record. scramble
 * applies the game's byte scrambling to a finished archive, and writeFile saves bytes to disk.
 */
#include "tests/support/ZipWriter.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>

namespace {

// Little-endian, as every zip field is.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

std::vector<uint8_t> rawDeflate(const std::string& data) {
    z_stream z{};
    // Negative window bits give raw deflate without the zlib header or trailer, which is the form
    // zip method 8 stores.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // Room for deflateBound plus some slack lets a single Z_FINISH call emit the whole stream.
    std::vector<uint8_t> out(deflateBound(&z, uLong(data.size())) + 16);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

const uint16_t kDosTime = 0x6000;  // 12:00:00
const uint16_t kDosDate = 0x5A21;  // 2025-01-01

}  // namespace

void ZipWriter::add(const std::string& name, const std::string& data, bool deflate) {
    Member m;
    m.name = name;
    m.deflated = deflate;
    m.size = uint32_t(data.size());
    m.crc = uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())));
    m.stored = deflate ? rawDeflate(data) : std::vector<uint8_t>(data.begin(), data.end());
    members.push_back(std::move(m));
}

std::vector<uint8_t> ZipWriter::bytes() const {
    std::vector<uint8_t> out;
    std::vector<uint32_t> offsets;
    for (const Member& m : members) {
        // Each local header's start is kept for the central directory entry that points back at
        // it.
        offsets.push_back(uint32_t(out.size()));
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, 0);
        put16(out, m.deflated ? 8 : 0);
        put16(out, kDosTime);
        put16(out, kDosDate);
        put32(out, m.crc);
        put32(out, uint32_t(m.stored.size()));
        put32(out, m.size);
        put16(out, uint32_t(m.name.size()));
        put16(out, 0);
        out.insert(out.end(), m.name.begin(), m.name.end());
        out.insert(out.end(), m.stored.begin(), m.stored.end());
    }
    const uint32_t central = uint32_t(out.size());
    // With one stored member "a" holding "hi", the local part is 30 header bytes + 1 + 2 = 33. The
    // central directory therefore starts at 33, and its 46-byte entry plus the name makes it 47
    // bytes.
    for (size_t i = 0; i < members.size(); ++i) {
        const Member& m = members[i];
        put32(out, 0x02014b50);
        put16(out, 20);
        put16(out, 20);
        put16(out, 0);
        put16(out, m.deflated ? 8 : 0);
        put16(out, kDosTime);
        put16(out, kDosDate);
        put32(out, m.crc);
        put32(out, uint32_t(m.stored.size()));
        put32(out, m.size);
        put16(out, uint32_t(m.name.size()));
        put16(out, 0);
        put16(out, 0);
        put16(out, 0);
        put16(out, 0);
        put32(out, 0);
        put32(out, offsets[i]);
        out.insert(out.end(), m.name.begin(), m.name.end());
    }
    const uint32_t centralSize = uint32_t(out.size()) - central;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, uint32_t(members.size()));
    put16(out, uint32_t(members.size()));
    put32(out, centralSize);
    put32(out, central);
    put16(out, 0);
    return out;
}

std::vector<uint8_t> ZipWriter::scramble(const std::vector<uint8_t>& zip, uint8_t key, uint8_t split) {
    std::vector<uint8_t> out = zip;
    for (size_t i = 0; i < out.size(); ++i) {
        // Bytes 0 and 1 are set outright rather than XORed, so the input's own first two bytes do
        // not matter.
        if (i == 0) out[i] = uint8_t('P' ^ key ^ split);
        else if (i == 1) out[i] = uint8_t('K' ^ split);
        else out[i] ^= key;
    }
    return out;
}

bool ZipWriter::writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code ignored;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // An empty vector writes nothing but still leaves an empty file. A failed close also counts as
    // failure.
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

bool ZipWriter::writeFile(const std::string& path, const std::string& text) {
    return writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}
