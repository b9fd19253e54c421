// The catalogue's pictures as the game will use them, checked on the drawn
// surfaces before encoding.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tools/contentgen/core/CairoHandles.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/recipes/PictureRecipe.h"

namespace {

// Unknown paths give null, so callers must check before measuring. The picture is drawn at the
// recipe's own size, and the block ends the context's life before the surface is flushed and
// returned.
SurfacePtr render(const std::string& path) {
    const PictureRecipe* recipe = pictureRecipes().find(path);
    if (!recipe) return nullptr;
    SurfacePtr surface = makeSurface(recipe->width, recipe->height);
    {
        ContextPtr cr = makeContext(surface.get());
        recipe->draw(cr.get(), recipe->width, recipe->height);
    }
    cairo_surface_flush(surface.get());
    return surface;
}

// The stride is widened to size_t before multiplying so tall surfaces cannot overflow int; memcpy
// reads the native 32-bit word without assuming alignment, so alpha sits in the top byte as
// Cairo's ARGB32 stores it.
uint32_t pixel(cairo_surface_t* s, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(s) + size_t(cairo_image_surface_get_stride(s)) * size_t(y);
    uint32_t p;
    std::memcpy(&p, row + 4 * x, 4);
    return p;
}

// Mean brightness (premultiplied, so transparent pixels count as dark) and the
// share of fully transparent pixels.
struct Measure {
    // Mean of the red, green and blue averages over all pixels, on the 0 to 255 scale.
    double brightness = 0;
    // Share of pixels with alpha 0, from 0 to 1.
    double transparent = 0;
};
// Both sums are divided by the pixel count at the end. With half the pixels opaque white and half
// fully transparent, brightness is 127.5 and transparent is 0.5.
Measure measure(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    Measure m;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = pixel(s, x, y);
            m.brightness += ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3.0;
            m.transparent += (p >> 24) == 0 ? 1 : 0;
        }
    m.brightness /= double(w) * h;
    m.transparent /= double(w) * h;
    return m;
}

// Stride and height must match before the buffers are compared, padding bytes included; equal
// stride stands in for equal width.
bool sameBytes(cairo_surface_t* a, cairo_surface_t* b) {
    const int h = cairo_image_surface_get_height(a);
    return cairo_image_surface_get_stride(a) == cairo_image_surface_get_stride(b) &&
           h == cairo_image_surface_get_height(b) &&
           std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                       size_t(cairo_image_surface_get_stride(a)) * size_t(h)) == 0;
}

TEST(PictureRecipes, ButtonsLightUpUnderThePointerAndSinkWhenPressed) {
    struct Looks {
        const char* normal;
        const char* over;
        const char* pressed;  // null when the button has no pressed picture
    };
    // Only buttons with a pressed picture get the sinking check; the rest stop after the hover
    // check.
    const Looks buttons[] = {
        {"content/images/menus/DefBtnN.jpg", "content/images/menus/DefBtnO.jpg", nullptr},
        {"content/images/scenegui/HintButtonNormal.jpg", "content/images/scenegui/HintButtonOver.jpg", nullptr},
        {"content/images/minigames/HelpBtnN.jpg", "content/images/minigames/HelpBtnO.jpg", nullptr},
        {"content/images/minigames/OkBigNormal.jpg", "content/images/minigames/OkBigOver.jpg", nullptr},
        {"content/images/menus/options/ButtonOk.jpg", "content/images/menus/options/ButtonOkOver.jpg", nullptr},
        {"content/images/menus/MiniGamesMenu/07_N.jpg", "content/images/menus/MiniGamesMenu/07_O.jpg", nullptr},
        {"content/images/journal/BtnNext.jpg", "content/images/journal/BtnNextOver.jpg", "content/images/journal/BtnNextDown.jpg"},
        {"content/images/menus/profiles/ArrowUp.jpg", "content/images/menus/profiles/ArrowUpOver.jpg",
         "content/images/menus/profiles/ArrowUpPressed.jpg"},
        // A chain piece's third look is the piece picked up, lit rather than sunk.
        {"content/images/minigames/2_2_chainpieces/Piece3.jpg", "content/images/minigames/2_2_chainpieces/Piece3Over.jpg",
         nullptr},
        {"content/images/minigames/4_4_fingerprint/CheckBtn.jpg", "content/images/minigames/4_4_fingerprint/CheckBtnOver.jpg",
         "content/images/minigames/4_4_fingerprint/CheckBtnPressed.jpg"},
        {"content/images/minigames/6_5_doorlock/Cog.jpg", "content/images/minigames/6_5_doorlock/CogOver.jpg", nullptr},
    };
    for (const Looks& b : buttons) {
        SurfacePtr normal = render(b.normal), over = render(b.over);
        ASSERT_TRUE(normal && over) << b.normal;
        const Measure n = measure(normal.get()), o = measure(over.get());
        // Hover must be more than 2 levels brighter than normal; a pressed look must be at least 1
        // level darker than normal.
        EXPECT_GT(o.brightness, n.brightness + 2) << b.over << " does not light up";
        if (!b.pressed) continue;
        SurfacePtr pressed = render(b.pressed);
        ASSERT_TRUE(pressed) << b.pressed;
        EXPECT_LT(measure(pressed.get()).brightness, n.brightness - 1) << b.pressed << " does not sink";
    }
}

TEST(PictureRecipes, FullScreenPicturesAreOpaqueAndControlsHaveTransparentSurroundings) {
    // A hole in a backdrop shows the previous screen; an opaque corner on a button
    // draws a box over the screen behind it.
    for (const std::string& path : pictureRecipes().paths()) {
        const PictureRecipe* recipe = pictureRecipes().find(path);
        // Only recipes exactly 1024 by 768 count as full screen; find is not null-checked because
        // the path comes from the registry's own list.
        if (recipe->width != 1024 || recipe->height != 768) continue;
        SurfacePtr s = render(path);
        EXPECT_EQ(measure(s.get()).transparent, 0.0) << path;
    }
    for (const char* path : {"content/images/scenegui/MenuButtonNormal.jpg", "content/images/minigames/HelpBtnO.jpg",
                             "content/images/menus/MiniGamesMenu/Lock.jpg", "content/images/minigames/1_1_mixing/BottleRed.jpg",
                             "content/images/minigames/6_1_dollstage/TamsinSitting.jpg", "content/images/menus/DefBtnN.jpg"}) {
        SurfacePtr s = render(path);
        ASSERT_TRUE(s) << path;
        // The top-left pixel must have alpha 0, and more than half a percent of the whole picture
        // must be transparent.
        EXPECT_EQ(pixel(s.get(), 0, 0) >> 24, 0u) << path << " has an opaque corner";
        EXPECT_GT(measure(s.get()).transparent, 0.005) << path;
    }
}

TEST(PictureRecipes, StripsAndGridsHaveTheFrameSizesTheGameCutsThemBy) {
    struct Size {
        const char* path;
        int width, height;
    };
    // Widths and heights are frames times frame size: ten 232-pixel cards make a 2320 by 232
    // strip, and the particle sheet is four 128-pixel columns by eight rows.
    const Size sizes[] = {
        {"content/images/minigames/5_2_memory/cardbg_strip.jpg", 10 * 232, 232},
        {"content/images/minigames/1_1_memory/cardbg_over.jpg", 232, 232},
        {"content/images/minigames/2_3_memory/card_strip.jpg", 10 * 112, 112},
        {"content/images/particles/ItemPickup.jpg", 4 * 128, 8 * 128},
        {"content/images/menus/MiniGamesMenu/30_O.jpg", 250, 230},
    };
    for (const Size& s : sizes) {
        const PictureRecipe* recipe = pictureRecipes().find(s.path);
        ASSERT_NE(recipe, nullptr) << s.path;
        EXPECT_EQ(recipe->width, s.width) << s.path;
        EXPECT_EQ(recipe->height, s.height) << s.path;
    }
    // The memory cards' turning strip is the finished puzzle art's to check (PuzzleArtTest).
}

// Tiles are named row x column and pushed row by row, so tile i lands at column i % 4 and row i /
// 4; tile 5 is puzzle32_2x2 at the second column of the second row.
TEST(PictureRecipes, TwelveTilesPutTogetherAreTheWholePicture) {
    const std::string folder = "content/images/minigames/3_2_puzzle/puzzle32_";
    std::vector<SurfacePtr> tiles;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) tiles.push_back(render(folder + std::to_string(r) + "x" + std::to_string(c) + ".jpg"));
    const int tw = cairo_image_surface_get_width(tiles[0].get()), th = cairo_image_surface_get_height(tiles[0].get());
    SurfacePtr whole = makeSurface(4 * tw, 3 * th);
    {
        ContextPtr cr = makeContext(whole.get());
        for (int i = 0; i < 12; ++i) {
            // Only widths are checked; the height of the first tile is assumed for all.
            ASSERT_EQ(cairo_image_surface_get_width(tiles[size_t(i)].get()), tw);
            cairo_set_source_surface(cr.get(), tiles[size_t(i)].get(), (i % 4) * tw, (i / 4) * th);
            cairo_paint(cr.get());
        }
    }
    cairo_surface_flush(whole.get());
    // Seams must continue the picture: neighbouring columns across every cut
    // differ no more than neighbouring columns inside a tile.
    auto columnDifference = [&](int x) {
        double d = 0;
        for (int y = 0; y < 3 * th; ++y) {
            const uint32_t a = pixel(whole.get(), x, y), b = pixel(whole.get(), x + 1, y);
            d += std::abs(int(a & 0xFF) - int(b & 0xFF)) + std::abs(int(a >> 8 & 0xFF) - int(b >> 8 & 0xFF));
        }
        return d;
    };
    // Column cut * tw - 1 is the last column of one tile beside the first of the next. It may
    // differ up to three times as much as a pair ten columns inside the tile, plus 3 per row of
    // slack so flat areas do not fail.
    for (int cut = 1; cut < 4; ++cut)
        EXPECT_LT(columnDifference(cut * tw - 1), 3 * columnDifference(cut * tw - 10) + 3 * th) << "seam " << cut;
}

TEST(PictureRecipes, DrawingIsRepeatableAndDoesNotDependOnTheWorker) {
    const std::vector<std::string> paths = {
        "content/images/minigames/1_3_letter/2x3.jpg", "content/images/minigames/1_3_letter/1x1.jpg",
        "content/images/menus/mainmenu/Anim/BG.jpg", "content/images/minigames/4_2_musicbox/Cyl2Strip.jpg",
        "content/images/minigames/2_5_fingerprint/Print4.jpg", "content/images/intro/Logo.jpg"};
    std::vector<SurfacePtr> first(paths.size()), second(paths.size());
    // This thread renders the same paths from last to first while the main thread goes forward.
    // Each writes only its own vector's slots, and byte-equal results show no order or shared
    // state changes a picture.
    std::thread other([&] {
        for (size_t i = 0; i < paths.size(); ++i) second[paths.size() - 1 - i] = render(paths[paths.size() - 1 - i]);
    });
    for (size_t i = 0; i < paths.size(); ++i) first[i] = render(paths[i]);
    other.join();
    for (size_t i = 0; i < paths.size(); ++i) EXPECT_TRUE(sameBytes(first[i].get(), second[i].get())) << paths[i];
}

// The second add of a path returns false and leaves the first recipe in place (width 2, not 4).
// The path is recorded in duplicates, and an unknown path finds null.
TEST(PictureRecipes, ARepeatedPathKeepsTheFirstRecipeAndIsListed) {
    RecipeRegistry registry;
    EXPECT_TRUE(registry.add("content/images/a.jpg", sprite(2, 2, [](cairo_t*, int, int) {})));
    EXPECT_FALSE(registry.add("content/images/a.jpg", sprite(4, 4, [](cairo_t*, int, int) {})));
    EXPECT_EQ(registry.find("content/images/a.jpg")->width, 2);
    EXPECT_EQ(registry.duplicates(), std::vector<std::string>{"content/images/a.jpg"});
    EXPECT_EQ(registry.find("content/images/b.jpg"), nullptr);
}

}  // namespace
