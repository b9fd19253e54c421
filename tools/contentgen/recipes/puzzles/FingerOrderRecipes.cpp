// The finger-order puzzle: the board under the hand's record card, and the five
// print tiles of the glass, each stamped with its letter.
#include <string>

#include "game/minigames/fingerorder/FingerOrderArt.h"
#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/recipes/puzzles/FingerprintDrawing.h"
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

namespace pal = palette;
using namespace puzzlepaint;
using namespace FingerOrderArt;

namespace {

const std::string kFolder = "content/images/minigames/1_2_fingerprint/";
// Index f is the same finger in kFingerPrints, kWord and the tile file Print(f+1), so Print1 is
// the thumb.
const char* const kFingerNames[kFingers] = {"Thumb", "Forefinger", "Middle", "Ring", "Little"};
// The board's places as the game lays them out (MgFingerOrder).
constexpr double kBoardLeft = 241, kBoardTop = 276, kStepX = 186, kStepY = 244, kPlaceW = 170, kPlaceH = 236;
// Tiles lie kTileInsetY below a place's top, so a place's name sits 28 pixels under where its tile
// ends.
constexpr double kTileInsetX = 10, kTileInsetY = 8;

// The record card and a tile both use this seed for the same finger, so the two prints match;
// finger 2 gives 0x1292.
uint32_t fingerSeed(int finger) { return 0x1290u + uint32_t(finger); }

void paintRecordCard(cairo_t* cr) {
    const double x = 112, y = 70, w = 800, h = 194;
    paintDropShadow(cr, x, y, w, h, 5, 8, 2, 5, 0.55);
    SurfacePtr paper = makePaper(int(w), int(h), 0x1281u, rgbHex(0xf3e8cf));
    roundedRectPath(cr, x, y, w, h, 5);
    useMaterial(cr, paper.get(), x, y);
    cairo_fill(cr);
    roundedRectPath(cr, x + 7.5, y + 7.5, w - 15, h - 15, 3);
    setSourceRgb(cr, pal::kSlateBlue, 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    paintText(cr, kPrintBoldFace, 17, "HARBOUR POLICE", x + 22, y + 32, pal::kSlateBlue);
    paintText(cr, kPrintFace, 15, "Right hand, as taken from the glass", x + 22, y + 52, pal::kSlateBlue);
    const double boxW = 118, boxH = 104, gap = 32, boxY = y + 58;
    // Centres the row of boxes in the card: with five fingers the row is 5*118 + 4*32 = 718 wide,
    // so it starts (800 - 718) / 2 = 41 in, at x = 153.
    const double firstX = x + (w - (kFingers * boxW + (kFingers - 1) * gap)) / 2;
    for (int f = 0; f < kFingers; ++f) {
        const double bx = firstX + f * (boxW + gap);
        cairo_rectangle(cr, bx + 0.5, boxY + 0.5, boxW, boxH);
        setSourceRgb(cr, pal::kSlateBlue, 0.8);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        drawFingerprint(cr, bx + boxW / 2, boxY + boxH / 2, boxH * 0.43, kFingerPrints[f], fingerSeed(f));
        paintTextCentred(cr, kPrintFace, 15, kFingerNames[f], bx + boxW / 2, boxY + boxH + 18, pal::kInk);
    }
}

void paintBoard(cairo_t* cr) {
    // Six places in three columns and two rows: place 4 has column 1 and row 1, so it lies at
    // (427, 520).
    for (int place = 0; place < 6; ++place) {
        const double px = kBoardLeft + place % 3 * kStepX, py = kBoardTop + place / 3 * kStepY;
        paintInnerShadow(cr, px, py, kPlaceW, kPlaceH, 6, 12, 0.8);
        roundedRectPath(cr, px + 0.5, py + 0.5, kPlaceW - 1, kPlaceH - 1, 6);
        setSourceRgb(cr, pal::kBrass, 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Places past the last finger get an empty label.
        const char* name = place < kFingers ? kFingerNames[place] : "";
        paintTextCentred(cr, kPrintBoldFace, 19, name, px + kPlaceW / 2, py + kTileInsetY + kTileHeight + 28,
                         pal::kBrassLight);
    }
}

// Each step paints over the ones before it, so the card and board sit on top of the cloth and the
// light.
void paintBackground(cairo_t* cr, int w, int h) {
    paintGround(cr, Ground::SlateCloth, 0x1201u, w, h);
    paintVignette(cr, w, h, 0.5);
    paintCandleLight(cr, 512, 300, 520, 0.25);
    paintRecordCard(cr);
    paintBoard(cr);
}

void paintTile(cairo_t* cr, int finger, int w, int h) {
    // Each finger gets its own paper seed, so no two tiles show the same grain.
    SurfacePtr paper = makePaper(w, h, 0x12A0u + uint32_t(finger), rgbHex(0xeee4cc));
    roundedRectPath(cr, 1, 1, w - 2, h - 2, 5);
    useMaterial(cr, paper.get(), 0, 0);
    cairo_fill(cr);
    roundedRectPath(cr, 1.5, 1.5, w - 3, h - 3, 5);
    setSourceRgb(cr, pal::kSepia, 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The print sits 10 pixels below centre, leaving the top right corner free for the stamp.
    drawFingerprint(cr, w / 2.0, h / 2.0 + 10, h * 0.36, kFingerPrints[finger], fingerSeed(finger));
    // The stamp: a ring and the letter in oxblood, a little faded.
    const double sx = w - 32, sy = 30;
    // 6.2832 is a full turn in radians, so this draws a whole ring.
    cairo_arc(cr, sx, sy, 21, 0, 6.2832);
    setSourceRgb(cr, pal::kOxblood, 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A one-letter, nul-terminated string taken from kWord, so kWord must hold at least kFingers
    // letters.
    const char letter[2] = {kWord[finger], 0};
    paintTextCentred(cr, kCapitalsFace, 28, letter, sx, sy + 10, pal::kOxblood, 0.9);
}

}  // namespace

void addFingerOrderRecipes(RecipeRegistry& registry) {
    registry.add(kFolder + "Bg.jpg", PictureRecipe{1024, 768, paintBackground});
    for (int f = 0; f < kFingers; ++f)
        registry.add(kFolder + "Print" + std::to_string(f + 1) + ".jpg",
                     PictureRecipe{kTileWidth, kTileHeight, [f](cairo_t* cr, int w, int h) { paintTile(cr, f, w, h); }});
}
