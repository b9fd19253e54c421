// The fingerprint puzzles' art, checked on drawn pixels: every trait the rules
// tell prints apart by must show, and every picture of the two puzzles has its
// finished recipe.
#include <gtest/gtest.h>
#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/catalogue/manifest/CatalogueManifest.h"
#include "game/minigames/fingercompare/FingerCompareArt.h"
#include "game/minigames/fingercompare/PrintTraits.h"
#include "tools/contentgen/recipes/PictureRecipe.h"
#include "tools/contentgen/recipes/puzzles/FingerprintDrawing.h"

namespace {

constexpr int kW = FingerCompareArt::kPrintWidth;
constexpr int kH = FingerCompareArt::kPrintHeight;

// The alpha of each pixel of one print, drawn as the print strip draws it.
std::vector<int> coverage(const PrintTraits& traits) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_t* cr = cairo_create(surface);
    drawFingerprint(cr, kW / 2.0, kH / 2.0, kH * 0.45, traits, 0x1250u);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::vector<int> alpha;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) alpha.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24);
    cairo_surface_destroy(surface);
    return alpha;
}

// Pixels whose alpha differs by more than a quarter.
int changedPixels(const std::vector<int>& a, const std::vector<int>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += std::abs(a[i] - b[i]) > 64;
    return n;
}

TEST(FingerprintArt, EveryTraitThatTellsTwoPrintsApartShowsPlainly) {
    for (int kind = 0; kind < PrintTraits::kKinds; ++kind) {
        const PrintTraits t = PrintTraits::ofKind(kind);
        SCOPED_TRACE(kind);
        const std::vector<int> drawn = coverage(t);
        EXPECT_EQ(changedPixels(drawn, coverage(t)), 0) << "the same print twice is the same picture";
        // A scar or a fork is a few hundred pixels of the print; a pattern changes most of it.
        EXPECT_GT(changedPixels(drawn, coverage({t.pattern, !t.scar, t.fork})), 250) << "scar";
        EXPECT_GT(changedPixels(drawn, coverage({t.pattern, t.scar, !t.fork})), 150) << "fork";
        EXPECT_GT(changedPixels(drawn, coverage({(t.pattern + 1) % PrintTraits::kPatterns, t.scar, t.fork})), 2500)
            << "pattern";
    }
}

TEST(FingerprintArt, EveryPictureOfBothPuzzlesHasItsFinishedRecipe) {
    int covered = 0;
    for (size_t c = 0; c < kCatalogueCount; ++c)
        for (const CatalogueEntry& entry : allCatalogues()[c]) {
            const std::string id = entry.id;
            if (id.rfind("MG_FINCMP_", 0) != 0 && id.rfind("MG_FINORD_", 0) != 0) continue;
            const PictureRecipe* recipe = pictureRecipes().find(entry.path);
            ASSERT_NE(recipe, nullptr) << id;
            ++covered;
        }
    EXPECT_EQ(covered, 10);
    const PictureRecipe* strip = pictureRecipes().find("content/images/minigames/1_2_finger_compare/PrintStrip.jpg");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->width, kW * PrintTraits::kKinds) << "one frame per kind of print";
    const PictureRecipe* cards = pictureRecipes().find("content/images/minigames/1_2_finger_compare/CardStrip.jpg");
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->width, FingerCompareArt::kCardWidth * FingerCompareArt::kSuspects);
}

}  // namespace
