#include "engine/render/GLTexture.h"

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <utf8.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/render/ImageFilter.h"
#include "engine/render/SDLSurfaceImage.h"

namespace {

int liveTextures = 0;
long long uploadedBytes = 0;
long long keptBytesAll = 0;

constexpr Uint32 kRMask = 0x000000FF;
constexpr Uint32 kGMask = 0x0000FF00;
constexpr Uint32 kBMask = 0x00FF0000;
constexpr Uint32 kAMask = 0xFF000000;

struct UploadResult {
    GLuint name = 0;
    GLenum format = 0;
    int requestedWidth = 0, requestedHeight = 0;
    int texWidth = 0, texHeight = 0;
};

bool isRGBA(const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 4 && f->Rmask == kRMask && f->Gmask == kGMask && f->Bmask == kBMask &&
           f->Amask == kAMask;
}

bool isRGB(const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 3 && f->Rmask == kRMask && f->Gmask == kGMask && f->Bmask == kBMask;
}

bool proxyAccepts(int w, int h, int components, GLenum format) {
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, components, w, h, 0, format, GL_UNSIGNED_BYTE, nullptr);
    GLint reported = 0;
    glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &reported);
    return reported != 0;
}

// Creates a GL texture straight from the surface's pixels. Name 0 on failure.
UploadResult createTexture(SDL_Surface* s, GLenum format) {
    UploadResult r;
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) return r;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // SDL rows are padded to 4 bytes, which is what the GL expects by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const bool lock = SDL_MUSTLOCK(s);
    if (lock && SDL_LockSurface(s) != 0) {
        glDeleteTextures(1, &name);
        return r;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, s->format->BytesPerPixel, s->w, s->h, 0, format, GL_UNSIGNED_BYTE, s->pixels);
    if (lock) SDL_UnlockSurface(s);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return r;
    }
    r.name = name;
    r.format = format;
    r.texWidth = s->w;
    r.texHeight = s->h;
    return r;
}

// Uploads a surface, converting it to RGBA of an accepted size when the GL
// cannot take it as it is. Failures are recorded with SDL_SetError and give
// name 0.
UploadResult OGL_FromSurface(SDL_Surface* s) {
    UploadResult r;
    if (!s) {
        SDL_SetError("SDL_oglblit: Surface passed to OGL_FromSurface is NULL.");
        return r;
    }
    bool convert = false;
    GLenum format = GL_RGBA;
    if (isRGB(s->format))
        format = GL_RGB;
    else if (!isRGBA(s->format))
        convert = true;
    const int components = convert ? 4 : s->format->BytesPerPixel;

    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    int w = s->w, h = s->h;
    if (w > maxSize) { w = maxSize; convert = true; }
    if (h > maxSize) { h = maxSize; convert = true; }
    if (w <= 0 || h <= 0 || !proxyAccepts(w, h, components, format)) {
        const int pw = std::min<int>(SDLSurfaceImage::nextPowerOfTwo(w), maxSize);
        const int ph = std::min<int>(SDLSurfaceImage::nextPowerOfTwo(h), maxSize);
        if (pw != w || ph != h) convert = true;
        w = pw;
        h = ph;
        if (w <= 0 || h <= 0 || !proxyAccepts(w, h, components, format)) w = h = 0;
    }
    if (w == 0 || h == 0) {
        SDL_SetError("SDL_oglblit: Couldn't find a suitable texture size for the given surface.");
        return r;
    }

    bool errorRecorded = false;
    if (convert) {
        SDL_Surface* rgba = SDLSurfaceImage::createRGBASurface(w, h);
        if (!rgba) {
            SDL_SetError("SDL_oglblit: Couldn't copy an unsupported surface to an RGBA surface.");
            return r;
        }
        // Copy alpha rather than blend it onto the blank surface.
        const Uint32 oldFlags = s->flags & SDL_SRCALPHA;
        const Uint8 oldAlpha = s->format->alpha;
        SDL_SetAlpha(s, 0, 0);
        SDL_BlitSurface(s, nullptr, rgba, nullptr);
        SDL_SetAlpha(s, oldFlags, oldAlpha);
        r = createTexture(rgba, GL_RGBA);
        if (r.name == 0) {
            SDL_SetError("SDL_oglblit: Couldn't perform a surface to texture conversion, even though the given "
                         "surface seems compatible.");
            errorRecorded = true;
        }
        SDL_FreeSurface(rgba);
    } else {
        r = createTexture(s, format);
    }
    if (r.name == 0 && !errorRecorded) SDL_SetError("SDL_oglblit: Unknown error while converting surface to texture.");
    r.requestedWidth = w;
    r.requestedHeight = h;
    return r;
}

std::string narrow(const std::wstring& wide) {
    std::string out;
    for (wchar_t ch : wide) {
        uint32_t cp = uint32_t(ch);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        utf8::unchecked::append(cp, std::back_inserter(out));
    }
    return out;
}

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

// The brightness of a 24-bit colour pixel does not depend on the order of its
// three bytes, so the decoder's rows are read as they are.
bool brightnessAsAlpha(const SDL_Surface* mask, SDL_Surface* picture) {
    const SDL_PixelFormat* f = mask->format;
    if (f->BytesPerPixel != 3 || f->Amask != 0 || (f->Rmask | f->Gmask | f->Bmask) != 0xFFFFFFu) return false;
    if (SDL_MUSTLOCK(mask) || !mask->pixels || picture->format->BytesPerPixel != 4) return false;
    if (mask->w > picture->w || mask->h > picture->h) return false;
    for (int y = 0; y < mask->h; ++y) {
        Uint32* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        const Uint8* m = static_cast<const Uint8*>(mask->pixels) + y * mask->pitch;
        for (int x = 0; x < mask->w; ++x, m += 3) {
            const Uint32 a = (Uint32(m[0]) + m[1] + m[2]) / 3;
            p[x] = (p[x] & ~kAMask) | (a << 24);
        }
    }
    return true;
}

// JPEG has no alpha, so a picture may come with a grey companion file
// ("name_.JPG") whose brightness becomes the picture's alpha.
void applyAlphaCompanion(const std::string& path, int width, int height, SDL_Surface* picture) {
    size_t dot = 0;
    const std::string ext = upperExtension(path, dot);
    if (ext != "JPG" && ext != "JPEG") return;
    const std::string companionPath = path.substr(0, dot) + "_." + ext;
    SDL_Surface* decoded = SDLSurfaceImage::decodeFile(companionPath);
    if (!decoded) return;
    // A mask of another size would not line up with the picture.
    const bool sameSize = decoded->w == width && decoded->h == height;
    if (sameSize && brightnessAsAlpha(decoded, picture)) {
        SDL_FreeSurface(decoded);
        return;
    }
    SDL_Surface* mask = sameSize ? SDLSurfaceImage::padToPowerOfTwo(decoded) : nullptr;
    SDL_FreeSurface(decoded);
    if (!mask) return;
    if (mask->format->BytesPerPixel == 4 && picture->format->BytesPerPixel == 4 && mask->w == picture->w &&
        mask->h == picture->h) {
        for (int y = 0; y < picture->h; ++y) {
            Uint32* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
            const Uint32* m = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(mask->pixels) + y * mask->pitch);
            for (int x = 0; x < picture->w; ++x) {
                const Uint32 q = m[x];
                const Uint32 a = ((q & kRMask) + ((q & kGMask) >> 8) + ((q & kBMask) >> 16)) / 3;
                p[x] = (p[x] & ~kAMask) | (a << 24);
            }
        }
    }
    SDL_FreeSurface(mask);
}

// The file decoded, padded to powers of two, with its alpha companion applied;
// null when it cannot be read. `width` and `height` get the picture's size.
SDL_Surface* decodePadded(const std::string& path, int& width, int& height) {
    SDL_Surface* decoded = SDLSurfaceImage::decodeFile(path);
    SDL_Surface* padded = SDLSurfaceImage::padToPowerOfTwo(decoded);
    if (padded) {
        width = decoded->w;
        height = decoded->h;
        applyAlphaCompanion(path, width, height, padded);
    }
    if (decoded) SDL_FreeSurface(decoded);
    return padded;
}

long long surfaceBytes(const SDL_Surface* s) { return s ? (long long)s->pitch * s->h : 0; }

}  // namespace

GLTexture::GLTexture(const std::string& p, ImageFilter* f) : filter(f) {
    path = p;
    loadFromFile();
}

GLTexture::GLTexture(const std::wstring& p, ImageFilter* f) : GLTexture(narrow(p), f) {}

GLTexture::GLTexture(Image* source, ImageFilter* f) : filter(f) {
    SDL_Surface* padded = nullptr;
    if (auto* sdlImage = dynamic_cast<SDLSurfaceImage*>(source)) {
        padded = SDLSurfaceImage::padToPowerOfTwo(sdlImage->getSurface());
    } else if (source && SDLSurfaceImage::sizeAcceptable(source->getWidth(), source->getHeight())) {
        padded = SDLSurfaceImage::createRGBASurface(SDLSurfaceImage::nextPowerOfTwo(source->getWidth()),
                                                    SDLSurfaceImage::nextPowerOfTwo(source->getHeight()));
        for (int y = 0; padded && y < source->getHeight(); ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(padded->pixels) + y * padded->pitch);
            for (int x = 0; x < source->getWidth(); ++x) {
                const Color c = source->getPixel(x, y);
                row[x] = SDL_MapRGBA(padded->format, c.r, c.g, c.b, c.a);
            }
        }
    }
    if (padded) {
        width = source->getWidth();
        height = source->getHeight();
    }
    delete source;
    adoptPadded(padded);
}

GLTexture::~GLTexture() {
    drop();
    std::printf("Texture count: %d\n", liveTextures);
}

int GLTexture::getTextureCount() { return liveTextures; }

long long GLTexture::getUploadedBytes() { return uploadedBytes; }

long long GLTexture::getKeptBytes() { return keptBytesAll; }

void GLTexture::loadFromFile() {
    SDL_Surface* padded = decodePadded(path, width, height);
    if (padded && !filter) {
        upload(padded);
        keepAlphaOnly(padded);
        SDL_FreeSurface(padded);
        ++liveTextures;
        loaded = true;
    } else {
        adoptPadded(padded);
    }
    if (loaded && (texWidth >= 1025 || texHeight >= 1025))
        std::printf("WARNING: tex %s size: %dx%d\n", path.c_str(), texWidth, texHeight);
}

void GLTexture::adoptPadded(SDL_Surface* padded) {
    image.reset(new SDLSurfaceImage(padded));
    if (!padded) {
        width = height = texWidth = texHeight = 0;
        recountKept();
        return;
    }
    if (filter) filter->apply(image.get());
    upload(static_cast<SDLSurfaceImage*>(image.get())->getSurface());
    recountKept();
    ++liveTextures;
    loaded = true;
}

void GLTexture::keepAlphaOnly(SDL_Surface* padded) {
    image.reset();
    alphaMask.reset(new unsigned char[size_t(width) * size_t(height)]);
    const bool lock = SDL_MUSTLOCK(padded);
    if (lock && SDL_LockSurface(padded) != 0) {
        std::fill(alphaMask.get(), alphaMask.get() + size_t(width) * size_t(height), 0);
    } else {
        // Padded surfaces are always 32-bit RGBA with alpha in the top byte.
        for (int y = 0; y < height; ++y) {
            const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(padded->pixels) +
                                                                y * padded->pitch);
            unsigned char* out = alphaMask.get() + size_t(y) * size_t(width);
            for (int x = 0; x < width; ++x) out[x] = static_cast<unsigned char>(row[x] >> 24);
        }
        if (lock) SDL_UnlockSurface(padded);
    }
    recountKept();
}

void GLTexture::recountKept() {
    long long now = 0;
    if (image) now += surfaceBytes(static_cast<SDLSurfaceImage*>(image.get())->getSurface());
    if (alphaMask) now += (long long)width * height;
    keptBytesAll += now - keptBytes;
    keptBytes = now;
}

Image* GLTexture::getImage() const {
    if (!image && loaded && alphaMask) {
        int w = 0, h = 0;
        SDL_Surface* padded = decodePadded(path, w, h);
        // The file changed size underneath: an image of another size would not
        // match the texture, so keep an empty one.
        if (padded && (w != width || h != height)) {
            SDL_FreeSurface(padded);
            padded = nullptr;
        }
        image.reset(new SDLSurfaceImage(padded));
        // Edits go to the image from now on, so it answers hit tests; the mask
        // stays only while the file could not be read again.
        if (padded) const_cast<GLTexture*>(this)->alphaMask.reset();
        const_cast<GLTexture*>(this)->recountKept();
    }
    return image.get();
}

bool GLTexture::isOpaqueAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    // Once the image is kept (it may have been edited) it is the truth.
    if (image && image->getWidth() > 0) return !image->isTransparent(x, y);
    return alphaMask && alphaMask[size_t(y) * size_t(width) + size_t(x)] != 0;
}

void GLTexture::upload(SDL_Surface* s) {
    const UploadResult r = OGL_FromSurface(s);
    glName = r.name ? int(r.name) : -1;
    // Without a GL texture (no context yet, the GL refused) the texture size is
    // 0, so it draws nothing instead of whatever texture 0 is; the picture keeps
    // its size for hit tests, and restore() may still upload it later.
    texWidth = r.name ? r.texWidth : 0;
    texHeight = r.name ? r.texHeight : 0;
    nearest = false;
    // A restore without a release first replaces what was counted for the old name.
    uploadedBytes -= glBytes;
    glBytes = (long long)texWidth * texHeight * (r.format == GL_RGB ? 3 : 4);
    uploadedBytes += glBytes;
}

void GLTexture::drop() {
    release();
    image.reset();
    alphaMask.reset();
    recountKept();
    if (loaded) --liveTextures;
    loaded = false;
}

void GLTexture::load() {
    deferred = false;
    if (path.empty()) return;
    drop();
    loadFromFile();
}

void GLTexture::bind() { glBindTexture(GL_TEXTURE_2D, glName >= 0 ? GLuint(glName) : 0); }

void GLTexture::release() {
    // Forget the name as well: the GL may hand it to another texture, which a
    // second delete (here or in the destructor) would then destroy.
    if (loaded && glName >= 0) {
        const GLuint name = GLuint(glName);
        glDeleteTextures(1, &name);
    }
    uploadedBytes -= glBytes;
    glBytes = 0;
    glName = -1;
    texWidth = texHeight = 0;
}

void GLTexture::setExactSampling(bool on) {
    if (on == nearest || glName < 0) return;
    nearest = on;
    const GLint filter = on ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void GLTexture::restore() {
    if (!loaded) return;
    if (image) {
        upload(static_cast<SDLSurfaceImage*>(image.get())->getSurface());
        return;
    }
    int w = 0, h = 0;
    SDL_Surface* padded = decodePadded(path, w, h);
    if (!padded) return;
    if (w == width && h == height) upload(padded);
    SDL_FreeSurface(padded);
}
