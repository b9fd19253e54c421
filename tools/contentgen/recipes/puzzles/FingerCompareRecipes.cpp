// The print comparison: the desk with the lifted print's card and the round
// marks' plate, every kind of print in one strip, the record cards of the six
// people on file and the candle glow of a card under the pointer.
#include <string>

#include "game/minigames/fingercompare/FingerCompareArt.h"
#include "game/minigames/fingercompare/PrintTraits.h"
#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/recipes/puzzles/FingerprintDrawing.h"
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

namespace pal = palette;
using namespace puzzlepaint;
using namespace FingerCompareArt;

namespace {

const std::string kFolder = "content/images/minigames/1_2_finger_compare/";
// Every kind is the same finger with its traits changed, so only the traits tell them apart.
constexpr uint32_t kPrintSeed = 0x1250u;
// Where the game draws the lifted print and the card (MgFingerCompare).
constexpr double kLiftedX = 195, kLiftedY = 300;
constexpr double kCardX = 590, kCardY = 150;

const char* const kNames[kSuspects] = {"Silas Penhallow", "Tobias Marl", "Nell Harrow",
                                       "Ketty Mower",     "Jem Colley",  "Abel Fisk"};

void paintPrint(cairo_t* cr, double x, double y, int kind) {
    drawFingerprint(cr, x + kPrintWidth / 2.0, y + kPrintHeight / 2.0, kPrintHeight * 0.45, PrintTraits::ofKind(kind),
                    kPrintSeed);
}

void paintBackground(cairo_t* cr, int w, int h) {
    paintGround(cr, Ground::DeskWood, 0x1221u, w, h);
    paintVignette(cr, w, h, 0.55);
    paintCandleLight(cr, 300, 360, 420, 0.35);
    drawLettering(cr, "Whose print is it?", 512, 62, 40, pal::kBrassLight, pal::kBrass);

    // The plate of the round marks.
    paintDropShadow(cr, 444, 80, 136, 44, 6, 6, 0, 3, 0.5);
    roundedRectPath(cr, 444, 80, 136, 44, 6);
    SurfacePtr brass = makeBrass(136, 44, 0x1223u);
    useMaterial(cr, brass.get(), 444, 80);
    cairo_fill(cr);
    strokeBrassRim(cr, 444, 80, 136, 44, 6, 2, 0.8);

    // The lifter card: pale gel on a dark backing, with its label.
    const double lx = kLiftedX - 45, ly = kLiftedY - 90, lw = kPrintWidth + 90, lh = kPrintHeight + 150;
    paintDropShadow(cr, lx, ly, lw, lh, 8, 10, 3, 6, 0.6);
    roundedRectPath(cr, lx, ly, lw, lh, 8);
    setSourceRgb(cr, pal::kInkSoft);
    cairo_fill(cr);
    SurfacePtr gel = makePaper(int(kPrintWidth + 40), int(kPrintHeight + 40), 0x1224u, rgbHex(0xe9e4d6));
    roundedRectPath(cr, kLiftedX - 20, kLiftedY - 20, kPrintWidth + 40, kPrintHeight + 40, 5);
    useMaterial(cr, gel.get(), kLiftedX - 20, kLiftedY - 20);
    cairo_fill(cr);
    paintTextCentred(cr, kPrintBoldFace, 22, "LIFTED", lx + lw / 2, ly + 42, pal::kBrassLight);
    paintTextCentred(cr, kHandFace, 22, "from the ledger key", lx + lw / 2, ly + 66, pal::kPaper);
    paintTextCentred(cr, kHandFace, 20, "Pier Four, Tuesday", lx + lw / 2, kLiftedY + kPrintHeight + 48, pal::kPaper);
    paintObjectOnSurface(cr, "magnifying_glass", 250, 600, 120, -25);

    // The card well on the right and the slip under it for the page count.
    paintInnerShadow(cr, kCardX - 14, kCardY - 14, kCardWidth + 28, kCardHeight + 28, 10, 16, 0.7);
    const double sx = kCardX + kCardWidth / 2.0 - 60;
    paintDropShadow(cr, sx, 640, 120, 42, 3, 4, 1, 2, 0.5);
    drawPaperPanel(cr, sx, 640, 120, 42, 0x1225u);
}

void paintCard(cairo_t* cr, double x, int suspect) {
    const double w = kCardWidth, h = kCardHeight;
    SurfacePtr paper = makePaper(int(w), int(h), 0x1240u + uint32_t(suspect), rgbHex(0xf3e8cf));
    roundedRectPath(cr, x + 2, 2, w - 4, h - 4, 6);
    useMaterial(cr, paper.get(), x, 0);
    cairo_fill(cr);
    roundedRectPath(cr, x + 9.5, 9.5, w - 19, h - 19, 4);
    setSourceRgb(cr, pal::kSlateBlue, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    paintTextCentred(cr, kPrintBoldFace, 17, "HARBOUR POLICE", x + w / 2, 38, pal::kSlateBlue);
    paintTextCentred(cr, kPrintFace, 14, "Record of prints", x + w / 2, 56, pal::kSlateBlue);
    paintText(cr, kPrintFace, 14, "Name", x + 22, 88, pal::kSlateBlue);
    paintText(cr, kHandFace, 24, kNames[suspect], x + 70, 90, pal::kInk);
    cairo_move_to(cr, x + 66, 95.5);
    cairo_line_to(cr, x + w - 22, 95.5);
    setSourceRgb(cr, pal::kSlateBlue, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    paintText(cr, kPrintFace, 14, ("No. " + std::to_string(1041 + suspect * 7)).c_str(), x + 22, 114, pal::kSlateBlue);
    paintText(cr, kPrintFace, 14, "Right forefinger", x + 150, 114, pal::kSlateBlue);
    // The box the print is rolled into.
    cairo_rectangle(cr, x + kCardPrintX - 4.5, kCardPrintY - 4.5, kPrintWidth + 9, kPrintHeight + 9);
    setSourceRgb(cr, pal::kSlateBlue, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    paintText(cr, kHandFace, 16, "Taken at the station", x + 22, h - 30, pal::kSepia);
}

void paintCardGlow(cairo_t* cr, int w, int h) {
    paintGlow(cr, 4, 4, w - 8, h - 8, 8, 10, pal::kCandleGlow, 0.95);
    // Only the rim shines: the card itself must stay readable beneath.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    roundedRectPath(cr, 12, 12, w - 24, h - 24, 4);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    roundedRectPath(cr, 5, 5, w - 10, h - 10, 6);
    setSourceRgb(cr, pal::kBrassLight, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

void addFingerCompareRecipes(RecipeRegistry& registry) {
    registry.add(kFolder + "Bg.jpg", PictureRecipe{1024, 768, paintBackground});
    registry.add(kFolder + "PrintStrip.jpg",
                 PictureRecipe{kPrintWidth * PrintTraits::kKinds, kPrintHeight, [](cairo_t* cr, int, int) {
                                   for (int k = 0; k < PrintTraits::kKinds; ++k) paintPrint(cr, k * kPrintWidth, 0, k);
                               }});
    registry.add(kFolder + "CardStrip.jpg", PictureRecipe{kCardWidth * kSuspects, kCardHeight, [](cairo_t* cr, int, int) {
                                                              for (int s = 0; s < kSuspects; ++s) paintCard(cr, s * kCardWidth, s);
                                                          }});
    registry.add(kFolder + "CardOver.jpg", PictureRecipe{kCardWidth, kCardHeight, paintCardGlow});
}
