// The chain puzzle: the boathouse floor marked in squares between the ring in
// the wall and the ring on the mooring post, with its crates and rope; the five
// pieces of chain in their three looks; and the brass arrows that turn and move
// a piece, dull and lit.
#include <cmath>
#include <string>

#include "game/minigames/chainpieces/ChainPiecesArt.h"
#include "tools/contentgen/art/Buttons.h"
#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

namespace pal = palette;
using namespace puzzlepaint;
using namespace ChainPiecesArt;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Every image path registered in addChainPiecesRecipes starts with this folder and ends in ".jpg".
const std::string kFolder = "content/images/minigames/2_2_chainpieces/";
// kIron and kRust are the two ends pieceMetal mixes between; kIron is also used on its own for the
// rings and the legend.
const Rgb kIron = rgbHex(0x6f6a64);
const Rgb kRust = rgbHex(0x8a4a26);

// Rest, Lit and Picked become the file suffixes "", "Over" and "Down" in addChainPiecesRecipes,
// and choose the tint and glow in paintPiece.
enum class Look { Rest, Lit, Picked };

// A stroke in three passes: a dark edge, the metal, a highlight along its top.
void strokeMetal(cairo_t* cr, Rgb metal, double width) {
    // The dark pass is 4 wider than the metal, so 2 units of edge show on each side;
    // stroke_preserve keeps the path for the next two passes.
    setSourceRgb(cr, pal::kInk, 0.95);
    cairo_set_line_width(cr, width + 4);
    cairo_stroke_preserve(cr);
    setSourceRgb(cr, metal);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    // The highlight strokes the same path shifted up and left by (0.8, 1.4) at 30% of the width;
    // save/restore keeps the shift to this pass only.
    cairo_save(cr);
    cairo_translate(cr, -0.8, -1.4);
    setSourceRgb(cr, mixRgb(metal, pal::kPaper, 0.55), 0.8);
    cairo_set_line_width(cr, width * 0.3);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

// A link seen face on: an oval ring centred on (cx, cy), long along x.
void faceLink(cairo_t* cr, double cx, double cy, double halfLength, double halfWidth, Rgb metal) {
    // Scaling a unit circle gives an ellipse halfLength by halfWidth. Restoring before the stroke
    // keeps the line width unscaled, so the ring is an even 6 wide and not squashed.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, halfLength, halfWidth);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    strokeMetal(cr, metal, 6);
}

// A link seen edge on: a short bar across a joint.
void edgeLink(cairo_t* cr, double cx, double cy, double halfLength, Rgb metal) {
    cairo_move_to(cr, cx - halfLength, cy);
    cairo_line_to(cr, cx + halfLength, cy);
    // Round caps give the bar curved ends. The cap is context state that strokeMetal does not
    // reset, so it is put back to butt afterwards.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeMetal(cr, metal, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// An eye: a heavy closed ring, the shape the wall and post rings share.
void eyeLink(cairo_t* cr, double cx, double cy, double radius, Rgb metal) {
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    strokeMetal(cr, metal, 7);
}

// A hook whose open mouth faces `outward` (+1 right, -1 left): a shank from the
// piece, a curl and a pointed tip, so it reads at once as the end that catches.
void hookLink(cairo_t* cr, double cx, double cy, double outward, Rgb metal) {
    // Scaling x by `outward` mirrors the hook, so one set of coordinates draws both the
    // left-facing and the right-facing hook.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, outward, 1);
    // The shank runs from 26 behind the centre to 4 ahead of it. The curl then goes
    // counter-clockwise round (4, -13) at radius 13, from angle pi/2, which is the shank's end (4,
    // 0), to -0.55 pi. That leaves the tip near (2, -26) before mirroring.
    cairo_move_to(cr, -26, 0);
    cairo_line_to(cr, 4, 0);
    cairo_arc_negative(cr, 4, -13, 13, kPi / 2, -kPi * 0.55);
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeMetal(cr, metal, 7);
    // The point of the hook.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, outward, 1);
    // The point is a 4.5 radius dot on the curl's end point. It uses the same angle as the arc, so
    // it stays on the tip in both mirrorings.
    cairo_arc(cr, 4 + 13 * std::cos(-kPi * 0.55), -13 + 13 * std::sin(-kPi * 0.55), 4.5, 0, 2 * kPi);
    cairo_restore(cr);
    setSourceRgb(cr, metal);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// An eye is nudged 4 further out from the square's centre and has radius 17. A hook is drawn at
// the centre and mirrored by `outward`.
void drawEnd(cairo_t* cr, End end, double cx, double cy, double outward, Rgb metal) {
    if (end == End::Eye) eyeLink(cr, cx + outward * 4, cy, 17, metal);
    else hookLink(cr, cx, cy, outward, metal);
}

// Each piece gets its own shade, with a rust share of 0.12 + 0.09 per piece index: piece 0 is 12%
// rust and piece 4 is 48%. Lit moves it 35% toward candle, Picked 50% toward light brass.
Rgb pieceMetal(int piece, Look look) {
    const Rgb base = mixRgb(kIron, kRust, 0.12 + 0.09 * piece);
    if (look == Look::Lit) return mixRgb(base, pal::kCandle, 0.35);
    if (look == Look::Picked) return mixRgb(base, pal::kBrassLight, 0.5);
    return base;
}

// The picture is `length` cells wide and one cell high, so cy is the chain's centre line. Glows
// are painted first so the links lie over them.
void paintPiece(cairo_t* cr, int piece, Look look, int w, int h) {
    const PieceShape& shape = kShapes[piece];
    const Rgb metal = pieceMetal(piece, look);
    const double cy = h / 2.0;
    if (look == Look::Picked) paintGlow(cr, 4, 8, w - 8, h - 16, 14, 8, pal::kBrassLight, 0.7);
    if (look == Look::Lit) paintGlow(cr, 6, 12, w - 12, h - 24, 14, 6, pal::kCandleGlow, 0.45);
    // Edge-on links over every joint between squares, face-on links inside.
    for (int k = 1; k < shape.length; ++k) edgeLink(cr, k * kCell, cy, 20, metal);
    // Face links go only in squares strictly between the first and last, because the end squares
    // hold drawEnd's eye or hook.
    for (int k = 1; k + 1 < shape.length; ++k) faceLink(cr, k * kCell + kCell / 2.0, cy, 27, 13, metal);
    // The first end opens to the left (-1) and the last to the right (+1).
    drawEnd(cr, shape.first, kCell / 2.0, cy, -1, metal);
    drawEnd(cr, shape.last, w - kCell / 2.0, cy, 1, metal);
}

// An iron ring held by a staple in a plate at `plateX`, where the chain is made fast.
void paintRing(cairo_t* cr, double cx, double cy, double plateX) {
    // The plate is 12 wide and 48 tall, centred on plateX and cy, with two rivet dots 16 above and
    // below centre.
    roundedRectPath(cr, plateX - 6, cy - 24, 12, 48, 3);
    setSourceRgb(cr, rgbHex(0x4a4540));
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double dy : {-16.0, 16.0}) {
        cairo_arc(cr, plateX, cy + dy, 2.5, 0, 2 * kPi);
        setSourceRgb(cr, pal::kInkSoft);
        cairo_fill(cr);
    }
    // A bar runs from the plate to the ring's centre. The eye is drawn after it so the ring covers
    // its end.
    cairo_move_to(cr, plateX, cy);
    cairo_line_to(cr, cx, cy);
    strokeMetal(cr, kIron, 5);
    eyeLink(cr, cx, cy, 17, kIron);
}

void paintCrate(cairo_t* cr, double x, double y) {
    const double s = kCell;
    // The crate is inset 3 from its square. The wood seed changes with x and y, so crates on
    // different squares get different grain.
    paintDropShadow(cr, x + 4, y + 4, s - 8, s - 8, 2, 6, 3, 4, 0.6);
    SurfacePtr wood = makeWood(int(s), int(s), 0x22C0u + uint32_t(x * 7 + y), pal::kWood, pal::kWoodLight);
    cairo_rectangle(cr, x + 3, y + 3, s - 6, s - 6);
    useMaterial(cr, wood.get(), x, y);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // These are the two diagonal braces across the lid, inset 6 from each corner.
    cairo_move_to(cr, x + 6, y + 6);
    cairo_line_to(cr, x + s - 6, y + s - 6);
    cairo_move_to(cr, x + s - 6, y + 6);
    cairo_line_to(cr, x + 6, y + s - 6);
    setSourceRgb(cr, pal::kWoodDark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void paintRope(cairo_t* cr, double x, double y) {
    const double cx = x + kCell / 2.0, cy = y + kCell / 2.0;
    paintContactShadow(cr, cx + 3, cy + 4, 28, 26, 0.5);
    // Four turns of radius 26, 20, 14 and 8 are drawn. Each is a 7-wide dark stroke under a
    // 4.5-wide tan one, so the turns read as separate coils.
    for (int turn = 0; turn < 4; ++turn) {
        cairo_arc(cr, cx, cy, 26 - turn * 6, 0, 2 * kPi);
        setSourceRgb(cr, pal::kInkSoft);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        setSourceRgb(cr, rgbHex(0xb89a62));
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    }
}

void paintLegend(cairo_t* cr) {
    // The legend panel has a fixed place and size on the 1024x768 background, below the board.
    const double x = 292, y = 584, w = 440, h = 112;
    paintDropShadow(cr, x, y, w, h, 4, 8, 2, 5, 0.55);
    SurfacePtr paper = makePaper(int(w), int(h), 0x22D1u, rgbHex(0xf1e5c9));
    roundedRectPath(cr, x, y, w, h, 4);
    useMaterial(cr, paper.get(), x, y);
    cairo_fill(cr);
    paintTextCentred(cr, kHandFace, 19, "A hook goes into an eye; the rings are eyes.", x + w / 2, y + 30, pal::kInk);
    // The two kinds of end meeting, as the pieces show them.
    hookLink(cr, x + 170, y + 72, 1, kIron);
    eyeLink(cr, x + 218, y + 72, 17, kIron);
    paintTextCentred(cr, kPrintFace, 18, "hook", x + 150, y + 104, pal::kSepia);
    paintTextCentred(cr, kPrintFace, 18, "eye", x + 222, y + 104, pal::kSepia);
    paintText(cr, kHandFace, 17, "No link on a crate.", x + 276, y + 78, pal::kOxblood);
}

void paintBackground(cairo_t* cr, int w, int h) {
    // Dark boards of the boathouse floor, running across.
    SurfacePtr floor = makeWood(w, h, 0x2201u, pal::kWoodDark, pal::kWood);
    cairo_rectangle(cr, 0, 0, w, h);
    useMaterial(cr, floor.get(), 0, 0);
    cairo_fill(cr);
    // The seams are 32 apart, built as one path and stroked once after the loop.
    for (int y = 0; y < h; y += 32) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, w, y + 0.5);
    }
    setSourceRgb(cr, pal::kInk, 0.55);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    paintVignette(cr, w, h, 0.55);
    paintCandleLight(cr, 430, 330, 520, 0.22);
    paintTextCentred(cr, kCapitalsFace, 34, "The Boathouse Mooring", 430, 118, pal::kBrassLight);

    // The squares the links lie on, chalked on the boards.
    const double bx = kBoardX, by = kBoardY, bw = kColumns * kCell, bh = kRows * kCell;
    cairo_rectangle(cr, bx, by, bw, bh);
    setSourceRgb(cr, pal::kInk, 0.25);
    cairo_fill(cr);
    // Using <= gives kColumns + 1 lines, so both outer edges are drawn; the rows loop does the
    // same.
    for (int c = 0; c <= kColumns; ++c) {
        cairo_move_to(cr, bx + c * kCell + 0.5, by);
        cairo_line_to(cr, bx + c * kCell + 0.5, by + bh);
    }
    for (int r = 0; r <= kRows; ++r) {
        cairo_move_to(cr, bx, by + r * kCell + 0.5);
        cairo_line_to(cr, bx + bw, by + r * kCell + 0.5);
    }
    setSourceRgb(cr, pal::kPaper, 0.3);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    // The wall on the left with its ring, the mooring post on the right with its.
    SurfacePtr stone = makePaper(64, int(bh) + 80, 0x22A1u, rgbHex(0x7a7268));
    // The wall strip runs from bx-64 to bx-6 and reaches 40 beyond the board's top and bottom. Its
    // stone texture is 64 wide, of which 58 is shown.
    cairo_rectangle(cr, bx - 64, by - 40, 58, bh + 80);
    useMaterial(cr, stone.get(), bx - 64, by - 40);
    cairo_fill(cr);
    // Mortar courses every 32 are added until the strip's full height of bh + 80 is covered.
    for (int course = 0; course * 32 < bh + 80; ++course) {
        cairo_move_to(cr, bx - 64, by - 40 + course * 32 + 0.5);
        cairo_line_to(cr, bx - 6, by - 40 + course * 32 + 0.5);
    }
    setSourceRgb(cr, pal::kInkSoft, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The wall ring is centred on row kWallRow at bx-18, with its plate at bx-50 inside the wall.
    paintRing(cr, bx - 18, by + kWallRow * kCell + kCell / 2.0, bx - 50);

    // The post stands 8 right of the board's edge and is 52 wide. Its ring is centred on row
    // kPostRow at 16 past the board, with the plate at 44 past it.
    const double postX = bx + bw + 8;
    paintDropShadow(cr, postX, by - 30, 52, bh + 60, 6, 10, 6, 6, 0.6);
    SurfacePtr post = makeWood(52, int(bh) + 60, 0x22A2u, pal::kWood, pal::kWoodLight);
    roundedRectPath(cr, postX, by - 30, 52, bh + 60, 6);
    useMaterial(cr, post.get(), postX, by - 30);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    paintRing(cr, bx + bw + 16, by + kPostRow * kCell + kCell / 2.0, bx + bw + 44);

    for (const Square& s : kBlocked) {
        const double x = bx + s.column * kCell, y = by + s.row * kCell;
        // The last entry of kBlocked is the rope and every other one is a crate. The match is by
        // column and row, so any earlier entry on that same square is drawn as rope too.
        if (s.column == kBlocked[kBlockedCount - 1].column && s.row == kBlocked[kBlockedCount - 1].row) paintRope(cr, x, y);
        else paintCrate(cr, x, y);
    }
    paintLegend(cr);
}

void paintTurnArrows(cairo_t* cr, bool lit, int w, int h) {
    // Lit uses the Over plate and candle-coloured glyphs. Unlit mixes brass 45% toward soft ink.
    drawButtonPlate(cr, 4, 4, w - 8, h - 8, lit ? ButtonLook::Over : ButtonLook::Normal, 0x22E1u);
    const Rgb ink = lit ? pal::kCandle : mixRgb(pal::kBrass, pal::kInkSoft, 0.45);
    // A vertical divider splits the plate into two halves, one for each turning direction.
    cairo_move_to(cr, w / 2.0, 12);
    cairo_line_to(cr, w / 2.0, h - 12);
    setSourceRgb(cr, pal::kInk, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.75, h / 2.0);
    drawGlyph(cr, Glyph::Rotate, 0, 0, h * 0.62, ink);
    cairo_restore(cr);
    cairo_save(cr);
    // The left glyph is the same rotate glyph mirrored by scale(-1, 1), so the two halves show
    // opposite turns.
    cairo_translate(cr, w * 0.25, h / 2.0);
    cairo_scale(cr, -1, 1);
    drawGlyph(cr, Glyph::Rotate, 0, 0, h * 0.62, ink);
    cairo_restore(cr);
}

void paintMoveArrows(cairo_t* cr, bool lit, int w, int h) {
    drawButtonPlate(cr, 4, 4, w - 8, h - 8, lit ? ButtonLook::Over : ButtonLook::Normal, 0x22E2u);
    const Rgb ink = lit ? pal::kCandle : mixRgb(pal::kBrass, pal::kInkSoft, 0.45);
    // The diagonals that part the four arrows' zones.
    cairo_move_to(cr, 12, 12);
    cairo_line_to(cr, w - 12, h - 12);
    cairo_move_to(cr, w - 12, 12);
    cairo_line_to(cr, 12, h - 12);
    setSourceRgb(cr, pal::kInk, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Each arrow sits 1/6 of the size in from its edge. On the 160 square, centres fall at about
    // 26.7 and 133.3, with a glyph size of 41.6.
    const double size = w * 0.26;
    drawGlyph(cr, Glyph::ArrowRight, w * 5 / 6.0, h / 2.0, size, ink);
    drawGlyph(cr, Glyph::ArrowDown, w / 2.0, h * 5 / 6.0, size, ink);
    drawGlyph(cr, Glyph::ArrowLeft, w / 6.0, h / 2.0, size, ink);
    drawGlyph(cr, Glyph::ArrowUp, w / 2.0, h / 6.0, size, ink);
}

}  // namespace

void addChainPiecesRecipes(RecipeRegistry& registry) {
    registry.add(kFolder + "Bg.jpg", PictureRecipe{1024, 768, paintBackground});
    for (int p = 0; p < kPieces; ++p) {
        const std::string stem = kFolder + "Piece" + std::to_string(p + 1);
        const int w = kShapes[p].length * kCell;
        // Each piece yields Piece<N>.jpg, Piece<N>Over.jpg and Piece<N>Down.jpg, with N counting
        // from 1. `look = look` copies the structured binding because C++17 lambdas cannot capture
        // one directly.
        for (const auto& [suffix, look] : {std::pair<const char*, Look>{"", Look::Rest}, {"Over", Look::Lit}, {"Down", Look::Picked}})
            registry.add(stem + suffix + ".jpg",
                         PictureRecipe{w, kCell, [p, look = look](cairo_t* cr, int pw, int ph) { paintPiece(cr, p, look, pw, ph); }});
    }
    // Unlit arrows get plain names and lit ones add "Act". Turn arrows are 160x84 and move arrows
    // 160x160.
    for (bool lit : {false, true}) {
        const std::string act = lit ? "Act" : "";
        registry.add(kFolder + "ArrowsRot" + act + ".jpg",
                     PictureRecipe{160, 84, [lit](cairo_t* cr, int w, int h) { paintTurnArrows(cr, lit, w, h); }});
        registry.add(kFolder + "ArrowsMov" + act + ".jpg",
                     PictureRecipe{160, 160, [lit](cairo_t* cr, int w, int h) { paintMoveArrows(cr, lit, w, h); }});
    }
}
