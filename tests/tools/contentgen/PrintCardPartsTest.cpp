// The four parts of the fingerprint card, put at the places the tile puzzle
// snaps them to, must give back one whole card: no pixel covered twice, none
// missing, and every part with a share of the print.
#include <gtest/gtest.h>
#include <cairo.h>

#include <string>
#include <vector>

#include "tools/contentgen/recipes/puzzles/FinishedPuzzleRecipes.h"

namespace {

struct Place {
    int part, x, y;
};
// The puzzle's places for part1..part4 (the corner of each part's picture).
const Place kPlaces[] = {{3, 173, 229}, {4, 313, 243}, {1, 185, 457}, {2, 318, 428}};
// Where the whole card lies once assembled.
constexpr int kLeft = 185, kTop = 243, kRight = 455, kBottom = 603;

TEST(PrintCardParts, PartsAtTheirPlacesMakeOneWholeCard) {
    RecipeRegistry recipes;
    addFinishedPuzzleRecipes(recipes);
    std::vector<int> cover(1024 * 768, 0);
    for (const Place& place : kPlaces) {
        const std::string path = "content/images/minigames/6_2_fingerprint/part" + std::to_string(place.part) + ".jpg";
        const PictureRecipe* recipe = recipes.find(path);
        ASSERT_NE(recipe, nullptr) << path;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, recipe->width, recipe->height);
        cairo_t* cr = cairo_create(surface);
        recipe->draw(cr, recipe->width, recipe->height);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        int opaque = 0, dark = 0;
        for (int y = 0; y < recipe->height; ++y)
            for (int x = 0; x < recipe->width; ++x) {
                const uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
                const int alpha = int(p >> 24);
                if (alpha == 0) continue;
                EXPECT_EQ(alpha, 255) << path << " at " << x << "," << y << ": cuts are clean";
                ++opaque;
                dark += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 200;
                ++cover[size_t(place.y + y) * 1024 + size_t(place.x + x)];
            }
        cairo_surface_destroy(surface);
        EXPECT_GT(dark, 300) << path << " shows ink of the print";
        EXPECT_GT(opaque, 10000) << path;
    }
    int twice = 0, missing = 0, outside = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const int n = cover[size_t(y) * 1024 + size_t(x)];
            const bool onCard = x >= kLeft && x < kRight && y >= kTop && y < kBottom;
            twice += n > 1;
            missing += onCard && n == 0;
            outside += !onCard && n > 0;
        }
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(outside, 0);
}

}  // namespace
