// Textures from real PNG and JPEG files, drawn in a real GL window.
#include <GL/gl.h>
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/BWImageFilter.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/GLTexture.h"
#include "engine/render/Image.h"
#include "engine/render/ImageGraphics.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/SDLSurfaceImage.h"
#include "tests/render/textures/TextureTestFiles.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/PixelCheck.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

using texturetest::image;

namespace {

const Color kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kBlack(0, 0, 0);

// Made before the window opens, a texture has no GL texture: binding texture 0
// would paint a white box, so it must draw nothing until restored.
TEST(GLTextureWithoutContextTest, FailedUploadDrawsNothingUntilRestored) {
    GLTexture early(image("frame_100x60.png"));
    ASSERT_TRUE(early.isLoaded());
    EXPECT_EQ(early.getWidth(), 100);
    EXPECT_EQ(early.getGLName(), -1);
    EXPECT_EQ(early.getImage()->getPixel(50, 30), Color(255, 0, 0, 255));

    GLTestWindow window(256, 256);
    ASSERT_TRUE(window.isOpen());
    GLGraphics graphics;
    graphics.initialise(256, 256, 1000);
    graphics.clear();
    graphics.drawImage(10, 10, &early, Color::white);
    EXPECT_TRUE(pixelIs(window, 60, 40, kBlack, 2));

    early.restore();
    EXPECT_GE(early.getGLName(), 0);
    graphics.clear();
    graphics.drawImage(10, 10, &early, Color::white);
    EXPECT_TRUE(pixelIs(window, 60, 40, kRed, 2));
}

class GLTextureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window = new GLTestWindow(1024, 768); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(window->isOpen());
        graphics.initialise(1024, 768, 1000);
        graphics.clear();
    }

    // The frame picture (red, green last column, blue last row, a half-clear
    // yellow corner) drawn whole at (x, y) must show exactly its 100 x 60 pixels.
    void expectFrameDrawn(Texture* texture, int x, int y) {
        graphics.clear();
        graphics.drawImage(x, y, texture, Color::white);
        EXPECT_TRUE(pixelIs(*window, x + 50, y + 30, kRed, 2));
        EXPECT_TRUE(pixelIs(*window, x + 99, y + 30, kGreen, 2));
        EXPECT_TRUE(pixelIs(*window, x + 50, y + 59, kBlue, 2));
        EXPECT_TRUE(pixelIs(*window, x + 2, y + 2, Color(128, 128, 0), 2));
        EXPECT_TRUE(pixelIs(*window, x + 100, y + 30, kBlack, 2));
        EXPECT_TRUE(pixelIs(*window, x + 50, y + 60, kBlack, 2));
    }

    static GLTestWindow* window;
    GLGraphics graphics;
};

GLTestWindow* GLTextureTest::window = nullptr;

TEST_F(GLTextureTest, PicturesArePaddedToPowersOfTwoAndDrawnWithoutThePadding) {
    GLTexture frame(image("frame_100x60.png"));
    ASSERT_TRUE(frame.isLoaded());
    EXPECT_EQ(frame.getWidth(), 100);
    EXPECT_EQ(frame.getHeight(), 60);
    EXPECT_EQ(frame.getTexWidth(), 128);
    EXPECT_EQ(frame.getTexHeight(), 64);
    EXPECT_GE(frame.getGLName(), 0);
    ASSERT_NE(frame.getImage(), nullptr);
    EXPECT_EQ(frame.getImage()->getWidth(), 128);
    EXPECT_EQ(frame.getImage()->getPixel(2, 2).a, 128);
    EXPECT_TRUE(frame.getImage()->isTransparent(100, 0));
    EXPECT_TRUE(frame.getImage()->isTransparent(0, 60));
    expectFrameDrawn(&frame, 30, 40);

    GLTexture square(image("square_256.png"));
    EXPECT_EQ(square.getWidth(), 256);
    EXPECT_EQ(square.getTexWidth(), 256);
    EXPECT_EQ(square.getTexHeight(), 256);
    EXPECT_EQ(square.getImage()->getPixel(40, 70), Color(32, 64, 128, 255));
}

TEST_F(GLTextureTest, JpegTakesAlphaFromACompanionOfTheSameSize) {
    GLTexture bottle(image("bottle.jpg"));
    ASSERT_TRUE(bottle.isLoaded());
    EXPECT_EQ(bottle.getWidth(), 16);
    SDLSurfaceImage mask(image("bottle_.JPG"));
    ASSERT_EQ(mask.getWidth(), 16);
    const Color m = mask.getPixel(3, 3);
    ASSERT_TRUE(colourIs(m, Color(30, 60, 90, 255), 3, true));
    const Color p = bottle.getImage()->getPixel(3, 3);
    EXPECT_EQ(p.a, (m.r + m.g + m.b) / 3);
    EXPECT_NEAR(p.a, 60, 1);
    EXPECT_TRUE(colourIs(p, Color(200, 100, 50, p.a), 3, true));  // colour untouched
    EXPECT_GE(bottle.getImage()->getPixel(12, 3).a, 253);
    EXPECT_TRUE(bottle.getImage()->isTransparent(16, 0));

    // The mask of another size is not applied: the picture stays opaque.
    GLTexture lamp(image("lamp.jpg"));
    ASSERT_TRUE(lamp.isLoaded());
    EXPECT_EQ(lamp.getImage()->getPixel(3, 3).a, 255);
    EXPECT_EQ(lamp.getImage()->getPixel(12, 12).a, 255);

    // Nor is one whose padded size happens to match.
    GLTexture inkwell(image("inkwell.jpg"));
    EXPECT_EQ(inkwell.getImage()->getPixel(3, 3).a, 255);

    // A companion written with other letter case still applies from a plain folder.
    TempDir dir;
    ASSERT_TRUE(texturetest::writeBytes(dir.at("Bottle.JPG"), texturetest::readBytes(image("bottle.jpg"))));
    ASSERT_TRUE(texturetest::writeBytes(dir.at("bottle_.jpg"), texturetest::readBytes(image("bottle_.JPG"))));
    GLTexture renamed(dir.at("bottle.jpg"));
    ASSERT_TRUE(renamed.isLoaded());
    EXPECT_EQ(renamed.getImage()->getPixel(3, 3).a, p.a);

    // No companion at all: opaque as well.
    GLTexture swatch(image("swatch_24x16.jpg"));
    EXPECT_EQ(swatch.getWidth(), 24);
    EXPECT_EQ(swatch.getImage()->getPixel(23, 15).a, 255);
}

TEST_F(GLTextureTest, BrokenFilesGiveEmptyTextures) {
    TempDir dir;
    const std::vector<uint8_t> png = texturetest::readBytes(image("frame_100x60.png"));
    const std::vector<uint8_t> jpeg = texturetest::readBytes(image("swatch_24x16.jpg"));
    ASSERT_GT(png.size(), 40u);
    ASSERT_GT(jpeg.size(), 200u);

    std::vector<uint8_t> truncated(png.begin(), png.begin() + 40);
    std::vector<uint8_t> garbage(300, 0x5A);
    // A frame header claiming 20000 pixels across: the decoder would happily
    // decode the damaged data into a picture that wide.
    std::vector<uint8_t> wideJpeg = jpeg;
    size_t sof = 0;
    for (size_t i = 2; i + 1 < wideJpeg.size(); ++i)
        if (wideJpeg[i] == 0xFF && wideJpeg[i + 1] == 0xC0) sof = i;
    ASSERT_NE(sof, 0u);
    wideJpeg[sof + 7] = 20000 >> 8;
    wideJpeg[sof + 8] = 20000 & 0xFF;
    const std::vector<uint8_t> widePng = texturetest::makePng(16385, 2, [](int, int) { return Color::white; });

    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } files[] = {
        {"empty.png", {}}, {"truncated.png", truncated}, {"garbage.jpg", garbage},
        {"wide.jpg", wideJpeg}, {"wide.png", widePng},
    };
    const int before = GLTexture::getTextureCount();
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(texturetest::writeBytes(dir.at(f.name), f.bytes));
        GLTexture texture(dir.at(f.name));
        EXPECT_FALSE(texture.isLoaded());
        EXPECT_EQ(texture.getWidth(), 0);
        EXPECT_EQ(texture.getTexWidth(), 0);
        EXPECT_EQ(texture.getGLName(), -1);
        ASSERT_NE(texture.getImage(), nullptr);
        EXPECT_TRUE(texture.getImage()->isTransparent(0, 0));
        EXPECT_EQ(GLTexture::getTextureCount(), before);
        // Drawing, binding, releasing and restoring an empty texture are harmless.
        graphics.clear();
        graphics.drawImage(0, 0, &texture, Color::white);
        EXPECT_TRUE(pixelIs(*window, 0, 0, kBlack, 2));
        texture.bind();
        texture.release();
        texture.restore();
    }
    GLTexture missing(dir.at("nowhere/missing.png"));
    EXPECT_EQ(missing.getWidth(), 0);
    EXPECT_EQ(GLTexture::getTextureCount(), before);

    GLTexture fromNothing(static_cast<Image*>(nullptr), nullptr);
    EXPECT_EQ(fromNothing.getWidth(), 0);
    GLTexture fromEmpty(new SDLSurfaceImage(), nullptr);
    EXPECT_EQ(fromEmpty.getWidth(), 0);
}

// A PNG cut short inside a text chunk once hung the game in libpng's warnings,
// a grey PNG with a transparent level came out red and opaque, and a BMP
// claiming 0 bits per pixel reached the blit.
TEST_F(GLTextureTest, FilesFromOtherToolsLoadPromptlyAndRight) {
    const struct {
        const char* file;
        bool loaded;
    } cases[] = {{"truncated_text.png", false}, {"grey8_trns.png", true}, {"false_depth.bmp", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto start = std::chrono::steady_clock::now();
        GLTexture texture(texturetest::other(c.file));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(texture.isLoaded(), c.loaded);
        if (!c.loaded) {
            EXPECT_EQ(texture.getWidth(), 0);
            EXPECT_EQ(texture.getGLName(), -1);
            continue;
        }
        EXPECT_EQ(texture.getWidth(), 6);
        EXPECT_EQ(texture.getImage()->getPixel(2, 0), Color(51, 51, 51, 0));
        EXPECT_EQ(texture.getImage()->getPixel(2, 1), Color(102, 102, 102, 255));
        graphics.clear();
        graphics.drawImage(20, 20, &texture, Color::white);
        EXPECT_TRUE(pixelIs(*window, 22, 20, kBlack, 2));
        EXPECT_TRUE(pixelIs(*window, 22, 21, Color(102, 102, 102), 2));
        EXPECT_TRUE(pixelIs(*window, 22, 23, Color(204, 204, 204), 2));
    }
}

TEST_F(GLTextureTest, CountAndDiagnosticLines) {
    TempDir dir;
    const std::string widePath = dir.at("wide.png");
    ASSERT_TRUE(texturetest::writeBytes(widePath, texturetest::makePng(1030, 2, [](int, int) { return kRed; })));
    const int before = GLTexture::getTextureCount();

    testing::internal::CaptureStdout();
    auto wide = std::make_unique<GLTexture>(widePath);
    EXPECT_EQ(GLTexture::getTextureCount(), before + 1);
    wide.reset();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("WARNING: tex " + widePath + " size: 2048x2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Texture count: " + std::to_string(before) + "\n"), std::string::npos) << out;
    EXPECT_EQ(GLTexture::getTextureCount(), before);
}

TEST_F(GLTextureTest, TexturesFromImagesAndFilters) {
    // The image is padded, filtered once, and owned by the texture.
    auto* picture = new SDLSurfaceImage(5, 3);
    picture->getGraphics()->fillRect(0, 0, 5, 3, Color(10, 20, 31, 128));
    BWImageFilter grey;
    GLTexture texture(picture, &grey);
    EXPECT_EQ(texture.getWidth(), 5);
    EXPECT_EQ(texture.getHeight(), 3);
    EXPECT_EQ(texture.getTexWidth(), 8);
    EXPECT_EQ(texture.getTexHeight(), 4);
    EXPECT_EQ(texture.getImage()->getPixel(4, 2), Color(20, 20, 20, 128));
    EXPECT_TRUE(texture.getImage()->isTransparent(5, 0));

    // Wide-character paths reach the same file, non-ASCII names included.
    TempDir dir;
    const std::string narrowPath = dir.at("caf\xC3\xA9.png");
    ASSERT_TRUE(texturetest::writeBytes(narrowPath, texturetest::readBytes(image("frame_100x60.png"))));
    GLTexture wide(std::wstring(narrowPath.begin(), narrowPath.end() - 9) + L"caf\u00E9.png", nullptr);
    EXPECT_EQ(wide.getWidth(), 100);
}

TEST_F(GLTextureTest, TexturesSurviveANewGLContext) {
    ResourceManager resources;
    auto* frame = new GLTexture(image("frame_100x60.png"));
    resources.addTexture("TEST_TEX_FRAME", frame);
    expectFrameDrawn(frame, 10, 10);

    // As the application does after a video-mode switch: new context, then
    // release and restore every texture from its kept image.
    ASSERT_NE(SDL_SetVideoMode(1024, 768, 32, SDL_OPENGL), nullptr);
    resources.releaseGL(ResourceManager::All);
    // A released texture forgets its name, which the GL may give to another.
    EXPECT_EQ(frame->getGLName(), -1);
    resources.restoreGL(ResourceManager::All);
    graphics.initialise(1024, 768, 1000);
    EXPECT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->getTexWidth(), 128);
    expectFrameDrawn(frame, 200, 100);
}

// Catches texture memory counted twice by a restore, left counted after a
// release or a delete, or counted at the picture's size instead of the padded one.
TEST_F(GLTextureTest, TextureMemoryFollowsUploadsReleasesAndRestores) {
    const long long before = GLTexture::getUploadedBytes();
    const long long frameBytes = 128 * 64 * 4;
    {
        ResourceManager resources;
        resources.addTexture("TEST_TEX_FRAME", new GLTexture(image("frame_100x60.png")));
        Texture* frame = resources.getTexture("TEST_TEX_FRAME");
        EXPECT_EQ(GLTexture::getUploadedBytes() - before, frameBytes);
        frame->restore();
        EXPECT_EQ(GLTexture::getUploadedBytes() - before, frameBytes) << "restored without a release";
        resources.releaseGL(ResourceManager::All);
        resources.releaseGL(ResourceManager::All);
        EXPECT_EQ(GLTexture::getUploadedBytes(), before);
        resources.restoreGL(ResourceManager::All);
        EXPECT_EQ(GLTexture::getUploadedBytes() - before, frameBytes);
        expectFrameDrawn(frame, 10, 10);
    }
    EXPECT_EQ(GLTexture::getUploadedBytes(), before);
}

// Catches the row copy for decoded JPEG colour getting its bytes in the wrong
// order, running past a row's end or losing the companion's brightness.
TEST_F(GLTextureTest, ColourLayoutsPadToTheSamePixels) {
    struct Layout {
        Uint32 r, g, b;
    } layouts[] = {{0x0000FF, 0x00FF00, 0xFF0000}, {0xFF0000, 0x00FF00, 0x0000FF}};
    for (const Layout& l : layouts) {
        // An odd width, so that rows carry padding bytes.
        SDL_Surface* source = SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 3, 24, l.r, l.g, l.b, 0);
        ASSERT_NE(source, nullptr);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                const Uint32 pixel = SDL_MapRGB(source->format, Uint8(40 * x), Uint8(70 * y), Uint8(10 + x + y));
                Uint8* p = static_cast<Uint8*>(source->pixels) + y * source->pitch + x * 3;
                p[0] = Uint8(pixel);
                p[1] = Uint8(pixel >> 8);
                p[2] = Uint8(pixel >> 16);
            }
        SDLSurfaceImage padded(SDLSurfaceImage::padToPowerOfTwo(source));
        SDL_FreeSurface(source);
        ASSERT_EQ(padded.getWidth(), 8);
        ASSERT_EQ(padded.getHeight(), 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) {
                const Color c = padded.getPixel(x, y);
                const Color expected = x < 5 && y < 3 ? Color(40 * x, 70 * y, 10 + x + y, 255) : Color(0, 0, 0, 0);
                EXPECT_TRUE(c.r == expected.r && c.g == expected.g && c.b == expected.b && c.a == expected.a)
                    << std::hex << l.r << " at " << std::dec << x << "," << y;
            }
    }
}

TEST_F(GLTextureTest, ScrambledArchiveGivesTheSamePicture) {
    TempDir dir;
    ZipWriter zip;
    auto add = [&](const char* name, bool deflate) {
        const std::vector<uint8_t> bytes = texturetest::readBytes(image(name));
        zip.add(name, std::string(bytes.begin(), bytes.end()), deflate);
    };
    add("frame_100x60.png", false);
    add("bottle.jpg", true);
    add("bottle_.JPG", true);
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("content/images.zip"), ZipWriter::scramble(zip.bytes(), 0xA7)));

    for (const char* name : {"frame_100x60.png", "bottle.jpg"}) {
        SCOPED_TRACE(name);
        GLTexture plain(image(name));
        GLTexture packed(dir.at(std::string("content/images/") + name));
        ASSERT_TRUE(packed.isLoaded());
        ASSERT_EQ(packed.getTexWidth(), plain.getTexWidth());
        ASSERT_EQ(packed.getTexHeight(), plain.getTexHeight());
        int differing = 0;
        for (int y = 0; y < plain.getTexHeight(); ++y)
            for (int x = 0; x < plain.getTexWidth(); ++x)
                if (packed.getImage()->getPixel(x, y) != plain.getImage()->getPixel(x, y)) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

// Catches the kept alpha mask read with the padded row length, cut short at the
// last row or column, or disagreeing with the picture where alpha is 1 or 0.
TEST_F(GLTextureTest, HitTestsFollowThePicturesAlphaAtEdgesAndOddSizes) {
    TempDir dir;
    const auto alphaAt = [](int x, int y) { return (x * 7 + y * 3) % 5 == 0 ? 0 : ((x + y) % 3 == 0 ? 1 : 200); };
    const struct {
        int w, h;
    } sizes[] = {{37, 13}, {1, 1}, {64, 3}, {3, 65}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        const std::string path = dir.at("odd_" + std::to_string(size.w) + "x" + std::to_string(size.h) + ".png");
        ASSERT_TRUE(texturetest::writeBytes(path, texturetest::makePng(size.w, size.h, [&](int x, int y) {
            return Color(10, 20, 30, alphaAt(x, y));
        })));
        const long long keptBefore = GLTexture::getKeptBytes();
        GLTexture texture(path);
        ASSERT_TRUE(texture.isLoaded());
        EXPECT_EQ(GLTexture::getKeptBytes() - keptBefore, (long long)size.w * size.h) << "one byte a pixel";
        int wrong = 0;
        for (int y = -1; y <= size.h; ++y)
            for (int x = -1; x <= size.w; ++x) {
                const bool inside = x >= 0 && y >= 0 && x < size.w && y < size.h;
                if (texture.isOpaqueAt(x, y) != (inside && alphaAt(x, y) != 0)) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
        // Asking for the image reads the file again; it agrees with the mask.
        ASSERT_NE(texture.getImage(), nullptr);
        EXPECT_EQ(texture.getImage()->getPixel(size.w - 1, size.h - 1),
                  Color(10, 20, 30, alphaAt(size.w - 1, size.h - 1)));
        for (int y = 0; y < size.h; ++y)
            for (int x = 0; x < size.w; ++x)
                if (texture.isOpaqueAt(x, y) != (alphaAt(x, y) != 0)) ++wrong;
        EXPECT_EQ(wrong, 0);
    }

    // A JPEG's mask comes from its companion.
    GLTexture bottle(image("bottle.jpg"));
    SDLSurfaceImage reference(SDLSurfaceImage::padToPowerOfTwo(SDLSurfaceImage::decodeFile(image("bottle_.JPG"))));
    ASSERT_EQ(reference.getWidth(), 16);
    int wrong = 0;
    for (int y = 0; y < bottle.getHeight(); ++y)
        for (int x = 0; x < bottle.getWidth(); ++x) {
            const Color m = reference.getPixel(x, y);
            if (bottle.isOpaqueAt(x, y) != ((m.r + m.g + m.b) / 3 != 0)) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

// Catches a texture that keeps no pixels coming back different (or blank)
// after a release and restore, and edits to its image lost by a restore.
TEST_F(GLTextureTest, RestoreAfterReleaseGivesTheSamePixels) {
    const auto texels = [](GLTexture& t) {
        std::vector<uint8_t> out(size_t(t.getTexWidth()) * size_t(t.getTexHeight()) * 4);
        t.bind();
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        return out;
    };
    for (const char* name : {"frame_100x60.png", "bottle.jpg"}) {
        SCOPED_TRACE(name);
        GLTexture texture(image(name));
        ASSERT_GE(texture.getGLName(), 0);
        const std::vector<uint8_t> first = texels(texture);
        texture.release();
        EXPECT_EQ(texture.getTexWidth(), 0);
        texture.restore();
        ASSERT_GE(texture.getGLName(), 0);
        EXPECT_TRUE(texels(texture) == first);
    }

    GLTexture edited(image("frame_100x60.png"));
    edited.getImage()->setPixel(40, 20, kGreen);
    edited.release();
    edited.restore();
    expectFrameDrawn(&edited, 10, 10);  // elsewhere the same picture
    EXPECT_TRUE(pixelIs(*window, 50, 30, kGreen, 2));
    EXPECT_TRUE(edited.isOpaqueAt(40, 20));
}

// The texels a texture holds, padding included.
std::vector<Color> texelsOf(Texture& t) {
    std::vector<uint8_t> bytes(size_t(t.getTexWidth()) * size_t(t.getTexHeight()) * 4);
    t.bind();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<Color> out;
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) out.emplace_back(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]);
    return out;
}

// Catches rows streamed to the GL in the wrong byte order, shifted by a band,
// cut short at an odd width, or padding left with whatever the GL had: every
// texel must equal the padded copy the texture hands out as its image, for
// each layout the decoders give and for those that take the padded path.
TEST_F(GLTextureTest, StreamedTexturesHoldThePaddedCopysTexels) {
    TempDir dir;
    const auto written = [&](const std::string& name, int w, int h, const std::function<Color(int, int)>& pixel) {
        const std::string path = dir.at(name);
        EXPECT_TRUE(texturetest::writeBytes(path, texturetest::makePng(w, h, pixel)));
        return path;
    };
    const auto pattern = [](int x, int y) { return Color(x * 37 % 256, y * 53 % 256, (x ^ y) % 256, (x + 2 * y) % 7 * 40); };
    const std::string paths[] = {
        image("frame_100x60.png"), image("bottle.jpg"), image("lamp.jpg"), image("swatch_24x16.jpg"),
        image("square_256.png"), texturetest::other("grey8.png"), texturetest::other("palette.png"),
        texturetest::other("rgb24.bmp"), texturetest::other("rgba32.bmp"), texturetest::other("palette8.bmp"),
        texturetest::other("progressive.jpg"), texturetest::other("grey.jpg"),
        // Odd sizes, a band boundary inside the picture (more rows than one
        // band holds at this width), and a picture as wide as the largest band.
        written("odd_37x13.png", 37, 13, pattern), written("tall_5x300.png", 5, 300, pattern),
        written("banded_300x250.png", 300, 250, pattern), written("one.png", 1, 1, pattern),
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        GLTexture texture(path);
        ASSERT_TRUE(texture.isLoaded());
        ASSERT_GT(texture.getTexWidth(), 0);
        const std::vector<Color> texels = texelsOf(texture);
        Image* copy = texture.getImage();
        ASSERT_EQ(copy->getWidth(), texture.getTexWidth());
        ASSERT_EQ(copy->getHeight(), texture.getTexHeight());
        int differing = 0;
        for (int y = 0; y < texture.getTexHeight(); ++y)
            for (int x = 0; x < texture.getTexWidth(); ++x)
                if (texels[size_t(y) * size_t(texture.getTexWidth()) + size_t(x)] != copy->getPixel(x, y)) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

// Catches edges that draw differently from before: stretched, shrunk and
// part-pixel draws sample the texels just past the picture (and, wrapping,
// the far side of the texture), so a streamed texture must draw exactly as one
// made from its padded copy.
TEST_F(GLTextureTest, StreamedTexturesDrawTheirEdgesAsThePaddedCopyDoes) {
    const auto grab = [&](int x, int y, int w, int h) {
        std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(x, 768 - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        return out;
    };
    for (const char* name : {"frame_100x60.png", "bottle.jpg"}) {
        SCOPED_TRACE(name);
        GLTexture streamed(image(name));
        GLTexture fromCopy(streamed.getImage()->clone(), nullptr);
        ASSERT_EQ(fromCopy.getTexWidth(), streamed.getTexWidth());
        const int w = streamed.getWidth(), h = streamed.getHeight();
        std::vector<uint8_t> shots[2];
        for (int i = 0; i < 2; ++i) {
            Texture* t = i == 0 ? static_cast<Texture*>(&streamed) : &fromCopy;
            const RectF whole(0, 0, float(w), float(h));
            graphics.clear();
            graphics.drawImageScaled(10, 10, w * 5 / 2 + 1, h * 5 / 2 + 3, t, whole, Color::white);
            graphics.drawImageScaled(400, 10, w * 2 / 3, h * 2 / 3, t, whole, Color::white);
            graphics.drawImageScaled(600, 10, w, h, t, RectF(float(w), float(h), 0, 0), Color::white);
            graphics.pushTransform();
            graphics.translate(0.37f, 0.61f);
            graphics.drawImageRegion(400, 300, t, whole, Color(255, 255, 255, 200));
            graphics.popTransform();
            shots[i] = grab(0, 0, 1024, 768);
        }
        EXPECT_TRUE(shots[0] == shots[1]);
    }
}

// Catches a restore without a release first leaking the GL texture it had:
// the old name must be free again (or reused), the texels the same.
TEST_F(GLTextureTest, RestoreWithoutReleaseFreesTheOldTexture) {
    for (const char* name : {"frame_100x60.png", "bottle.jpg"}) {
        SCOPED_TRACE(name);
        const long long before = GLTexture::getUploadedBytes();
        GLTexture texture(image(name));
        const GLuint old = GLuint(texture.getGLName());
        const std::vector<Color> first = texelsOf(texture);
        texture.restore();
        const GLuint now = GLuint(texture.getGLName());
        ASSERT_NE(texture.getGLName(), -1);
        EXPECT_TRUE(now == old || glIsTexture(old) == GL_FALSE) << "old name " << old << " still held";
        EXPECT_TRUE(texelsOf(texture) == first);
        EXPECT_EQ(GLTexture::getUploadedBytes() - before,
                  (long long)texture.getTexWidth() * texture.getTexHeight() * 4);
        // And for a texture that keeps its image.
        GLTexture kept(new SDLSurfaceImage(20, 10), nullptr);
        const GLuint keptOld = GLuint(kept.getGLName());
        kept.restore();
        EXPECT_TRUE(GLuint(kept.getGLName()) == keptOld || glIsTexture(keptOld) == GL_FALSE);
    }
}

// Catches a mask kept for pictures with nothing clear in them (the bottle's
// companion is nowhere black), or a picture without a mask answering hit
// tests as clear.
TEST_F(GLTextureTest, PicturesWithNothingClearKeepNoMask) {
    TempDir dir;
    const std::string opaquePng = dir.at("opaque.png");
    const std::string oneClear = dir.at("one_clear.png");
    ASSERT_TRUE(texturetest::writeBytes(opaquePng, texturetest::makePng(9, 7, [](int x, int) {
        return Color(10, 20, 30, x == 4 ? 1 : 255);
    })));
    ASSERT_TRUE(texturetest::writeBytes(oneClear, texturetest::makePng(9, 7, [](int x, int y) {
        return Color(10, 20, 30, x == 8 && y == 6 ? 0 : 255);
    })));
    const struct {
        std::string path;
        long long kept;
    } cases[] = {{image("swatch_24x16.jpg"), 0}, {image("lamp.jpg"), 0}, {opaquePng, 0}, {oneClear, 9 * 7},
                 {image("bottle.jpg"), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const long long keptBefore = GLTexture::getKeptBytes();
        GLTexture texture(c.path);
        ASSERT_TRUE(texture.isLoaded());
        EXPECT_EQ(GLTexture::getKeptBytes() - keptBefore, c.kept);
        const int w = texture.getWidth(), h = texture.getHeight();
        EXPECT_TRUE(texture.isOpaqueAt(0, 0));
        EXPECT_TRUE(texture.isOpaqueAt(w / 2, h / 2));
        EXPECT_FALSE(texture.isOpaqueAt(w, 0));
        EXPECT_FALSE(texture.isOpaqueAt(0, h));
        EXPECT_FALSE(texture.isOpaqueAt(-1, 0));
        EXPECT_EQ(texture.isOpaqueAt(w - 1, h - 1), c.path != oneClear);
    }
}

}  // namespace
