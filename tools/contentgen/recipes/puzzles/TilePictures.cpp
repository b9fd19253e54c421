// The tile puzzles' pictures: two letters in a hand, a printed notice and a
// portrait print, each cut into twelve pieces. Outer edges are torn or
// mounted and the writing runs across the cuts, so a player can tell where
// each piece belongs.
#include "tools/contentgen/recipes/puzzles/TilePictures.h"

#include <cmath>
#include <iterator>
#include <mutex>
#include <string>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/recipes/Motifs.h"
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

namespace pal = palette;
using namespace puzzlepaint;
using namespace tilegrid;

namespace {

// A sheet with torn edges a few pixels inside the picture, from a fixed seed.
void tornSheetPath(cairo_t* cr, uint32_t seed) {
    const ValueNoise noise(seed);
    constexpr double kInset = 9, kStep = 5;
    auto jag = [&](int i, int side) {
        return (noise.at(i * 0.35, side * 7.0) - 0.5) * 10 + (noise.hash(i, side) - 0.5) * 3;
    };
    const double w = kPictureWidth, h = kPictureHeight;
    int i = 0;
    cairo_move_to(cr, kInset, kInset);
    for (double x = kInset; x < w - kInset; x += kStep) cairo_line_to(cr, x, kInset + jag(i++, 0));
    for (double y = kInset; y < h - kInset; y += kStep) cairo_line_to(cr, w - kInset + jag(i++, 1), y);
    for (double x = w - kInset; x > kInset; x -= kStep) cairo_line_to(cr, x, h - kInset + jag(i++, 2));
    for (double y = h - kInset; y > kInset; y -= kStep) cairo_line_to(cr, kInset + jag(i++, 3), y);
    cairo_close_path(cr);
}

// Paper on a torn sheet, browned at the edges, with the creases of its folds.
void paintTornPaper(cairo_t* cr, Rgb base, uint32_t seed) {
    SurfacePtr paper = makePaper(kPictureWidth, kPictureHeight, seed, base);
    tornSheetPath(cr, seed);
    useMaterial(cr, paper.get(), 0, 0);
    cairo_fill_preserve(cr);
    cairo_pattern_t* age = cairo_pattern_create_radial(kPictureWidth / 2.0, kPictureHeight / 2.0, 200,
                                                       kPictureWidth / 2.0, kPictureHeight / 2.0, 470);
    addStop(age, 0.0, pal::kSepia, 0.0);
    addStop(age, 1.0, pal::kSepia, 0.4);
    cairo_set_source(cr, age);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(age);
    setSourceRgb(cr, pal::kSepia, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Creases where the sheet was folded in three and once across.
    for (double y : {kPictureHeight / 3.0 + 24, 2 * kPictureHeight / 3.0 + 10}) {
        cairo_rectangle(cr, 10, y - 3, kPictureWidth - 20, 3);
        setSourceRgb(cr, pal::kSepia, 0.14);
        cairo_fill(cr);
        cairo_rectangle(cr, 10, y, kPictureWidth - 20, 2);
        cairo_set_source_rgba(cr, 1, 0.97, 0.9, 0.25);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, kPictureWidth / 2.0 + 17, 10, 2, kPictureHeight - 20);
    setSourceRgb(cr, pal::kSepia, 0.12);
    cairo_fill(cr);
}

void paintInkBlot(cairo_t* cr, double cx, double cy, double r, Rgb ink, uint32_t seed) {
    const ValueNoise noise(seed);
    cairo_move_to(cr, cx + r, cy);
    for (int i = 1; i <= 24; ++i) {
        const double a = i * 2 * M_PI / 24;
        const double k = 0.7 + noise.hash(i, 0) * 0.5;
        cairo_line_to(cr, cx + r * k * std::cos(a), cy + r * k * std::sin(a));
    }
    cairo_close_path(cr);
    setSourceRgb(cr, ink, 0.85);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, cx + (noise.hash(i, 1) - 0.5) * r * 4, cy + (noise.hash(i, 2) - 0.5) * r * 3,
                  1 + noise.hash(i, 3) * r * 0.25, 0, 2 * M_PI);
        setSourceRgb(cr, ink, 0.8);
        cairo_fill(cr);
    }
}

void paintWaxSeal(cairo_t* cr, double cx, double cy, double r) {
    const ValueNoise noise(0x5EA1);
    cairo_move_to(cr, cx + r, cy);
    for (int i = 1; i <= 30; ++i) {
        const double a = i * 2 * M_PI / 30;
        const double k = 0.9 + noise.hash(i, 0) * 0.16;
        cairo_line_to(cr, cx + r * k * std::cos(a), cy + r * k * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 2, cx, cy, r);
    addStop(g, 0.0, mixRgb(pal::kOxblood, pal::kCandle, 0.3));
    addStop(g, 1.0, scaleRgb(pal::kOxblood, 0.7));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * M_PI);
    setSourceRgb(cr, scaleRgb(pal::kOxblood, 0.5), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    paintTextCentred(cr, kCapitalsFace, int(r * 0.8), "M", cx, cy + r * 0.28, scaleRgb(pal::kOxblood, 0.45));
}

// Lines of a hand-written page, each at its own indent, with a slight slope.
struct HandLine {
    double indent;
    const char* text;
};

void paintHandwriting(cairo_t* cr, const HandLine* lines, int count, double top, double lineHeight, int size, Rgb ink) {
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        const double baseline = top + i * lineHeight;
        cairo_translate(cr, 50 + lines[i].indent, baseline);
        cairo_rotate(cr, -0.012 + 0.004 * (i % 3));
        paintText(cr, kHandFace, size, lines[i].text, 0, 0, ink, 0.92);
        cairo_restore(cr);
    }
}

void paintUnsignedLetter(cairo_t* cr) {
    paintTornPaper(cr, pal::kPaper, 0x1E77);
    const Rgb ink = rgbHex(0x2a1f18);
    const HandLine lines[] = {
        {300, "Monday night"},
        {0, "Penhallow,"},
        {30, "The crate for the Anchor came ashore on"},
        {0, "Saturday's tide, and it is in no book of"},
        {0, "yours. Keep it so. Be at the Anchor by"},
        {0, "nine on Tuesday, sit by the window and"},
        {0, "wait for word. You will be paid what you"},
        {0, "are owed, and more, for your silence."},
        {0, "Burn this when you have read it."},
        {30, "Say nothing at the harbour office."},
    };
    // Unsigned, as far as the eye can tell: the name is written in lemon juice.
    paintHandwriting(cr, lines, int(std::size(lines)), 78, 47, 31, ink);
    // Underline the warning twice, as a worried hand would.
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, 84, 510 + i * 5);
        cairo_curve_to(cr, 200, 506 + i * 5, 380, 508 + i * 5, 470, 502 + i * 5);
        setSourceRgb(cr, ink, 0.8);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    paintInkBlot(cr, 560, 200, 9, ink, 0xB1);
    paintWaxSeal(cr, 110, 585, 34);
}

void paintRule(cairo_t* cr, double x0, double x1, double y, double width) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    setSourceRgb(cr, pal::kInk, 0.9);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void paintNotice(cairo_t* cr) {
    paintTornPaper(cr, rgbHex(0xe9dfc9), 0x2077);
    const double cx = kPictureWidth / 2.0;
    // Printer's border.
    cairo_rectangle(cr, 34, 34, kPictureWidth - 68, kPictureHeight - 68);
    setSourceRgb(cr, pal::kInk, 0.85);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_rectangle(cr, 42, 42, kPictureWidth - 84, kPictureHeight - 84);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    paintTextCentred(cr, kCapitalsFace, 22, "THE HARBOUR BOARD", cx, 90, pal::kInk);
    paintTextCentred(cr, kCapitalsFace, 96, "NOTICE", cx, 184, pal::kInk);
    paintRule(cr, 120, kPictureWidth - 120, 206, 2);
    const char* preamble[] = {"Whereas goods have been removed without leave",
                              "from the bonded stores of the North Quay,"};
    for (int i = 0; i < 2; ++i) paintTextCentred(cr, kPrintFace, 25, preamble[i], cx, 246 + i * 32, pal::kInk);
    paintTextCentred(cr, kPrintBoldFace, 40, "A REWARD OF", cx, 340, pal::kInk);
    paintTextCentred(cr, kCapitalsFace, 62, "TWENTY POUNDS", cx, 410, pal::kOxblood);
    const char* terms[] = {"will be paid to any person giving such information",
                           "as shall lead to the recovery of the said goods",
                           "and the conviction of the party concerned."};
    for (int i = 0; i < 3; ++i) paintTextCentred(cr, kPrintFace, 25, terms[i], cx, 458 + i * 32, pal::kInk);
    paintRule(cr, 200, kPictureWidth - 200, 570, 1.2);
    paintTextCentred(cr, kHandFace, 24, "Apply to the Harbour Master, Custom House.", cx, 600, pal::kInk);
    // Pin holes where it hung on the board.
    for (double x : {60.0, kPictureWidth - 60.0}) {
        cairo_arc(cr, x, 60, 3, 0, 2 * M_PI);
        setSourceRgb(cr, pal::kInk, 0.7);
        cairo_fill(cr);
    }
}

// A profile facing right in a 200 x 260 box, as cut in black paper.
void silhouettePath(cairo_t* cr) {
    cairo_move_to(cr, 20, 260);
    cairo_curve_to(cr, 36, 222, 62, 206, 66, 186);
    cairo_curve_to(cr, 32, 170, 22, 122, 34, 86);
    cairo_curve_to(cr, 46, 42, 90, 22, 124, 30);
    cairo_curve_to(cr, 150, 36, 164, 56, 166, 78);
    cairo_curve_to(cr, 168, 92, 164, 100, 170, 108);
    cairo_curve_to(cr, 176, 118, 188, 128, 186, 134);
    cairo_curve_to(cr, 184, 139, 176, 140, 172, 142);
    cairo_curve_to(cr, 175, 148, 179, 152, 174, 156);
    cairo_curve_to(cr, 172, 160, 177, 164, 172, 169);
    cairo_curve_to(cr, 168, 177, 170, 186, 158, 190);
    cairo_curve_to(cr, 148, 194, 140, 198, 138, 206);
    cairo_curve_to(cr, 138, 216, 142, 226, 152, 234);
    cairo_curve_to(cr, 180, 244, 200, 252, 206, 260);
    cairo_close_path(cr);
}

void paintPortraitPrint(cairo_t* cr) {
    const double w = kPictureWidth, h = kPictureHeight;
    // A mounted print: dark card, gilt line, the oval portrait and its caption.
    SurfacePtr card = makeCloth(kPictureWidth, kPictureHeight, 0x3277, scaleRgb(pal::kSlateBlue, 0.55));
    roundedRectPath(cr, 4, 4, w - 8, h - 8, 14);
    useMaterial(cr, card.get(), 0, 0);
    cairo_fill(cr);
    strokeBrassRim(cr, 18, 18, w - 36, h - 36, 10, 3, 0.9);
    const double cx = w / 2, cy = 282, rx = 224, ry = 248;
    SurfacePtr paper = makePaper(kPictureWidth, kPictureHeight, 0x3278, rgbHex(0xe8d3a8));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    useMaterial(cr, paper.get(), 0, 0);
    cairo_fill(cr);
    // Engraved ground: fine diagonal hatching, darker towards the rim.
    for (double d = -h; d < w; d += 6) {
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    setSourceRgb(cr, pal::kSepia, 0.28);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_pattern_t* rim = cairo_pattern_create_radial(cx, cy, 120, cx, cy, 260);
    addStop(rim, 0.0, pal::kSepia, 0.0);
    addStop(rim, 1.0, pal::kSepia, 0.6);
    cairo_set_source(cr, rim);
    cairo_paint(cr);
    cairo_pattern_destroy(rim);
    // The sitter, in profile, with a high collar and a top hat.
    cairo_translate(cr, cx - 160, 120);
    cairo_scale(cr, 1.45, 1.45);
    silhouettePath(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, 30, 38, 124, 12);
    cairo_fill(cr);
    cairo_move_to(cr, 50, 50);
    cairo_line_to(cr, 46, -30);
    cairo_line_to(cr, 136, -30);
    cairo_line_to(cr, 132, 50);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, 48, 30, 86, 8);
    setSourceRgb(cr, pal::kOxblood);
    cairo_fill(cr);
    cairo_move_to(cr, 150, 232);
    cairo_line_to(cr, 164, 216);
    cairo_line_to(cr, 178, 246);
    cairo_close_path(cr);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, pal::kBrassLight, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    paintTextCentred(cr, kCapitalsFace, 40, "A. VOSK", cx, 578, pal::kBrassLight);
    paintTextCentred(cr, kHandFace, 22, "from the studio on Quay Street", cx, 612, pal::kPaperShade);
}

void paintMapLetter(cairo_t* cr) {
    paintTornPaper(cr, rgbHex(0xe2dccb), 0x6177);
    const Rgb ink = rgbHex(0x4a1d16);
    const HandLine lines[] = {
        {380, "Wednesday night"},
        {0, "Corvane,"},
        {30, "The lamp in the third window means the"},
        {0, "boat is in. Count the bollards from the"},
        {0, "steps: the door is at the seventh. I have"},
        {0, "drawn it below as well as I could."},
        {420, "V."},
    };
    paintHandwriting(cr, lines, int(std::size(lines)), 76, 46, 31, ink);
    // The sketch: the quay wall, the bollards, the warehouse and its door.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSourceRgb(cr, ink, 0.85);
    cairo_set_line_width(cr, 2.2);
    cairo_move_to(cr, 70, 560);
    cairo_curve_to(cr, 220, 552, 420, 566, 610, 556);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        cairo_arc(cr, 100 + i * 62, 542, 6, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 90, 410, 470, 110);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, 116 + i * 92, 432, 30, 24);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 112 + 2 * 92, 444, 38, 12);
    setSourceRgb(cr, pal::kCandleGlow, 0.8);
    cairo_fill(cr);
    setSourceRgb(cr, ink, 0.85);
    cairo_rectangle(cr, 466, 476, 26, 44);
    cairo_stroke(cr);
    // The steps down from the quay, where the count starts.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 48 + i * 6, 548 + i * 8);
        cairo_line_to(cr, 70 + i * 6, 548 + i * 8);
    }
    cairo_stroke(cr);
    // Waves below the quay.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 9; ++i) {
            const double x = 80 + i * 60 + row * 30, y = 600 + row * 22;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 8, y - 6, x + 16, y - 6, x + 24, y);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
    paintText(cr, kHandFace, 22, "steps", 34, 536, ink);
    paintText(cr, kHandFace, 22, "the door", 500, 506, ink);
    paintInkBlot(cr, 610, 300, 7, ink, 0xB3);
}

const TilePicture kTilePictures[] = {
    {"content/images/minigames/1_3_letter/", "", paintUnsignedLetter},
    {"content/images/minigames/5_4_letter/", "", paintNotice},
    {"content/images/minigames/3_2_puzzle/", "puzzle32_", paintPortraitPrint},
    {"content/images/minigames/6_1_letterpuzzle/", "", paintMapLetter},
};
constexpr size_t kTilePictureCount = std::size(kTilePictures);

// Each picture is painted once and every piece cut from those pixels. The
// generator draws pieces on two threads, so the first one in paints it.
struct PaintedPicture {
    std::once_flag once;
    SurfacePtr surface;
};

PaintedPicture& paintedPicture(size_t index) {
    static PaintedPicture pictures[kTilePictureCount];
    PaintedPicture& p = pictures[index];
    std::call_once(p.once, [&] {
        p.surface = makeSurface(kPictureWidth, kPictureHeight);
        ContextPtr cr = makeContext(p.surface.get());
        kTilePictures[index].paint(cr.get());
        cairo_surface_flush(p.surface.get());
    });
    return p;
}

void paintPiece(cairo_t* cr, size_t index, int row, int column) {
    cairo_surface_t* whole = paintedPicture(index).surface.get();
    // A surface of its own over the shared pixels, so threads share no Cairo object.
    SurfacePtr view(cairo_image_surface_create_for_data(cairo_image_surface_get_data(whole), CAIRO_FORMAT_ARGB32,
                                                        kPictureWidth, kPictureHeight,
                                                        cairo_image_surface_get_stride(whole)));
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, view.get(), -(column - 1) * kPieceWidth, -(row - 1) * kPieceHeight);
    cairo_rectangle(cr, 0, 0, kPieceWidth, kPieceHeight);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The fingerprint card of the last chapter, cut with scissors into four parts.
// The game puts each part's corner at its place below, so the card lies on the
// table at (185, 243)-(455, 603) and the cuts step where the places say: the
// left column ends at x 313 above y 428 and at 318 below it; the top row ends
// at y 457 on the left and at 428 on the right.
namespace printcard {
constexpr int kLeft = 185, kTop = 243, kRight = 455, kBottom = 603;

struct Part {
    int number;       // partN.jpg
    int x, y, w, h;   // the texture's box on the table; its corner is the part's place
};
const Part kParts[] = {
    {3, 173, 229, 145, 228},
    {4, 313, 243, 142, 185},
    {1, 185, 457, 133, 146},
    {2, 318, 428, 137, 175},
};

// Which part a point of the card belongs to.
int partAt(double x, double y) {
    const bool left = x < (y < 428 ? 313 : 318);
    if (left) return y < 457 ? 3 : 1;
    return y < 428 ? 4 : 2;
}

void paintCard(cairo_t* cr) {
    const double w = kRight - kLeft, h = kBottom - kTop;
    // Buff card stock, darker than the paper it lies on, so the parts stand out.
    SurfacePtr paper = makePaper(int(w), int(h), 0x6230u, rgbHex(0xdcc598));
    cairo_rectangle(cr, kLeft, kTop, w, h);
    useMaterial(cr, paper.get(), kLeft, kTop);
    cairo_fill(cr);
    cairo_rectangle(cr, kLeft + 1.5, kTop + 1.5, w - 3, h - 3);
    setSourceRgb(cr, pal::kSepia, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A record card: a ruled heading, the print in its box, the entry below.
    paintTextCentred(cr, kCapitalsFace, 17, "HARBOUR POLICE", kLeft + w / 2, kTop + 30, pal::kInk);
    paintRule(cr, kLeft + 18, kRight - 18, kTop + 40, 1.2);
    cairo_rectangle(cr, kLeft + 30, kTop + 58, w - 60, 230);
    setSourceRgb(cr, pal::kSepia, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    motif::fingerprint(cr, kLeft + w / 2, kTop + 173, 96, 0x6210u, pal::kInk, 0.92);
    paintText(cr, kPrintFace, 17, "Right thumb", kLeft + 24, kTop + 314, pal::kInk);
    paintText(cr, kHandFace, 19, "taken at the boathouse", kLeft + 24, kTop + 342, rgbHex(0x4a1d16));
}

SurfacePtr paintedCard() {
    SurfacePtr table = makeSurface(kRight + 10, kBottom + 10);
    ContextPtr cr = makeContext(table.get());
    paintCard(cr.get());
    cairo_surface_flush(table.get());
    return table;
}

void paintPart(cairo_t* cr, const Part& part) {
    static std::once_flag once;
    static SurfacePtr card;
    std::call_once(once, [] { card = paintedCard(); });
    cairo_surface_t* whole = card.get();
    // A surface of its own over the shared pixels, so threads share no Cairo object.
    SurfacePtr view(cairo_image_surface_create_for_data(cairo_image_surface_get_data(whole), CAIRO_FORMAT_ARGB32,
                                                        cairo_image_surface_get_width(whole),
                                                        cairo_image_surface_get_height(whole),
                                                        cairo_image_surface_get_stride(whole)));
    cairo_save(cr);
    cairo_translate(cr, -part.x, -part.y);
    // The part's own pixels of the card, one-pixel steps along the cuts.
    for (int y = part.y; y < part.y + part.h; ++y) {
        int run = -1;
        for (int x = part.x; x <= part.x + part.w; ++x) {
            const bool mine = x < part.x + part.w && partAt(x + 0.5, y + 0.5) == part.number;
            if (mine && run < 0) run = x;
            if (!mine && run >= 0) {
                cairo_rectangle(cr, run, y, x - run, 1);
                run = -1;
            }
        }
    }
    cairo_clip(cr);
    cairo_set_source_surface(cr, view.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}
}  // namespace printcard

}  // namespace

const std::vector<TilePicture>& tilePictures() {
    static const std::vector<TilePicture> pictures(std::begin(kTilePictures), std::end(kTilePictures));
    return pictures;
}

std::string tilePiecePath(const TilePicture& picture, int row, int column) {
    return std::string(picture.folder) + picture.filePrefix + std::to_string(row) + "x" + std::to_string(column) +
           ".jpg";
}

void addTilePuzzleRecipes(RecipeRegistry& registry) {
    for (const printcard::Part& part : printcard::kParts)
        registry.add("content/images/minigames/6_2_fingerprint/part" + std::to_string(part.number) + ".jpg",
                     PictureRecipe{part.w, part.h, [part](cairo_t* cr, int, int) { printcard::paintPart(cr, part); }});
    for (size_t i = 0; i < kTilePictureCount; ++i)
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kColumns; ++column)
                registry.add(tilePiecePath(kTilePictures[i], row, column),
                             PictureRecipe{kPieceWidth, kPieceHeight, [i, row, column](cairo_t* cr, int, int) {
                                               paintPiece(cr, i, row, column);
                                           }});
}
