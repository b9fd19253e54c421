/*
 * Reads a picture file into memory once at construction, and for a JPEG also its "name_.EXT"
 * companion, then turns them into SDL surfaces for textures. decodePadded first tries a band
 * reader straight from the bytes and converts it into a new RGBA surface; a JPEG is tried with or
 * without a companion, a PNG only without one. If that fails, it decodes the whole file, pads it
 * and writes the companion's brightness into alpha. Whole decoding happens at most once and its
 * surfaces belong to this object until destruction, while each padded copy belongs to the caller.
 */
#include "engine/render/SDLPictureFile.h"

#include <SDL/SDL.h>

#include "engine/render/JpegPictureRows.h"
#include "engine/render/PngPictureRows.h"
#include "engine/render/SDLSurfaceImage.h"

namespace {

// The merge loops read and write pixels with these fixed masks, red in the lowest byte and alpha
// in the highest.
constexpr Uint32 kRMask = 0x000000FF;
constexpr Uint32 kGMask = 0x0000FF00;
constexpr Uint32 kBMask = 0x00FF0000;
constexpr Uint32 kAMask = 0xFF000000;

// A dot before the last slash belongs to a directory, so "dir.x/file" has no extension and dot
// becomes npos. Only ASCII letters are upper-cased, so "Photo.jpg" gives "JPG".
std::string upperExtension(const std::string& path, size_t& dot) {
    const size_t slash = path.rfind('/');
    dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        dot = std::string::npos;
        return std::string();
    }
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return ext;
}

// Empty for pictures that cannot have a companion.
std::string companionPathOf(const std::string& path) {
    size_t dot = 0;
    const std::string ext = upperExtension(path, dot);
    // Example: "a/pic.jpg" gives "a/pic_.JPG"; the extension is always written upper-case,
    // whatever case the file used.
    if (ext != "JPG" && ext != "JPEG") return std::string();
    return path.substr(0, dot) + "_." + ext;
}

// Only the leading bytes are checked here; the decoders decide whether the rest is usable.
bool isJpeg(const std::vector<uint8_t>& bytes) { return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8; }

bool isPng(const std::vector<uint8_t>& bytes) { return bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P'; }

// The brightness of a 24-bit colour pixel does not depend on the order of its
// three bytes, so the decoder's rows are read as they are.
bool brightnessAsAlpha(const SDL_Surface* mask, SDL_Surface* picture) {
    const SDL_PixelFormat* f = mask->format;
    // Accepted only for packed 24-bit RGB whose three masks cover all three bytes in some order,
    // with unlocked pixels and a 32-bit picture at least as large. Otherwise the caller pads the
    // companion instead.
    if (f->BytesPerPixel != 3 || f->Amask != 0 || (f->Rmask | f->Gmask | f->Bmask) != 0xFFFFFFu) return false;
    if (SDL_MUSTLOCK(mask) || !mask->pixels || picture->format->BytesPerPixel != 4) return false;
    if (mask->w > picture->w || mask->h > picture->h) return false;
    for (int y = 0; y < mask->h; ++y) {
        Uint32* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        const Uint8* m = static_cast<const Uint8*>(mask->pixels) + y * mask->pitch;
        for (int x = 0; x < mask->w; ++x, m += 3) {
            // A plain average of the three bytes: 30, 60 and 90 give alpha 60.
            const Uint32 a = (Uint32(m[0]) + m[1] + m[2]) / 3;
            p[x] = (p[x] & ~kAMask) | (a << 24);
        }
    }
    return true;
}

// The companion's brightness into the alpha of a padded picture.
void mergeCompanion(SDL_Surface* companion, SDL_Surface* picture) {
    if (brightnessAsAlpha(companion, picture)) return;
    // The padded mask is used only if it comes out 32-bit and exactly the picture's padded size;
    // otherwise the picture's alpha is left as it is.
    SDL_Surface* mask = SDLSurfaceImage::padToPowerOfTwo(companion);
    if (!mask) return;
    if (mask->format->BytesPerPixel == 4 && picture->format->BytesPerPixel == 4 && mask->w == picture->w &&
        mask->h == picture->h) {
        for (int y = 0; y < picture->h; ++y) {
            Uint32* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
            const Uint32* m = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(mask->pixels) + y * mask->pitch);
            for (int x = 0; x < picture->w; ++x) {
                const Uint32 q = m[x];
                // Red, green and blue are taken with the fixed masks and averaged the same way as
                // on the 24-bit path.
                const Uint32 a = ((q & kRMask) + ((q & kGMask) >> 8) + ((q & kBMask) >> 16)) / 3;
                p[x] = (p[x] & ~kAMask) | (a << 24);
            }
        }
    }
    SDL_FreeSurface(mask);
}

}  // namespace

SDLPictureFile::SDLPictureFile(const std::string& p) : path(p) {
    // When the picture cannot be read, no companion is looked for.
    if (!SDLSurfaceImage::readFile(path, picture)) return;
    companionPath = companionPathOf(path);
    // A missing companion leaves companionBytes empty, and every later step treats empty bytes as
    // no companion.
    if (!companionPath.empty()) SDLSurfaceImage::readFile(companionPath, companionBytes);
}

SDLPictureFile::~SDLPictureFile() {
    if (decodedColour) SDL_FreeSurface(decodedColour);
    if (decodedCompanion) SDL_FreeSurface(decodedCompanion);
}

std::unique_ptr<PictureRows> SDLPictureFile::bandRows() const {
    // The declared size is checked before any decoder is built, so an oversized header goes
    // straight to null.
    if (!SDLSurfaceImage::declaredSizeAcceptable(picture.data(), picture.size())) return nullptr;
    if (isJpeg(picture)) {
        auto rows = std::make_unique<JpegPictureRows>(picture.data(), picture.size(), companionBytes.data(),
                                                      companionBytes.size(), SDLSurfaceImage::maxSide,
                                                      SDLSurfaceImage::maxPixels);
        if (rows->readable()) return rows;
    } else if (isPng(picture) && companionBytes.empty()) {
        auto rows = std::make_unique<PngPictureRows>(picture.data(), picture.size(), SDLSurfaceImage::maxSide,
                                                     SDLSurfaceImage::maxPixels);
        if (rows->readable()) return rows;
    }
    return nullptr;
}

void SDLPictureFile::decodeWhole() {
    if (decoded) return;
    // Set before decoding so that a failed decode is not retried on every call.
    decoded = true;
    decodedColour = SDLSurfaceImage::decode(picture.data(), picture.size(), path);
    if (!decodedColour || companionBytes.empty()) return;
    decodedCompanion = SDLSurfaceImage::decode(companionBytes.data(), companionBytes.size(), companionPath);
    // A companion of another size would not line up with the picture, so it is dropped and the
    // picture keeps its own alpha.
    if (decodedCompanion && (decodedCompanion->w != decodedColour->w || decodedCompanion->h != decodedColour->h)) {
        SDL_FreeSurface(decodedCompanion);
        decodedCompanion = nullptr;
    }
}

SDL_Surface* SDLPictureFile::colour() {
    decodeWhole();
    return decodedColour;
}

SDL_Surface* SDLPictureFile::companion() {
    decodeWhole();
    return decodedCompanion;
}

SDL_Surface* SDLPictureFile::padded() {
    decodeWhole();
    SDL_Surface* copy = SDLSurfaceImage::padToPowerOfTwo(decodedColour);
    // The companion is merged into the padded copy, never into the kept decoded surfaces, so those
    // stay unchanged across calls.
    if (copy && decodedCompanion) mergeCompanion(decodedCompanion, copy);
    return copy;
}

SDL_Surface* SDLPictureFile::decodePadded(int& width, int& height) {
    if (const std::unique_ptr<PictureRows> rows = bandRows()) {
        SDL_Surface* copy = SDLSurfaceImage::createRGBASurface(SDLSurfaceImage::nextPowerOfTwo(rows->width()),
                                                               SDLSurfaceImage::nextPowerOfTwo(rows->height()));
        // A surface that must be locked has no directly writable pixels, so the band path is
        // abandoned for whole decoding.
        if (copy && !SDL_MUSTLOCK(copy)) {
            // Rows are written from the top-left corner, and pitch / 4 turns the byte pitch into a
            // stride of 32-bit words.
            rows->convert(0, rows->height(), static_cast<uint32_t*>(copy->pixels), size_t(copy->pitch) / 4, nullptr);
            // A reader that failed part-way has its surface freed and falls through to whole
            // decoding.
            if (!rows->failed()) {
                width = rows->width();
                height = rows->height();
                return copy;
            }
        }
        if (copy) SDL_FreeSurface(copy);
    }
    SDL_Surface* copy = padded();
    if (copy) {
        // The sizes reported are those of the unpadded decoded picture, not of the padded copy.
        width = decodedColour->w;
        height = decodedColour->h;
    }
    return copy;
}
