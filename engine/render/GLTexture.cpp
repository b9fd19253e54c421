#include "engine/render/GLTexture.h"

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <utf8.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "engine/render/ImageFilter.h"
#include "engine/render/SDLPictureFile.h"
#include "engine/render/SDLPictureRows.h"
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

// A new texture bound with the sampling every texture starts with (linear,
// repeating) and errors of earlier calls cleared, so the caller's own check
// sees only its upload. Name 0 when the GL gives none.
GLuint bindNewTexture() {
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) return 0;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // SDL rows are padded to 4 bytes, which is what the GL expects by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return name;
}

// Creates a GL texture straight from the surface's pixels. Name 0 on failure.
UploadResult createTexture(SDL_Surface* s, GLenum format) {
    UploadResult r;
    const GLuint name = bindNewTexture();
    if (name == 0) return r;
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

// Whether the GL takes an RGBA texture of this size as it is.
bool glTakesSize(int w, int h) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    return w > 0 && h > 0 && w <= maxSize && h <= maxSize && proxyAccepts(w, h, 4, GL_RGBA);
}

// A band of rows small enough to stay in the cache while the GL copies it.
constexpr size_t kBandBytes = 256 * 1024;

// The picture's rows streamed into a new texWidth x texHeight RGBA texture:
// storage made empty, the picture converted and copied a band at a time, and
// the padding cleared to transparent black as a padded copy has it (linear
// filtering and wrapping sample the texels just past the picture's edges).
// `alpha`, when given, gets the picture's alpha and `anyClear` whether any of
// it is 0; both are complete even when the GL fails, which gives name 0. When
// the rows fail part-way the texture is deleted: name 0.
UploadResult streamTexture(PictureRows& rows, int texWidth, int texHeight, uint8_t* alpha, bool& anyClear) {
    UploadResult r;
    anyClear = false;
    const GLuint name = bindNewTexture();
    if (name != 0) glTexImage2D(GL_TEXTURE_2D, 0, 4, texWidth, texHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (name == 0 && !alpha) return r;
    // Loading runs on the main thread only; the band is kept between textures.
    static std::vector<uint32_t> band;
    const int bandRows = std::min(texHeight, std::max<int>(1, int(kBandBytes / (size_t(texWidth) * 4))));
    const size_t bandPixels = size_t(bandRows) * size_t(texWidth);
    if (band.size() < bandPixels) band.resize(bandPixels);
    const int width = rows.width(), height = rows.height();
    if (width < texWidth)
        for (int i = 0; i < bandRows; ++i)
            std::fill_n(band.data() + size_t(i) * size_t(texWidth) + size_t(width), size_t(texWidth - width), 0u);
    for (int y = 0; y < height; y += bandRows) {
        const int count = std::min(bandRows, height - y);
        // Columns past the picture's width stay 0: the right padding goes up with each band.
        if (rows.convert(y, count, band.data(), size_t(texWidth), alpha ? alpha + size_t(y) * size_t(width) : nullptr))
            anyClear = true;
        if (rows.failed()) {
            if (name != 0) glDeleteTextures(1, &name);
            return r;
        }
        if (name != 0)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, texWidth, count, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
    if (name == 0) return r;
    if (height < texHeight) {
        std::fill_n(band.data(), bandPixels, 0u);
        for (int y = height; y < texHeight; y += bandRows)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, texWidth, std::min(bandRows, texHeight - y), GL_RGBA,
                            GL_UNSIGNED_BYTE, band.data());
    }
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        SDL_SetError("SDL_oglblit: Unknown error while converting surface to texture.");
        return r;
    }
    r.name = name;
    r.format = GL_RGBA;
    r.requestedWidth = r.texWidth = texWidth;
    r.requestedHeight = r.texHeight = texHeight;
    return r;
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
    SDLPictureFile file(path);
    // Straight from the decoder to the GL where the picture allows.
    std::unique_ptr<PictureRows> rows = filter ? nullptr : file.bandRows();
    if (rows) {
        width = rows->width();
        height = rows->height();
    }
    if (rows && streamUpload(*rows, true)) {
        countLoaded();
    } else {
        rows.reset();
        SDL_Surface* colour = file.colour();
        if (!colour) {
            adoptPadded(nullptr);
            return;
        }
        width = colour->w;
        height = colour->h;
        if (filter) {
            adoptPadded(file.padded());
        } else if (streamSurfaces(colour, file.companion(), true)) {
            countLoaded();
        } else if (SDL_Surface* padded = file.padded()) {
            // A layout or size the rows cannot be streamed in: the padded copy.
            upload(padded);
            keepAlphaOnly(padded);
            SDL_FreeSurface(padded);
            countLoaded();
        } else {
            adoptPadded(nullptr);
        }
    }
    if (loaded && (texWidth >= 1025 || texHeight >= 1025))
        std::printf("WARNING: tex %s size: %dx%d\n", path.c_str(), texWidth, texHeight);
}

// Read from the file without a filter: made from the file again when needed.
void GLTexture::countLoaded() {
    readBack = true;
    ++liveTextures;
    loaded = true;
}

bool GLTexture::streamSurfaces(SDL_Surface* colour, SDL_Surface* companion, bool keepAlpha) {
    SDLPictureRows rows(colour, companion);
    return rows.readable() && streamUpload(rows, keepAlpha);
}

bool GLTexture::streamUpload(PictureRows& rows, bool keepAlpha) {
    const int w = SDLSurfaceImage::nextPowerOfTwo(width);
    const int h = SDLSurfaceImage::nextPowerOfTwo(height);
    if (!SDLSurfaceImage::sizeAcceptable(w, h) || !glTakesSize(w, h)) return false;
    // A picture with nothing clear in it needs no mask: it is opaque wherever it is.
    std::unique_ptr<unsigned char[]> mask;
    if (keepAlpha && !rows.opaque()) mask.reset(new unsigned char[size_t(width) * size_t(height)]);
    bool anyClear = false;
    const UploadResult r = streamTexture(rows, w, h, mask.get(), anyClear);
    if (rows.failed()) return false;
    adoptUpload(r.name, r.texWidth, r.texHeight, 4);
    if (keepAlpha) {
        image.reset();
        alphaMask = anyClear ? std::move(mask) : nullptr;
        recountKept();
    }
    return true;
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
    if (!image && loaded && readBack) {
        int w = 0, h = 0;
        SDL_Surface* padded = SDLPictureFile(path).decodePadded(w, h);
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
    if (alphaMask) return alphaMask[size_t(y) * size_t(width) + size_t(x)] != 0;
    // Read from a file with nothing clear in it.
    return readBack && loaded;
}

void GLTexture::upload(SDL_Surface* s) {
    const UploadResult r = OGL_FromSurface(s);
    adoptUpload(r.name, r.texWidth, r.texHeight, r.format == GL_RGB ? 3 : 4);
}

void GLTexture::adoptUpload(unsigned name, int newTexWidth, int newTexHeight, int bytesPerTexel) {
    // Restored without a release first: the texture it had goes, or its name
    // and memory would stay with the GL for good.
    if (glName >= 0) {
        const GLuint old = GLuint(glName);
        glDeleteTextures(1, &old);
    }
    glName = name ? int(name) : -1;
    // Without a GL texture (no context yet, the GL refused) the texture size is
    // 0, so it draws nothing instead of whatever texture 0 is; the picture keeps
    // its size for hit tests, and restore() may still upload it later.
    texWidth = name ? newTexWidth : 0;
    texHeight = name ? newTexHeight : 0;
    nearest = false;
    uploadedBytes -= glBytes;
    glBytes = (long long)texWidth * texHeight * bytesPerTexel;
    uploadedBytes += glBytes;
}

void GLTexture::drop() {
    release();
    image.reset();
    alphaMask.reset();
    recountKept();
    if (loaded) --liveTextures;
    loaded = false;
    readBack = false;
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
    SDLPictureFile file(path);
    // A file that changed size underneath would not match the texture.
    if (const std::unique_ptr<PictureRows> rows = file.bandRows())
        if (rows->width() == width && rows->height() == height && streamUpload(*rows, false)) return;
    SDL_Surface* colour = file.colour();
    if (!colour || colour->w != width || colour->h != height) return;
    if (streamSurfaces(colour, file.companion(), false)) return;
    if (SDL_Surface* padded = file.padded()) {
        upload(padded);
        SDL_FreeSurface(padded);
    }
}
