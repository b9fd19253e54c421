#pragma once

#include <cstdint>
#include <string>

// Packs one directory of a content tree into a zip archive beside it
// (images -> images.zip), scrambled with a one-byte key the way the game's
// content streams unscramble it. Output is byte-for-byte reproducible: members
// in sorted order, fixed timestamps and attributes.
class ContentPacker final {
public:
    ContentPacker(std::string contentDir, uint8_t key, bool keepDirectories);

    // dir is relative to the content directory and may not climb out of it.
    // On failure the directory is left untouched and error says why.
    bool pack(const std::string& dir, std::string& error) const;

    // XORs a zip file in place: byte 0 with the key, byte 1 unchanged, every
    // later byte with the key. Key 0 leaves a plain zip.
    static bool scrambleFile(const std::string& path, uint8_t key, std::string& error);

private:
    std::string contentDir;
    uint8_t key;
    bool keepDirectories;
};
