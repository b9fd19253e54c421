#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

class Image;
class ImageFilter;
class PictureRows;
struct SDL_Surface;

// A texture decoded from a content file (or built from an image), padded to
// powers of two and uploaded to the GL.
//
// A texture read from a file without a filter goes to the GL a band of rows at
// a time, without a padded copy of the picture, and keeps only its alpha, one
// byte a pixel, for hit tests (nothing at all when no pixel is clear): the
// file is decoded again when the GL texture is rebuilt after the context is
// recreated, and when someone asks for the image (a padded RGBA copy, which is
// then kept, as edits to it must last). Textures built from an image or
// through a filter keep their padded copy.
//
// A file that is missing or cannot be decoded gives an empty texture: size 0,
// no GL texture, and an empty image that is transparent everywhere. A picture
// without a GL texture (upload failed, or released) has texture size 0 and
// draws nothing until restored.
class GLTexture final : public Texture {
public:
    // `filter` is not owned; it is applied once, before the upload.
    explicit GLTexture(const std::string& path, ImageFilter* filter = nullptr);
    GLTexture(const std::wstring& path, ImageFilter* filter);
    // Takes ownership of `image` (deleted here, after its pixels are copied).
    GLTexture(Image* image, ImageFilter* filter);
    ~GLTexture() override;

    GLTexture(const GLTexture&) = delete;
    GLTexture& operator=(const GLTexture&) = delete;

    // Reloads from the stored path (textures built from an image have none).
    void load() override;
    void bind() override;
    void restore() override;
    void release() override;
    void setExactSampling(bool on) override;

    int getWidth() const override { return width; }
    int getHeight() const override { return height; }
    int getTexWidth() const override { return texWidth; }
    int getTexHeight() const override { return texHeight; }
    Image* getImage() const override;
    bool isOpaqueAt(int x, int y) const override;

    bool isLoaded() const { return loaded; }
    // The GL texture name, or -1 while there is none.
    int getGLName() const { return glName; }

    // Number of textures alive with pixels.
    static int getTextureCount();
    // Bytes of pixels held by the GL for every texture uploaded and not yet
    // released: the texture memory in use.
    static long long getUploadedBytes();
    // Bytes of software copies (images and alpha masks) every texture keeps.
    static long long getKeptBytes();

private:
    void loadFromFile();
    void adoptPadded(SDL_Surface* padded);
    void upload(SDL_Surface* padded);
    // Streams the picture's rows (width x height) into a padded GL texture
    // without a padded copy; with `keepAlpha` the alpha is kept for hit tests.
    // False, with nothing kept, where only the padded copy can take it (sizes
    // the GL refuses, no GL context) or the rows fail part-way.
    bool streamUpload(PictureRows& rows, bool keepAlpha);
    // The same from decoded surfaces (the companion may be null); false also
    // for layouts the rows cannot read.
    bool streamSurfaces(SDL_Surface* colour, SDL_Surface* companion, bool keepAlpha);
    void countLoaded();
    // Takes a new GL texture (name 0: none), deleting the one it had.
    void adoptUpload(unsigned name, int newTexWidth, int newTexHeight, int bytesPerTexel);
    void keepAlphaOnly(SDL_Surface* padded);
    void recountKept();
    void drop();

    ImageFilter* filter = nullptr;
    int glName = -1;
    int width = 0;
    int height = 0;
    int texWidth = 0;
    int texHeight = 0;
    long long glBytes = 0;
    // The filter the GL texture has now: linear from the upload, nearest while
    // drawn one to one.
    bool nearest = false;
    // Null while only the alpha mask is kept; made again from the file on demand.
    mutable std::unique_ptr<Image> image;
    // width x height alpha values, row by row, when the image is not kept and
    // some pixel is clear; without either, a texture read back from its file
    // is opaque everywhere.
    std::unique_ptr<unsigned char[]> alphaMask;
    // Read from a file without a filter: its pixels come from the file again
    // when the image is asked for or the GL texture is rebuilt.
    bool readBack = false;
    long long keptBytes = 0;
    bool loaded = false;
};
