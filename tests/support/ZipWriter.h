#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A small zip writer for tests: stored or deflated members, fixed timestamps,
// no extra fields. Enough to build archives the content streams must read.
class ZipWriter final {
public:
    void add(const std::string& name, const std::string& data, bool deflate = false);
    std::vector<uint8_t> bytes() const;

    // The archive as the game stores it: every byte from offset 2 XORed with key,
    // bytes 0 and 1 'P' ^ k1 and 'K' ^ k2 with k2 = split and k1 ^ k2 = key.
    // Key 0 and split 0 leave it unchanged.
    static std::vector<uint8_t> scramble(const std::vector<uint8_t>& zip, uint8_t key, uint8_t split = 0);
    // Creates the parent directories as needed.
    static bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool writeFile(const std::string& path, const std::string& text);

private:
    struct Member {
        std::string name;
        std::vector<uint8_t> stored;
        uint32_t crc;
        uint32_t size;
        bool deflated;
    };
    std::vector<Member> members;
};
