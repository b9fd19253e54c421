#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

struct SDL_Surface;
class SDLImageGraphics;

// An Image over an SDL surface (which it owns and may lack: an image without a
// surface has size 0 and is transparent everywhere).
class SDLSurfaceImage final : public Image {
public:
    // No surface.
    SDLSurfaceImage();
    // Decodes a content file (plain or from an archive); no surface when the file
    // is missing, undecodable or claims an absurd size.
    explicit SDLSurfaceImage(const std::string& path);
    // Takes ownership of `surface` (may be null).
    explicit SDLSurfaceImage(SDL_Surface* surface);
    // A blank, fully transparent 32-bit RGBA picture of w by h.
    SDLSurfaceImage(int w, int h);
    ~SDLSurfaceImage() override;

    SDLSurfaceImage(const SDLSurfaceImage&) = delete;
    SDLSurfaceImage& operator=(const SDLSurfaceImage&) = delete;

    Image* clone() const override;
    bool isTransparent(int x, int y) const override;
    Color getPixel(int x, int y) const override;
    void setPixel(int x, int y, const Color& color) override;
    ImageGraphics* getGraphics() override;

    SDL_Surface* getSurface() const { return surface; }
    // The surface when it is 32-bit RGBA with the masks createRGBASurface uses
    // and needs no locking, so whole rows can be rewritten as 32-bit words; else null.
    SDL_Surface* getPlainRGBASurface() const;
    // The same test for any image: null unless it is such an SDLSurfaceImage.
    static SDL_Surface* plainRGBASurfaceOf(Image* image);

    // Largest side and pixel count a decoded or created picture may have; files
    // claiming more are refused before anything is allocated for them.
    static constexpr int maxSide = 16384;
    static constexpr long long maxPixels = 64LL * 1024 * 1024;

    // Decodes a content file into a new surface (the caller frees it), or null.
    // Only PNG, JPEG and BMP data are decoded. PNG (found by its signature) gives
    // an 8-bit palette surface for grey and palette pictures without
    // transparency and 32-bit RGBA for the rest; JPEG and BMP go through
    // SDL_image with the text after the path's last '.' as type hint, and a
    // surface whose pixel format contradicts itself is refused.
    static SDL_Surface* decodeFile(const std::string& path);
    // The two halves of decodeFile: the file's bytes (false, with `data`
    // empty, when it is missing, empty or unreadably large) and their decoding,
    // `path` giving the type hint.
    static bool readFile(const std::string& path, std::vector<uint8_t>& data);
    static SDL_Surface* decode(const uint8_t* data, size_t size, const std::string& path);
    // A new 32-bit RGBA surface (masks R 0xFF, G 0xFF00, B 0xFF0000, A 0xFF000000)
    // with each side rounded up to a power of two and `source` copied, alpha
    // included, to its top-left corner; the rest is transparent black. Null when
    // `source` is null or the size is refused.
    static SDL_Surface* padToPowerOfTwo(SDL_Surface* source);
    // A new blank 32-bit RGBA surface, or null for a refused size.
    static SDL_Surface* createRGBASurface(int w, int h);
    // Smallest power of two not below v (1 for v <= 1).
    static int nextPowerOfTwo(int v);
    static bool sizeAcceptable(long long w, long long h);
    // Whether file data is PNG, JPEG or BMP whose headers claim acceptable sizes.
    static bool declaredSizeAcceptable(const uint8_t* data, size_t size);

private:
    void adopt(SDL_Surface* s);

    SDL_Surface* surface = nullptr;
    std::unique_ptr<SDLImageGraphics> graphics;
};
