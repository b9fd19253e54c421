#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
class PictureRows;

// A picture file as textures read it: its bytes, and those of its alpha
// companion when it is a JPEG (JPEG has no alpha, so a picture may come with
// a grey "name_.JPG" whose brightness becomes the picture's alpha), each file
// read once. They are then handed out band by band straight from the decoder
// where the file allows, or decoded whole into SDL surfaces.
class SDLPictureFile final {
public:
    explicit SDLPictureFile(const std::string& path);
    ~SDLPictureFile();
    SDLPictureFile(const SDLPictureFile&) = delete;
    SDLPictureFile& operator=(const SDLPictureFile&) = delete;

    // A reader of the picture (and its companion) from its first row, straight
    // from the decoder, or null when the general decoders must take the file:
    // interlaced PNGs, CMYK JPEGs, files the band readers refuse, other formats.
    std::unique_ptr<PictureRows> bandRows() const;

    // The picture decoded whole (null when it cannot be), and its companion
    // (null when there is none, or when it has another size and would not
    // line up with the picture). Decoded on first use; the file keeps them.
    SDL_Surface* colour();
    SDL_Surface* companion();
    // A new padded RGBA copy of the decoded picture with the companion's
    // brightness as alpha, or null.
    SDL_Surface* padded();

    // The picture decoded the way a texture loads it (band by band where the
    // file allows, else whole), padded to powers of two with its alpha
    // companion applied; null when it cannot be read. `width` and `height`
    // get the picture's size.
    SDL_Surface* decodePadded(int& width, int& height);

private:
    void decodeWhole();

    std::string path;
    std::string companionPath;
    std::vector<uint8_t> picture;
    std::vector<uint8_t> companionBytes;
    bool decoded = false;
    SDL_Surface* decodedColour = nullptr;
    SDL_Surface* decodedCompanion = nullptr;
};
