// The finished art of the memory, potion and tile puzzles, checked on the
// drawn pixels before anything is encoded.
#include <gtest/gtest.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "game/catalogue/manifest/CatalogueManifest.h"
#include "tools/contentgen/recipes/puzzles/FinishedPuzzleRecipes.h"
#include "tools/contentgen/recipes/puzzles/TilePictures.h"

namespace {

// Pixels is a copied snapshot of a cairo ARGB32 image with the stride padding dropped, so there
// are exactly width × height words and callers must keep x in [0, width) and y in [0, height).
struct Pixels {
    int width = 0;
    int height = 0;
    // Each word holds alpha in bits 24–31, then red, green and blue down to bits 0–7, as cairo's
    // ARGB32 stores them in native order.
    std::vector<uint32_t> argb;  // premultiplied, row by row

    // Rows are packed end to end, so in a 232-wide image the point (3, 2) is word 2 × 232 + 3 =
    // 467.
    uint32_t at(int x, int y) const { return argb[size_t(y) * size_t(width) + size_t(x)]; }
};

// Copies a surface's pixels into a Pixels. The flush comes first so that any drawing cairo still
// holds reaches the memory read below.
Pixels capture(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Pixels p;
    p.width = cairo_image_surface_get_width(surface);
    p.height = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < p.height; ++y) {
        // The stride is in bytes and may be wider than width × 4, so each row's start is found by
        // byte offset and only its first width words are kept.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        p.argb.insert(p.argb.end(), row, row + p.width);
    }
    return p;
}

// Draws onto a fresh transparent surface of the given size and returns a copy of the result. Both
// the context and the surface are freed here, so the Pixels outlives them.
template <typename Draw>
Pixels paint(int width, int height, Draw draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    // Non-fatal, so a drawing error is reported but the pixels are still captured. The status is
    // read before the context is destroyed.
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    Pixels p = capture(surface);
    cairo_surface_destroy(surface);
    return p;
}

// The registry is built once, on first use, by a function-local static. It holds only what
// addFinishedPuzzleRecipes adds, unlike pictureRecipes(), which is queried below.
const RecipeRegistry& finishedRecipes() {
    static const RecipeRegistry registry = [] {
        RecipeRegistry r;
        addFinishedPuzzleRecipes(r);
        return r;
    }();
    return registry;
}

// Draws a finished recipe at its own size. An unknown path records a failure and returns an empty
// Pixels (0 × 0, no words), which the callers' size and emptiness checks then catch.
Pixels paintRecipe(const std::string& path) {
    const PictureRecipe* recipe = finishedRecipes().find(path);
    if (recipe == nullptr) {
        ADD_FAILURE() << "no recipe for " << path;
        return {};
    }
    return paint(recipe->width, recipe->height, [&](cairo_t* cr) { recipe->draw(cr, recipe->width, recipe->height); });
}

// Mean difference per channel (0-255) of two same-sized areas.
double meanDifference(const Pixels& a, int ax, const Pixels& b, int bx, int width, int height) {
    // Every one of the four bytes counts, alpha included, and both areas start at row 0. Only x is
    // offset, by ax and bx.
    double sum = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = a.at(ax + x, y), q = b.at(bx + x, y);
            for (int shift = 0; shift < 32; shift += 8)
                sum += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
        }
    // Divides by four bytes per pixel times the area. For example, 0xFF000000 against 0xFF0A0A0A
    // differs by 0 + 10 + 10 + 10 = 30, giving 30 / 4 = 7.5.
    return sum / (4.0 * width * height);
}

// rfind starting at position 0 can only match at the very start, so "MG_MEMORY_1" starts with
// "MG_MEM" but "X_MG_MEM" does not.
bool startsWith(const char* text, const char* prefix) { return std::string(text).rfind(prefix, 0) == 0; }

}  // namespace

// Collects every texture path from all catalogues. Each texture whose id begins with one of the
// four family prefixes must have a finished recipe.
TEST(PuzzleArt, EveryTextureOfTheMemoryPotionAndTilePuzzlesHasAFinishedRecipe) {
    const char* const families[] = {"MG_MEM", "MG_MIX", "MG_LETPUZ", "MG_VOSKPUZ"};
    std::set<std::string> cataloguePaths;
    int covered = 0;
    for (size_t c = 0; c < kCatalogueCount; ++c)
        for (const CatalogueEntry& entry : allCatalogues()[c]) {
            if (entry.kind != ResourceKind::Texture) continue;
            cataloguePaths.insert(entry.path);
            for (const char* family : families) {
                if (!startsWith(entry.id, family)) continue;
                EXPECT_NE(finishedRecipes().find(entry.path), nullptr) << entry.id << " " << entry.path;
                ++covered;
            }
        }
    // The floor of 90 guards against the prefixes silently matching fewer textures than the
    // puzzles use.
    EXPECT_GE(covered, 90);
    EXPECT_TRUE(finishedRecipes().duplicates().empty());
    // A misspelt path would be drawn and never loaded.
    for (const std::string& path : finishedRecipes().paths()) EXPECT_TRUE(cataloguePaths.count(path)) << path;
    // The generator's own registry must pick these over any plainer recipe.
    for (const char* path :
         {"content/images/minigames/1_1_mixing/Target.jpg", "content/images/minigames/5_4_letter/2x2.jpg"}) {
        // pictureRecipes() is the generator's full registry. Byte-identical output shows it
        // resolves these paths to the finished drawing.
        const PictureRecipe* used = pictureRecipes().find(path);
        ASSERT_NE(used, nullptr) << path;
        const Pixels drawn =
            paint(used->width, used->height, [&](cairo_t* cr) { used->draw(cr, used->width, used->height); });
        // Vector equality also fails when the two sizes differ.
        EXPECT_TRUE(drawn.argb == paintRecipe(path).argb) << path;
    }
}

// Each piece, numbered from row 1 and column 1, must equal the whole picture at ((column − 1) ×
// kPieceWidth, (row − 1) × kPieceHeight). For example, piece (2, 3) starts at (2 × kPieceWidth,
// kPieceHeight).
TEST(PuzzleArt, PiecesOfEachTilePictureFitBackIntoTheWholePicture) {
    using namespace tilegrid;
    for (const TilePicture& picture : tilePictures()) {
        SCOPED_TRACE(picture.folder);
        const Pixels whole = paint(kPictureWidth, kPictureHeight, [&](cairo_t* cr) { picture.paint(cr); });
        int widthOfFirstRow = 0, heightOfFirstColumn = 0;
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kColumns; ++column) {
                const std::string path = tilePiecePath(picture, row, column);
                const PictureRecipe* recipe = finishedRecipes().find(path);
                ASSERT_NE(recipe, nullptr) << path;
                // The recipe sizes of the first row must add up to the picture's width, and those
                // of the first column to its height, so the grid has neither gaps nor overlaps
                // along those edges.
                if (row == 1) widthOfFirstRow += recipe->width;
                if (column == 1) heightOfFirstColumn += recipe->height;
                const Pixels piece = paintRecipe(path);
                ASSERT_EQ(piece.width, kPieceWidth) << path;
                ASSERT_EQ(piece.height, kPieceHeight) << path;
                int mismatches = 0, opaque = 0;
                for (int y = 0; y < kPieceHeight; ++y)
                    for (int x = 0; x < kPieceWidth; ++x) {
                        const uint32_t p = piece.at(x, y);
                        // An exact match of the premultiplied words, alpha included.
                        mismatches += p != whole.at((column - 1) * kPieceWidth + x, (row - 1) * kPieceHeight + y);
                        opaque += (p >> 24) == 0xFF;
                    }
                EXPECT_EQ(mismatches, 0) << path;
                // Torn edges take a little from the outer pieces, never most of one.
                EXPECT_GT(opaque, kPieceWidth * kPieceHeight * 8 / 10) << path;
            }
        EXPECT_EQ(widthOfFirstRow, kPictureWidth);
        EXPECT_EQ(heightOfFirstColumn, kPictureHeight);
    }
}

// card_strip holds ten 112-pixel pictures side by side, and cardbg_strip holds ten 232-pixel
// frames. Only frames 0 and 9, and the hover picture, are compared.
TEST(PuzzleArt, MemoryStripsHoldTenFramesAndTenDistinctPictures) {
    constexpr int kFrames = 10, kFrameSide = 232, kPictureSide = 112;
    for (const char* folder : {"5_2_memory", "2_3_memory", "1_1_memory"}) {
        SCOPED_TRACE(folder);
        const std::string base = std::string("content/images/minigames/") + folder + "/";
        const Pixels faces = paintRecipe(base + "card_strip.jpg");
        ASSERT_EQ(faces.width, kFrames * kPictureSide);
        ASSERT_EQ(faces.height, kPictureSide);
        // Checks all 10 × 9 / 2 = 45 pairs of pictures, each of which must differ by more than 6
        // per byte on average.
        for (int a = 0; a < kFrames; ++a)
            for (int b = a + 1; b < kFrames; ++b)
                EXPECT_GT(meanDifference(faces, a * kPictureSide, faces, b * kPictureSide, kPictureSide, kPictureSide),
                          6.0)
                    << "pictures " << a << " and " << b << " look alike";
        const Pixels backs = paintRecipe(base + "cardbg_strip.jpg");
        ASSERT_EQ(backs.width, kFrames * kFrameSide);
        ASSERT_EQ(backs.height, kFrameSide);
        // The flat back and the open face must differ, and so must the hover look from the back.
        EXPECT_GT(meanDifference(backs, 0, backs, 9 * kFrameSide, kFrameSide, kFrameSide), 20.0);
        const Pixels hover = paintRecipe(base + "cardbg_over.jpg");
        ASSERT_EQ(hover.width, kFrameSide);
        EXPECT_GT(meanDifference(hover, 0, backs, 0, kFrameSide, kFrameSide), 3.0);
    }
    // Each set shows its own pictures.
    const Pixels first = paintRecipe("content/images/minigames/5_2_memory/card_strip.jpg");
    const Pixels second = paintRecipe("content/images/minigames/2_3_memory/card_strip.jpg");
    EXPECT_GT(meanDifference(first, 0, second, 0, first.width, first.height), 6.0);
}

TEST(PuzzleArt, TintedFlaskAndSampleGlassAreWhiteWhereTheColoursAreCompared) {
    // The game multiplies these by the mixture and the target colour; anything
    // but white at the centre would make a correct mixture look wrong.
    const struct {
        const char* path;
        int x, y;
    } centres[] = {
        {"content/images/minigames/1_1_mixing/Playground.jpg", 85, 122},
        {"content/images/minigames/1_1_mixing/Target.jpg", 55, 55},
    };
    for (const auto& c : centres) {
        const Pixels p = paintRecipe(c.path);
        // Guards against an empty Pixels from an unknown path before at() reads from it. Only x is
        // checked.
        ASSERT_GT(p.width, c.x) << c.path;
        const uint32_t centre = p.at(c.x, c.y);
        EXPECT_EQ(centre >> 24, 0xFFu) << c.path;
        // Shifts 0, 8 and 16 give blue, green and red. With alpha at 255, premultiplied bytes
        // equal the plain colour.
        for (int shift = 0; shift < 24; shift += 8) EXPECT_GE(int((centre >> shift) & 0xFF), 250) << c.path;
    }
}

// Checks that drawing is deterministic. The emptiness check keeps two empty results from a missing
// recipe from passing as equal.
TEST(PuzzleArt, DrawingTwiceGivesTheSameBytes) {
    const char* const paths[] = {
        "content/images/minigames/1_1_mixing/Main.jpg",
        "content/images/minigames/1_1_mixing/BottleGreenOver.jpg",
        "content/images/minigames/1_1_mixing/Tube3Active.jpg",
        "content/images/minigames/6_4_mixing_diff/JarOver.jpg",
        "content/images/minigames/6_4_mixing_diff/Petals.jpg",
        "content/images/minigames/1_1_memory/cardbg_strip.jpg",
        "content/images/minigames/2_3_memory/card_strip.jpg",
        "content/images/minigames/3_2_puzzle/puzzle32_2x3.jpg",
    };
    for (const char* path : paths) {
        const Pixels first = paintRecipe(path);
        const Pixels second = paintRecipe(path);
        EXPECT_FALSE(first.argb.empty()) << path;
        EXPECT_TRUE(first.argb == second.argb) << path;
    }
}

namespace {

// Inclusive bounds. The defaults let the first pixel's min and max take over, and right < left
// marks an empty box.
struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive; empty when right < left

    // Touching boxes overlap: columns 0–9 and 9–12 share column 9, while 0–9 and 10–12 do not. An
    // empty box overlaps nothing of ordinary size, since its left of 1 << 20 exceeds any right.
    bool overlaps(const Box& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

// Where a picture placed at (x, y) on the screen is more than half opaque.
Box opaqueBox(const Pixels& p, int x, int y) {
    // The threshold is alpha strictly above 128. Each pixel position is shifted by the placement,
    // giving screen coordinates.
    Box b;
    for (int py = 0; py < p.height; ++py)
        for (int px = 0; px < p.width; ++px)
            if ((p.at(px, py) >> 24) > 128) {
                b.left = std::min(b.left, x + px);
                b.right = std::max(b.right, x + px);
                b.top = std::min(b.top, y + py);
                b.bottom = std::max(b.bottom, y + py);
            }
    return b;
}

// Weights red, green and blue by 0.3, 0.59 and 0.11 and scales to 0–1, so 0xFF808080 gives 128 /
// 255 ≈ 0.50. The bytes are premultiplied, so a half-transparent pixel reads darker.
double luminance(uint32_t argb) {
    return (0.3 * ((argb >> 16) & 0xFF) + 0.59 * ((argb >> 8) & 0xFF) + 0.11 * (argb & 0xFF)) / 255.0;
}

}  // namespace

TEST(PuzzleArt, EachTubeRunsIntoTheNeckOfTheFlaskWhereTheGamePlacesThem) {
    // The flask is placed at (235, 231); its neck is 38 pixels wide from x = 66.
    constexpr int kNeckLeft = 235 + 66, kNeckRight = 235 + 104, kNeckTop = 231, kBodyTop = 231 + 60;
    const struct {
        const char* file;
        int x, y;
    } tubes[] = {{"Tube1", 247, 77}, {"Tube2", 280, 54}, {"Tube3", 280, 48}};
    for (const auto& tube : tubes) {
        // Covers both the plain and the "Active" look, for example Tube1.jpg and Tube1Active.jpg.
        for (const char* look : {"", "Active"}) {
            const std::string path = std::string("content/images/minigames/1_1_mixing/") + tube.file + look + ".jpg";
            const Pixels p = paintRecipe(path);
            const Box box = opaqueBox(p, tube.x, tube.y);
            // An empty box means no pixel is over half opaque, and the ASSERT ends the test.
            ASSERT_GE(box.right, box.left) << path;
            EXPECT_GE(box.bottom, kNeckTop) << path << " stops above the flask";
            EXPECT_LE(box.bottom, kBodyTop) << path << " runs past the neck";
            // Centre of the tube's lowest opaque row.
            int first = -1, last = -1;
            // Scans the box's bottom row in the picture's own coordinates. For example, if the
            // first and last opaque columns are 10 and 30 and tube.x is 280, the centre is 300,
            // one left of the neck.
            for (int x = 0; x < p.width; ++x)
                if ((p.at(x, box.bottom - tube.y) >> 24) > 128) {
                    if (first < 0) first = x;
                    last = x;
                }
            const int centre = tube.x + (first + last) / 2;
            EXPECT_GE(centre, kNeckLeft) << path;
            EXPECT_LE(centre, kNeckRight) << path;
        }
    }
}

// Each placed picture's opaque box must lie within the 1024 × 768 screen and overlap none of the
// boxes before it, so every pair is checked.
TEST(PuzzleArt, BottlesAndJarStandApartAndOnTheScreen) {
    const struct {
        const char* path;
        int x, y;
    } placed[] = {
        {"content/images/minigames/1_1_mixing/BottleRed.jpg", 475, 490},
        {"content/images/minigames/1_1_mixing/BottleGreen.jpg", 662, 474},
        {"content/images/minigames/1_1_mixing/BottleBlue.jpg", 820, 453},
        {"content/images/minigames/6_4_mixing_diff/JarOpen.jpg", 62, 601},
    };
    std::vector<Box> boxes;
    for (const auto& item : placed) {
        const Box box = opaqueBox(paintRecipe(item.path), item.x, item.y);
        ASSERT_GE(box.right, box.left) << item.path;
        EXPECT_GE(box.left, 0) << item.path;
        EXPECT_LT(box.right, 1024) << item.path;
        EXPECT_LT(box.bottom, 768) << item.path;
        for (const Box& other : boxes) EXPECT_FALSE(box.overlaps(other)) << item.path;
        boxes.push_back(box);
    }
}

TEST(PuzzleArt, PoemAreaOfTheBookIsPlainLightPaper) {
    // The poem is black text in (12, 114) - (205, 487) of the screen; the book sits at (0, 100).
    const Pixels book = paintRecipe("content/images/minigames/1_1_mixing/Book.jpg");
    // A height of 400 keeps rows up to 386 in range. Rows 14–386 are screen rows 114–486 with the
    // book's 100 taken off.
    ASSERT_EQ(book.height, 400);
    double darkest = 1.0;
    int holes = 0;
    for (int y = 14; y < 387; ++y)
        for (int x = 12; x < 186; ++x) {
            const uint32_t p = book.at(x, y);
            // Any pixel short of full opacity counts as a hole.
            holes += (p >> 24) != 0xFF;
            darkest = std::min(darkest, luminance(p));
        }
    EXPECT_EQ(holes, 0);
    EXPECT_GT(darkest, 0.45) << "something dark would sit among the poem's words";
}

TEST(PuzzleArt, CardPicturesAndBackdropsHaveNoSeeThroughHoles) {
    const char* const opaque[] = {
        "content/images/minigames/5_2_memory/card_strip.jpg",
        "content/images/minigames/2_3_memory/card_strip.jpg",
        "content/images/minigames/1_1_memory/card_strip.jpg",
        "content/images/minigames/BG2.jpg",
        "content/images/minigames/6_4_mixing_diff/mixing_v3_bg.jpg",
    };
    for (const char* path : opaque) {
        const Pixels p = paintRecipe(path);
        // Without this, an unknown path would give no words and so pass with zero holes.
        ASSERT_FALSE(p.argb.empty()) << path;
        int holes = 0;
        for (uint32_t argb : p.argb) holes += (argb >> 24) != 0xFF;
        EXPECT_EQ(holes, 0) << path;
    }
}

TEST(PuzzleArt, OpeningCardWindowFollowsThePictureTheGameScales) {
    // While a card turns up the game draws its picture squashed to (frame - 3) / 6
    // about row 84 of the frame, into the window at rows 60-172; the painted
    // window (2 pixels of frame around it) must squash the same way or the
    // picture would hang off the card.
    constexpr int kFrameSide = 232, kWindowCentreX = 97;
    const Pixels backs = paintRecipe("content/images/minigames/1_1_memory/cardbg_strip.jpg");
    ASSERT_EQ(backs.width, 10 * kFrameSide);
    for (int frame = 6; frame <= 9; ++frame) {
        // Frame 6 gives 0.5 and frame 9 gives 1.0, so the expected run is rows 71–129 in frame 6
        // and rows 58–174 in frame 9, each within 2.
        const double scale = (frame - 3) / 6.0;
        // The longest run of the window's dark frame down the window's centre column.
        int bestTop = -1, bestLength = 0, runTop = -1;
        // Going one past the last row, which counts as not dark, closes a run that reaches the
        // bottom so it is still measured.
        for (int y = 0; y <= kFrameSide; ++y) {
            // Dark means luminance below 0.5 and full opacity, down column 97 of this frame.
            const bool dark = y < kFrameSide && luminance(backs.at(frame * kFrameSide + kWindowCentreX, y)) < 0.5 &&
                              (backs.at(frame * kFrameSide + kWindowCentreX, y) >> 24) == 0xFF;
            if (dark && runTop < 0) runTop = y;
            if (!dark && runTop >= 0) {
                // The strict comparison keeps the earliest of several equally long runs.
                if (y - runTop > bestLength) {
                    bestTop = runTop;
                    bestLength = y - runTop;
                }
                runTop = -1;
            }
        }
        SCOPED_TRACE(frame);
        EXPECT_NEAR(bestTop, 84 + (58 - 84) * scale, 2.0);
        // bestTop + bestLength is one past the run's last dark row.
        EXPECT_NEAR(bestTop + bestLength, 84 + (174 - 84) * scale, 2.0);
    }
}
