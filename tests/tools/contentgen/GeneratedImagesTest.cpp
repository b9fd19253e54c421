// Pictures of the generated tree, decoded by the game's texture loader.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/GLTexture.h"
#include "engine/render/Image.h"
#include "tests/support/GLTestWindow.h"
#include "tests/tools/contentgen/GeneratedTree.h"

namespace {

std::string imagePath(const std::string& rel) { return generatedContentRoot() + "/images/" + rel; }

// Sum of the colour channels along the middle row, for comparing looks.
long middleRowBrightness(const Image& image, int width, int height) {
    long sum = 0;
    for (int x = width / 4; x < width * 3 / 4; ++x) {
        const Color c = image.getPixel(x, height / 2);
        sum += c.r + c.g + c.b;
    }
    return sum;
}

bool anyPixel(const Image& image, int x0, int y0, int x1, int y1, bool opaque) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int a = image.getPixel(x, y).a;
            if (opaque ? a > 200 : a == 0) return true;
        }
    return false;
}

}  // namespace

TEST(GeneratedImages, DefaultButtonsAreShapedByTheirAlphaCompanionsAndLightUp) {
    GLTestWindow window;
    ASSERT_TRUE(window.isOpen());
    GLTexture normal(imagePath("menus/DefBtnN.jpg"));
    GLTexture over(imagePath("menus/DefBtnO.jpg"));
    for (const GLTexture* t : {&normal, &over}) {
        ASSERT_EQ(t->getWidth(), 200);
        ASSERT_EQ(t->getHeight(), 58);
        const Image& image = *t->getImage();
        // Transparent ground around the plate, solid in the middle.
        EXPECT_LT(image.getPixel(0, 0).a, 16);
        EXPECT_LT(image.getPixel(199, 57).a, 16);
        EXPECT_LT(image.getPixel(199, 0).a, 16);
        EXPECT_GT(image.getPixel(100, 29).a, 240);
        EXPECT_GT(image.getPixel(20, 29).a, 240);
    }
    EXPECT_GT(middleRowBrightness(*over.getImage(), 200, 58), middleRowBrightness(*normal.getImage(), 200, 58) * 21 / 20)
        << "the over look must be visibly lit";
}

TEST(GeneratedImages, CursorsPointFromTheirTopLeftCorner) {
    GLTestWindow window;
    ASSERT_TRUE(window.isOpen());
    for (const char* name : {"pointer.png", "hand.png"}) {
        SCOPED_TRACE(name);
        GLTexture cursor(imagePath(std::string("cursors/") + name));
        ASSERT_EQ(cursor.getWidth(), 32);
        ASSERT_EQ(cursor.getHeight(), 32);
        const Image& image = *cursor.getImage();
        // The tip is at the hot spot (top-left); the opposite corner is clear.
        EXPECT_TRUE(anyPixel(image, 0, 0, 8, 4, true)) << "nothing solid near the hot spot";
        EXPECT_EQ(image.getPixel(31, 0).a, 0);
        EXPECT_EQ(image.getPixel(0, 31).a, 0);
    }
}

TEST(GeneratedImages, ObjectSamplesAreDrawnOnATransparentGround) {
    GLTestWindow window;
    ASSERT_TRUE(window.isOpen());
    for (const std::string& path : filesWithSuffix(generatedContentRoot() + "/images/objects", ".png")) {
        SCOPED_TRACE(path);
        GLTexture sample(path);
        ASSERT_EQ(sample.getWidth(), 120);
        ASSERT_EQ(sample.getHeight(), 120);
        EXPECT_TRUE(anyPixel(*sample.getImage(), 0, 0, 120, 120, true)) << "nothing drawn";
        EXPECT_TRUE(anyPixel(*sample.getImage(), 0, 0, 120, 120, false)) << "no transparent ground";
    }
}

TEST(GeneratedImages, TheWindowIconIsA32PixelBitmapWithAPicture) {
    SDL_Surface* icon = SDL_LoadBMP((generatedContentRoot() + "/icon/CVIcon.bmp").c_str());
    ASSERT_NE(icon, nullptr) << SDL_GetError();
    EXPECT_EQ(icon->w, 32);
    EXPECT_EQ(icon->h, 32);
    EXPECT_EQ(icon->format->BitsPerPixel, 24);
    // Rows are stored bottom-up: the top-left and centre must differ (wood vs seal),
    // and the top row must not be the picture's bottom row.
    const auto pixel = [icon](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(icon->pixels) + y * icon->pitch + x * 3;
        return (Uint32(p[0]) << 16) | (Uint32(p[1]) << 8) | p[2];
    };
    EXPECT_NE(pixel(1, 1), pixel(15, 14));
    // The magnifier's handle runs into the bottom-right corner, which is dark.
    const Uint32 corner = pixel(31, 31), top = pixel(31, 0);
    EXPECT_NE(corner, top);
    SDL_FreeSurface(icon);
}
