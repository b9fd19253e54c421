// The Kestrel Line's office on Pier Four at night: the counting room where
// Penhallow kept the books, his high desk as he left it, the lamp still lit;
// the board of sailings, the map of the lanes, the shelves of ledgers with
// one gap, the squat strongroom door, and rain on the window onto the pier.
#include <cmath>

#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"
#include "tools/contentgen/scenes/FlickerAnimation.h"
#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"

namespace scenes {

namespace {

namespace pal = palette;

// The vanishing point for the whole room. The side walls, floor boards, door, pier-side nail,
// ledger shelves and book heights are all projected towards it, so moving it reshapes all of them
// together.
constexpr double kVpX = 520, kVpY = 250;
// The back wall's rectangle. The side walls, floor and ceiling are built from its corners carried
// out to the scene edges through alongVp. For example, the line from the vanishing point (520,
// 250) through the top-left corner (210, 60) has a slope of 190/310, so it meets x = 0 near y =
// -69, above the canvas.
constexpr double kBackLeft = 210, kBackRight = 820, kBackTop = 60, kBackFloor = 420;
// The high desk across the middle: its sloping top and the shelf under it.
constexpr double kDeskLeft = 170, kDeskRight = 560, kDeskBack = 392, kDeskFront = 436, kDeskFoot = 604;
// The long table under the window.
constexpr double kTableLeft = 600, kTableRight = 860, kTableTop = 430, kTableFoot = 560;
// The desk lamp's flame, where the flicker sits.
constexpr double kFlameX = 214, kFlameY = 318;

// Colours shared by more than one piece: kIron and kIronDark serve the strongroom gradient, the
// nail and the stove; kChalk and kSlate serve the sailings board; kLampGlow serves both lamp
// glows.
const Rgb kWallpaper = rgbHex(0x5e5a44);
const Rgb kLampGlow = rgbHex(0xffc070);
const Rgb kNight = rgbHex(0x1c2634);
const Rgb kChalk = rgbHex(0xe6e2d6);
const Rgb kSlate = rgbHex(0x2a2e2e);
const Rgb kIronDark = rgbHex(0x26272a);
const Rgb kIron = rgbHex(0x4a4c50);

// Where a line from (x0, y0) towards the vanishing point crosses x = x1.
double alongVp(double x0, double y0, double x1) { return towardsVanishingPoint(kVpX, kVpY, x0, y0, x1); }

// Paints the bare shell in depth order: back wall, dado, left and right walls, floor with its
// boards, then ceiling and cornice. Every piece painted later lies over this.
void room(cairo_t* cr) {
    // Back wall: dark green paper above a boarded dado.
    fillRect(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, kBackFloor - kBackTop, kWallpaper);
    brushTexture(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, kBackFloor - kBackTop, kWallpaper, 0.25, 900, 26,
                 0x1001, 0.2);
    // Builds one vertical stripe every 28 units, from the left edge down to the dado top at y =
    // 330. The loop only builds the path; the single ink call after it strokes every stripe at
    // once.
    for (double x = kBackLeft + 14; x < kBackRight; x += 28) {
        cairo_move_to(cr, x, kBackTop);
        cairo_line_to(cr, x, 330);
    }
    ink(cr, 1.0, 0.12);
    cairo_rectangle(cr, kBackLeft, 330, kBackRight - kBackLeft, kBackFloor - 330);
    fillWood(cr, kBackLeft, 330, kBackRight - kBackLeft, kBackFloor - 330, 0x1002, pal::kWoodDark, pal::kWood, true);
    // Clears any path left over, so the rail drawn next does not start with the dado rectangle
    // still in the path.
    cairo_new_path(cr);
    // A light rail from y = 326 to 332, straddling the seam at 330 where the paper meets the
    // boarding.
    fillRect(cr, kBackLeft, 326, kBackRight - kBackLeft, 6, pal::kWoodLight);
    // Left wall with the door, right wall with the ledger shelves.
    const double leftTop = alongVp(kBackLeft, kBackTop, 0), leftFloor = alongVp(kBackLeft, kBackFloor, 0);
    // The left wall runs from the screen edge at x = 0 to the back-left corner. Its top and floor
    // heights at x = 0 come from alongVp, so its edges meet the back wall exactly.
    quad(cr, 0, leftTop, kBackLeft, kBackTop, kBackLeft, kBackFloor, 0, leftFloor);
    setSourceRgb(cr, scaleRgb(kWallpaper, 0.72));
    // Uses fill_preserve so the following ink call can outline the same quad without building it
    // again.
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    brushTexture(cr, 0, 0, kBackLeft, 600, scaleRgb(kWallpaper, 0.72), 0.3, 400, 30, 0x1003, 0.18);
    // The right wall mirrors the left, but at 0.55 brightness instead of 0.72. The two walls
    // therefore read as turned differently towards the light.
    const double rightTop = alongVp(kBackRight, kBackTop, kSceneWidth);
    const double rightFloor = alongVp(kBackRight, kBackFloor, kSceneWidth);
    quad(cr, kBackRight, kBackTop, kSceneWidth, rightTop, kSceneWidth, rightFloor, kBackRight, kBackFloor);
    setSourceRgb(cr, scaleRgb(kWallpaper, 0.55));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    // Floor boards running back to the wall.
    cairo_move_to(cr, 0, leftFloor);
    cairo_line_to(cr, kBackLeft, kBackFloor);
    cairo_line_to(cr, kBackRight, kBackFloor);
    cairo_line_to(cr, kSceneWidth, rightFloor);
    cairo_line_to(cr, kSceneWidth, kSceneHeight);
    cairo_line_to(cr, 0, kSceneHeight);
    cairo_close_path(cr);
    fillWood(cr, 0, kBackFloor, kSceneWidth, kSceneHeight - kBackFloor, 0x1004, rgbHex(0x1e130b), rgbHex(0x5e4028),
             true);
    cairo_save(cr);
    // cairo_clip takes the current path, which is the floor outline, so the board lines below are
    // cut off at the wall feet. The save/restore pair drops the clip again before anything else is
    // drawn.
    cairo_clip(cr);
    for (int i = -14; i <= 26; ++i) {
        // Board feet lie 64 units apart along the bottom edge, from -1376 (i = -14) to 1184 (i =
        // 26). The range reaches far past both scene edges so that the fanned lines still fill the
        // floor's side corners.
        const double footX = -480 + i * 64;
        cairo_move_to(cr, footX, kSceneHeight);
        // By similar triangles, each line runs from its foot towards the vanishing point and stops
        // at the back-wall floor, a fraction (420 - 250) / (kSceneHeight - 250) of the way in. A
        // foot at x = 520 gives a vertical line; a foot 40 units left of 520 ends 40 times that
        // fraction left of it.
        cairo_line_to(cr, kVpX + (footX - kVpX) * (kBackFloor - kVpY) / (kSceneHeight - kVpY), kBackFloor);
    }
    ink(cr, 1.3, 0.55);
    cairo_restore(cr);
    // A dark skirting 12 units high along the back wall's foot, drawn after the boards so it
    // covers their far ends.
    fillRect(cr, kBackLeft, kBackFloor - 12, kBackRight - kBackLeft, 12, rgbHex(0x22150c));
    // Ceiling with a plaster cornice.
    quad(cr, 0, leftTop, kSceneWidth, rightTop, kBackRight, kBackTop, kBackLeft, kBackTop);
    setSourceRgb(cr, rgbHex(0x3a342a));
    cairo_fill(cr);
    // The cornice is a 10-unit band along the top of the back wall, painted over the ceiling's
    // back edge.
    quad(cr, kBackLeft, kBackTop, kBackRight, kBackTop, kBackRight, kBackTop + 10, kBackLeft, kBackTop + 10);
    setSourceRgb(cr, rgbHex(0x8a8270));
    cairo_fill_preserve(cr);
    ink(cr, 1.2);
}

// The door onto the pier in the left wall: frosted glass with the Kestrel
// Line's crest, and the nail beside it where the second key's tag hangs.
void door(cairo_t* cr) {
    // The door's near and far edges on the left wall. Every height below is taken on the back wall
    // and carried to these x positions by alongVp, so the door leans with the wall's perspective.
    const double x0 = 40, x1 = 170;
    const double top0 = alongVp(kBackLeft, 96, x0), top1 = alongVp(kBackLeft, 96, x1);
    const double bot0 = alongVp(kBackLeft, kBackFloor, x0), bot1 = alongVp(kBackLeft, kBackFloor, x1);
    // The frame quad is outset by 8 on the near side, 6 on the far side and 10 at the top.
    quad(cr, x0 - 8, top0 - 10, x1 + 6, top1 - 8, x1 + 6, bot1, x0 - 8, bot0);
    // The nearer edge (x0) is the taller one in perspective, so top0 and bot0 bound the whole quad
    // and serve as the wood's box.
    fillWood(cr, x0 - 8, top0 - 10, x1 - x0 + 14, bot0 - top0 + 10, 0x1010, pal::kWoodDark, pal::kWood, true);
    ink(cr, 1.8);
    quad(cr, x0, top0, x1, top1, x1, bot1, x0, bot0);
    fillWood(cr, x0, top0, x1 - x0, bot0 - top0, 0x1011, rgbHex(0x3a2414), rgbHex(0x7a5032), true);
    ink(cr, 1.6);
    // The frosted pane, lit faintly from the pier.
    const double gx0 = x0 + 16, gx1 = x1 - 14;
    // The pane spans back-wall heights 120 to 270, inset 16 from the near edge and 14 from the far
    // edge.
    const double gt0 = alongVp(kBackLeft, 120, gx0), gt1 = alongVp(kBackLeft, 120, gx1);
    const double gb0 = alongVp(kBackLeft, 270, gx0), gb1 = alongVp(kBackLeft, 270, gx1);
    quad(cr, gx0, gt0, gx1, gt1, gx1, gb1, gx0, gb0);
    // A vertical gradient running from the pane's near-edge top (gt0) to its near-edge bottom
    // (gb0).
    cairo_pattern_t* frost = cairo_pattern_create_linear(0, gt0, 0, gb0);
    addStop(frost, 0, rgbHex(0x8a9aa4));
    addStop(frost, 1, rgbHex(0x5a6a76));
    cairo_set_source(cr, frost);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(frost);
    ink(cr, 2);
    brushTexture(cr, gx0, gt1, gx1 - gx0, gb0 - gt1, rgbHex(0x9aaab4), 0.2, 160, 10, 0x1012, 0.25);
    // The crest painted on the glass, seen from inside: a kestrel hovering
    // in a ring, the lettering reversed so it reads from the pier.
    const double cx = (gx0 + gx1) / 2, cy = (gt0 + gb0) / 2 - 6;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A negative x scale mirrors everything drawn until the restore, the lettering included, and
    // narrows it to 80 percent. The ring of radius 34 is therefore 27.2 units across and 34 tall
    // on screen.
    cairo_scale(cr, -0.8, 1.0);
    cairo_arc(cr, 0, 0, 34, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kBrassLight, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The bird is symmetric about x = 0: two wing curves meet at (0, -4), and a tail runs down to
    // y = 22. The small circle at (0, -8) drawn next is its head.
    cairo_move_to(cr, -30, -8);
    cairo_curve_to(cr, -16, -16, -6, -10, 0, -4);
    cairo_curve_to(cr, 6, -10, 16, -16, 30, -8);
    cairo_curve_to(cr, 16, -6, 8, 0, 4, 4);
    cairo_line_to(cr, 6, 22);
    cairo_line_to(cr, -6, 22);
    cairo_line_to(cr, -4, 4);
    cairo_curve_to(cr, -8, 0, -16, -6, -30, -8);
    cairo_close_path(cr);
    setSourceRgb(cr, pal::kBrass, 0.9);
    cairo_fill(cr);
    cairo_arc(cr, 0, -8, 5, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kBrass, 0.9);
    cairo_fill(cr);
    // The text is placed at y = 48 in the mirrored frame, below the ring's bottom at 34, and is
    // reversed along with the crest.
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, 12, "KESTREL LINE", 0, 48, pal::kBrassLight, 0.85);
    cairo_restore(cr);
    // Lower panels, brass knob.
    for (int p = 0; p < 2; ++p) {
        // Two lower panels 44 wide on a 56 pitch: from x = 54 to 98 and from 110 to 154, each
        // between back-wall heights 300 and 400.
        const double px0 = x0 + 14 + p * 56, px1 = px0 + 44;
        quad(cr, px0, alongVp(kBackLeft, 300, px0), px1, alongVp(kBackLeft, 300, px1), px1,
             alongVp(kBackLeft, 400, px1), px0, alongVp(kBackLeft, 400, px0));
        ink(cr, 1.4, 0.7);
    }
    // The knob sits 14 in from the door's far edge, at back-wall height 290.
    cairo_arc(cr, x1 - 14, alongVp(kBackLeft, 290, x1 - 14), 6, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill_preserve(cr);
    ink(cr, 1.2);
    // The nail by the door and the card tag on it (the powder puzzle's tag).
    const double nx = 190, ny = alongVp(kBackLeft, 200, 190);
    cairo_arc(cr, nx, ny, 2.5, 0, 2 * M_PI);
    setSourceRgb(cr, kIron);
    cairo_fill(cr);
    cairo_move_to(cr, nx, ny);
    // The tag's string hangs 14 units down and slightly left of the nail.
    cairo_line_to(cr, nx - 2, ny + 14);
    setSourceRgb(cr, pal::kInk, 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The card is 14 by 26, hung from the string's end. The dot drawn after it is the string hole,
    // and three short strokes stand for writing.
    quad(cr, nx - 9, ny + 14, nx + 5, ny + 14, nx + 5, ny + 40, nx - 9, ny + 40);
    setSourceRgb(cr, rgbHex(0xd9c9a3));
    cairo_fill_preserve(cr);
    ink(cr, 1);
    cairo_arc(cr, nx - 2, ny + 18, 1.6, 0, 2 * M_PI);
    ink(cr, 0.8);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, nx - 6, ny + 25 + k * 4);
        cairo_line_to(cr, nx + 2, ny + 25 + k * 4);
    }
    ink(cr, 0.6, 0.6);
}

// The board of sailings: chalked ships and dates, the Tuesday crossed off.
void sailingsBoard(cairo_t* cr) {
    const double x = 230, y = 92, w = 160, h = 196;
    // The shadow is offset 5 down and right and is slightly larger than the board.
    groundShadow(cr, x + w / 2 + 5, y + h / 2 + 5, w / 2 + 4, h / 2 + 4, 0.45);
    cairo_rectangle(cr, x - 6, y - 6, w + 12, h + 12);
    fillWood(cr, x - 6, y - 6, w + 12, h + 12, 0x1020, pal::kWoodDark, pal::kWoodLight);
    ink(cr, 2);
    fillRect(cr, x, y, w, h, kSlate);
    brushTexture(cr, x, y, w, h, kSlate, 0.3, 200, 20, 0x1021, 0.2);
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, 15, "SAILINGS", x + w / 2, y + 20, kChalk, 0.9);
    // ships and days are parallel arrays read with the same index, and the loop below runs to 5,
    // so both must keep exactly five entries.
    const char* ships[] = {"MERLIN", "HOBBY", "SAKER", "KESTREL", "LANNER"};
    const char* days[] = {"MON 2", "TUE 3", "THU 5", "SAT 7", "MON 9"};
    for (int i = 0; i < 5; ++i) {
        // Row i is placed at y + 48 + 30i, with a faint rule 7 below it: rows fall at 140, 170,
        // 200, 230 and 260.
        const double by = y + 48 + i * 30;
        puzzlepaint::paintText(cr, puzzlepaint::kHandFace, 15, ships[i], x + 10, by, kChalk, 0.8);
        puzzlepaint::paintText(cr, puzzlepaint::kHandFace, 14, days[i], x + 100, by, kChalk, 0.7);
        cairo_move_to(cr, x + 8, by + 7);
        cairo_line_to(cr, x + w - 8, by + 7);
        setSourceRgb(cr, kChalk, 0.2);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The strike runs at y + 73 to 71, five units above the second row's position (y + 78), which
    // is the HOBBY and TUE 3 row.
    cairo_move_to(cr, x + 8, y + 73);
    cairo_line_to(cr, x + w - 10, y + 71);
    setSourceRgb(cr, kChalk, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A wooden chalk ledge over the board's bottom 6 units.
    fillRect(cr, x, y + h - 6, w, 6, pal::kWood);
}

// The map of the bay's shipping lanes, pinned over the strongroom.
void laneMap(cairo_t* cr) {
    const double x = 418, y = 88, w = 190, h = 124;
    groundShadow(cr, x + w / 2 + 4, y + h / 2 + 4, w / 2, h / 2, 0.4);
    fillRect(cr, x, y, w, h, rgbHex(0xd8c79e));
    brushTexture(cr, x, y, w, h, rgbHex(0xd8c79e), 0.2, 160, 18, 0x1030, 0.25);
    cairo_rectangle(cr, x, y, w, h);
    ink(cr, 1.6);
    // Sea wash and the coast curling round the bay.
    cairo_move_to(cr, x, y + 10);
    cairo_curve_to(cr, x + 40, y + 30, x + 50, y + 80, x + 90, y + 96);
    cairo_curve_to(cr, x + 130, y + 112, x + 160, y + 70, x + w, y + 60);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x9a8a62), 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, x, y + 10);
    cairo_curve_to(cr, x + 40, y + 30, x + 50, y + 80, x + 90, y + 96);
    cairo_curve_to(cr, x + 130, y + 112, x + 160, y + 70, x + w, y + 60);
    ink(cr, 1.4);
    // The lanes: dashed red lines out of the harbour mouth.
    const double dash[] = {5, 4};
    // The dash set here applies to every later stroke on this context, so it is cleared again once
    // the lanes are drawn.
    cairo_set_dash(cr, dash, 2, 0);
    // Three lanes leave the same harbour point at (x + 100, y + 92) and fan out to x + 20, x + 100
    // and x + 180 at the top. One stroke draws all three.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, x + 100, y + 92);
        cairo_curve_to(cr, x + 100, y + 60, x + 40 + i * 60, y + 40, x + 20 + i * 80, y + 12);
    }
    setSourceRgb(cr, rgbHex(0x8e2a22), 0.85);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    puzzlepaint::paintText(cr, puzzlepaint::kHandFace, 12, "the Bay", x + 120, y + 24, pal::kInkSoft, 0.8);
    // One pin in each top corner, 6 in from the sides and the top.
    for (const double px : {x + 6, x + w - 6}) {
        cairo_arc(cr, px, y + 6, 3, 0, 2 * M_PI);
        setSourceRgb(cr, pal::kOxblood);
        cairo_fill(cr);
    }
}

// The strongroom door in the back wall: squat iron, riveted, shut fast.
void strongroom(cairo_t* cr) {
    // The door's bottom meets the back wall's floor line, giving a height of 420 - 238 = 182.
    const double x = 440, y = 238, w = 150, h = kBackFloor - 238;
    // The stone surround extends 14 beyond the sides and top but not below, so it stops at the
    // floor too.
    fillRect(cr, x - 14, y - 14, w + 28, h + 14, rgbHex(0x6a6458));
    brushTexture(cr, x - 14, y - 14, w + 28, h + 14, rgbHex(0x6a6458), 0.3, 120, 14, 0x1040, 0.3);
    cairo_rectangle(cr, x - 14, y - 14, w + 28, h + 14);
    ink(cr, 1.6);
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
    addStop(g, 0, rgbHex(0x5a5c60));
    addStop(g, 0.4, kIron);
    addStop(g, 1, kIronDark);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 2.2);
    cairo_rectangle(cr, x + 10, y + 10, w - 20, h - 20);
    ink(cr, 1.4, 0.7);
    // Rivets on a 16-unit pitch, 9 per row from x + 6 to x + 134, in one row 5 inside the top and
    // one 5 inside the bottom.
    for (double rx = x + 6; rx < x + w; rx += 16)
        for (const double ry : {y + 5.0, y + h - 5.0}) {
            cairo_arc(cr, rx, ry, 2, 0, 2 * M_PI);
            setSourceRgb(cr, rgbHex(0x7a7c80));
            cairo_fill(cr);
        }
    // The hand wheel and the keyhole's brass cover.
    const double wx = x + w / 2, wy = y + 70;
    // The rim is stroked twice, since cairo_stroke consumes the arc: first a 6-wide dark ring,
    // then a 3-wide grey ring on top, which leaves a dark edge on both sides.
    cairo_arc(cr, wx, wy, 24, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_arc(cr, wx, wy, 24, 0, 2 * M_PI);
    setSourceRgb(cr, rgbHex(0x8a8c90));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Three full diameters at 0, 60 and 120 degrees give six spoke ends round the rim.
    for (int k = 0; k < 3; ++k) {
        const double a = k * M_PI / 3;
        cairo_move_to(cr, wx - 24 * std::cos(a), wy - 24 * std::sin(a));
        cairo_line_to(cr, wx + 24 * std::cos(a), wy + 24 * std::sin(a));
    }
    setSourceRgb(cr, rgbHex(0x6a6c70));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, wx, wy, 6, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill_preserve(cr);
    ink(cr, 1.2);
    // The label at y + 28 sits above the wheel, whose top is at y + 70 - 24 = y + 46.
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, 11, "STRONGROOM", wx, y + 28, pal::kBrassLight, 0.7);
}

// The window onto the pier at night: a gas lamp in the rain, the dark water
// and a ship's riding light beyond, rain running down the panes.
void window(cairo_t* cr) {
    const double x = 640, y = 96, w = 150, h = 224;
    cairo_rectangle(cr, x - 10, y - 10, w + 20, h + 20);
    fillWood(cr, x - 10, y - 10, w + 20, h + 20, 0x1050, pal::kWoodDark, pal::kWoodLight, true);
    ink(cr, 2);
    // The clip to the glass keeps the view, lights and rain inside the panes. The save also holds
    // the line cap, so the round cap set for the rain ends at the restore.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    fillGradient(cr, x, y, w, h, rgbHex(0x2c3a4c), kNight);
    // Dark water fills everything below y + 120. Eight reflection streaks, staggered over three
    // heights by i % 3, lie on it.
    fillRect(cr, x, y + 120, w, h - 120, rgbHex(0x101820));
    for (int i = 0; i < 8; ++i) fillRect(cr, x + 10 + i * 17, y + 140 + (i % 3) * 16, 10, 2, rgbHex(0xe0a860), 0.3);
    // Far shore lights and a riding light.
    for (int i = 0; i < 5; ++i) addGlow(cr, x + 16 + i * 30, y + 112, 6, rgbHex(0xffd08a), 0.7);
    addGlow(cr, x + 110, y + 96, 10, rgbHex(0xff6a4a), 0.8);
    // The pier's rail and a gas lamp.
    fillRect(cr, x, y + 168, w, 6, rgbHex(0x0c0e10));
    // Rail posts every 26 units hang from the 6-unit top rail.
    for (double px = x + 6; px < x + w; px += 26) fillRect(cr, px, y + 168, 4, 60, rgbHex(0x0c0e10));
    pieces::gasLamp(cr, x + 40, y + 226, 150);
    // Rain.
    const ValueNoise noise(0x1051);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each of the 110 streaks takes its x, y, length and opacity from noise.hash(i, n), with a
    // separate n for each quantity. Each slants 3 units left over 12 units or more.
    for (int i = 0; i < 110; ++i) {
        const double rx = x + noise.hash(i, 1) * w, ry = y - 10 + noise.hash(i, 2) * (h + 20);
        cairo_move_to(cr, rx, ry);
        cairo_line_to(cr, rx - 3, ry + 12 + noise.hash(i, 3) * 12);
        setSourceRgb(cr, rgbHex(0xc8d4dc), 0.2 + noise.hash(i, 4) * 0.25);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    // Thirty slower runnels use other hash slots (11 to 13), so they do not share positions with
    // the streaks. They wander a little side to side and run 24 units or more.
    for (int i = 0; i < 30; ++i) {
        const double rx = x + noise.hash(i, 11) * w, ry = y + noise.hash(i, 12) * h;
        cairo_move_to(cr, rx, ry);
        cairo_curve_to(cr, rx + 1, ry + 8, rx - 2, ry + 16, rx, ry + 24 + noise.hash(i, 13) * 20);
        setSourceRgb(cr, rgbHex(0xdce6ec), 0.35);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Sashes and glazing bars.
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    setSourceRgb(cr, pal::kWoodDark);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_rectangle(cr, x, y, w, h);
    ink(cr, 2);
    // The sill lies 8 below the frame, 16 wider on each side.
    fillRect(cr, x - 16, y + h + 8, w + 32, 10, pal::kWoodLight);
    cairo_rectangle(cr, x - 16, y + h + 8, w + 32, 10);
    ink(cr, 1.4);
}

// Shelves of ledgers on the right wall, one gap where a volume is missing.
void ledgerShelves(cairo_t* cr) {
    const ValueNoise noise(0x1060);
    const Rgb spines[] = {rgbHex(0x4a5e78), rgbHex(0x6d211d), rgbHex(0x2f5b3e), rgbHex(0x5a3a22)};
    // Three shelves on the back-wall line at heights 150, 242 and 334. None of them may equal kVpY
    // (250), because scale divides by sy - kVpY.
    for (int s = 0; s < 3; ++s) {
        const double sy = 150 + s * 92;
        // Books first, the board in front of their feet.
        double bx = kBackRight + 10;
        int k = 0;
        while (bx < kSceneWidth - 10) {
            const double bw = 13 + noise.hash(k, s) * 5;
            // Only the fourth book of the middle shelf is left out. It still advances bx, so the
            // gap is exactly one book wide and the books after it keep their places.
            const bool gap = s == 1 && k == 3;
            // The shelf line's y under the book's centre. Towards the viewer it moves away from
            // the vanishing-point height.
            const double foot = alongVp(kBackRight, sy, bx + bw / 2);
            // The ratio of the book's foot distance to the back-wall shelf's distance from the
            // horizon height. It is above 1 on both sides of the horizon. For example, a foot at
            // 100 on the top shelf gives (100 - 250) / (150 - 250) = 1.5, so the book is 96 tall.
            const double scale = (foot - kVpY) / (sy - kVpY);
            const double bh = 64 * scale;
            if (!gap) {
                cairo_rectangle(cr, bx, foot - bh, bw * scale, bh);
                setSourceRgb(cr, spines[(k + s) % 4]);
                cairo_fill_preserve(cr);
                ink(cr, 1.1);
                // Brass bands at 80 and 30 percent of the spine's height, with thickness scaled
                // like the book.
                fillRect(cr, bx + 2, foot - bh * 0.8, bw * scale - 4, 7 * scale, pal::kBrass, 0.7);
                fillRect(cr, bx + 2, foot - bh * 0.3, bw * scale - 4, 3 * scale, pal::kBrass, 0.5);
            } else {
                fillRect(cr, bx, foot - bh, bw * scale, bh, rgbHex(0x141210), 0.85);
            }
            // The step grows with the scaled width, so books widen towards the viewer and fewer
            // fit than at the back.
            bx += bw * scale + 1;
            ++k;
        }
        // The shelf board is 6 thick at the back corner and 14 at the scene edge. It is painted
        // after the books so that it covers their feet.
        cairo_move_to(cr, kBackRight + 4, sy);
        cairo_line_to(cr, kSceneWidth, alongVp(kBackRight, sy, kSceneWidth));
        cairo_line_to(cr, kSceneWidth, alongVp(kBackRight, sy, kSceneWidth) + 14);
        cairo_line_to(cr, kBackRight + 4, sy + 6);
        cairo_close_path(cr);
        fillWood(cr, kBackRight, sy - 40, kSceneWidth - kBackRight, 80, 0x1061 + s, pal::kWoodDark, pal::kWoodLight);
        ink(cr, 1.4);
    }
}

// The long table under the window: a drawer front and turned legs.
void table(cairo_t* cr) {
    groundShadow(cr, (kTableLeft + kTableRight) / 2, kTableFoot + 4, 150, 14, 0.55);
    for (const double lx : {kTableLeft + 12, kTableRight - 24}) {
        // Leg outlines start below the 30-unit apron, while the wood box starts at the table top.
        cairo_rectangle(cr, lx, kTableTop + 30, 12, kTableFoot - kTableTop - 30);
        fillWood(cr, lx, kTableTop, 12, kTableFoot - kTableTop, 0x1070 + int(lx), pal::kWoodDark, pal::kWood, true);
        ink(cr, 1.2);
    }
    // The top narrows by 10 and 16 at its back edge and is 20 deep. The apron below is 30 high,
    // with a brass knob at its centre.
    quad(cr, kTableLeft + 10, kTableTop - 20, kTableRight - 16, kTableTop - 20, kTableRight, kTableTop,
         kTableLeft, kTableTop);
    fillWood(cr, kTableLeft, kTableTop - 20, kTableRight - kTableLeft, 20, 0x1072, pal::kWood, pal::kWoodLight);
    ink(cr, 1.6);
    cairo_rectangle(cr, kTableLeft, kTableTop, kTableRight - kTableLeft, 30);
    fillWood(cr, kTableLeft, kTableTop, kTableRight - kTableLeft, 30, 0x1073, pal::kWoodDark, pal::kWood);
    ink(cr, 1.6);
    cairo_arc(cr, (kTableLeft + kTableRight) / 2, kTableTop + 15, 4, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill(cr);
    // Papers in a heap on the table.
    for (int i = 0; i < 4; ++i) {
        // Each sheet's rectangle is built in a rotated frame, and the matrix is restored before
        // the fill. The path keeps its rotated shape, while the fill and ink that follow use the
        // unrotated matrix. The angles are -0.15, -0.05, 0.05 and 0.15 radians.
        cairo_save(cr);
        cairo_translate(cr, 770 + i * 6, kTableTop - 10);
        cairo_rotate(cr, (i - 1.5) * 0.1);
        cairo_rectangle(cr, -30, -6, 60, 12);
        cairo_restore(cr);
        setSourceRgb(cr, i % 2 ? pal::kPaperShade : pal::kPaper);
        cairo_fill_preserve(cr);
        ink(cr, 1);
    }
}

// The pot-bellied stove in the near right corner, its belly glowing.
void stove(cairo_t* cr) {
    const double cx = 930, foot = 600;
    groundShadow(cr, cx + 8, foot + 2, 70, 14, 0.6);
    // The flue runs from y = 30 down to 440. The same rectangle is built again for its outline
    // after the gradient fill.
    cairo_rectangle(cr, cx - 10, 30, 20, foot - 190);
    fillGradient(cr, cx - 10, 30, 20, foot - 190, rgbHex(0x3a3a3c), rgbHex(0x1a1a1c));
    cairo_rectangle(cr, cx - 10, 30, 20, foot - 190);
    ink(cr, 1.4);
    cairo_save(cr);
    // The belly is a unit circle scaled to 56 by 62. The restore comes before the fill and ink, so
    // the outline's width is not stretched by the scale.
    cairo_translate(cr, cx, foot - 90);
    cairo_scale(cr, 56, 62);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    // The inner gradient circle is offset up and left of the belly's centre, so the warm patch
    // sits high on that side.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - 18, foot - 110, 6, cx, foot - 90, 62);
    addStop(g, 0, rgbHex(0x5a3a2a));
    addStop(g, 0.6, rgbHex(0x2a2424));
    addStop(g, 1, rgbHex(0x101012));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 2);
    // The top plate runs from foot - 162 to foot - 148, over the belly's top at foot - 152.
    cairo_rectangle(cr, cx - 22, foot - 162, 44, 14);
    setSourceRgb(cr, kIronDark);
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    // The mica window on the fire.
    cairo_rectangle(cr, cx - 18, foot - 104, 36, 26);
    setSourceRgb(cr, rgbHex(0xf08a2c));
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
    addGlow(cr, cx, foot - 91, 60, rgbHex(0xff8a3a), 0.4);
    for (const double lx : {cx - 40, cx + 30}) {
        cairo_rectangle(cr, lx, foot - 34, 10, 34);
        setSourceRgb(cr, kIronDark);
        cairo_fill_preserve(cr);
        ink(cr, 1.2);
    }
    // A wide, faint glow on the floor at the stove's foot.
    addGlow(cr, cx, foot, 110, rgbHex(0xff8a3a), 0.18);
}

// Penhallow's high desk: a sloping top on tall legs, a rail of pigeonholes
// behind, the brass lamp lit at its end and the day's ledger left open.
void desk(cairo_t* cr) {
    groundShadow(cr, (kDeskLeft + kDeskRight) / 2, kDeskFoot + 4, 220, 18, 0.6);
    // Pigeonholes along the back edge.
    cairo_rectangle(cr, kDeskLeft + 30, kDeskBack - 56, kDeskRight - kDeskLeft - 60, 56);
    fillWood(cr, kDeskLeft + 30, kDeskBack - 56, kDeskRight - kDeskLeft - 60, 56, 0x1080, pal::kWoodDark,
             pal::kWood);
    ink(cr, 1.6);
    // Ten cubbies on a 33-unit pitch from x = 206. Those with i % 3 == 1 (i = 1, 4 and 7) stay
    // empty; the rest hold paper in alternating shades.
    for (int i = 0; i < 10; ++i) {
        const double px = kDeskLeft + 36 + i * 33;
        cairo_rectangle(cr, px, kDeskBack - 50, 28, 20);
        setSourceRgb(cr, rgbHex(0x140c06));
        cairo_fill(cr);
        if (i % 3 != 1) {
            cairo_rectangle(cr, px + 3, kDeskBack - 44, 22, 14);
            setSourceRgb(cr, i % 2 ? pal::kPaper : pal::kPaperShade);
            cairo_fill(cr);
        }
    }
    // Legs and the foot rail.
    for (const double lx : {kDeskLeft + 10, kDeskRight - 24}) {
        cairo_rectangle(cr, lx, kDeskFront, 14, kDeskFoot - kDeskFront);
        fillWood(cr, lx, kDeskFront, 14, kDeskFoot - kDeskFront, 0x1081 + int(lx), pal::kWoodDark, pal::kWood, true);
        ink(cr, 1.4);
    }
    cairo_rectangle(cr, kDeskLeft + 10, kDeskFoot - 50, kDeskRight - kDeskLeft - 20, 8);
    fillWood(cr, kDeskLeft, kDeskFoot - 50, kDeskRight - kDeskLeft, 8, 0x1083, pal::kWoodDark, pal::kWood);
    ink(cr, 1.2);
    // The carcass and its sloping lid.
    cairo_rectangle(cr, kDeskLeft, kDeskFront, kDeskRight - kDeskLeft, 46);
    fillWood(cr, kDeskLeft, kDeskFront, kDeskRight - kDeskLeft, 46, 0x1084, pal::kWoodDark, pal::kWood);
    ink(cr, 1.8);
    // The sloping lid runs from the back edge (392) to the front (436) and is 8 narrower at the
    // back on each side. The baize and ledger keep the same taper.
    quad(cr, kDeskLeft + 8, kDeskBack, kDeskRight - 8, kDeskBack, kDeskRight, kDeskFront, kDeskLeft, kDeskFront);
    fillWood(cr, kDeskLeft, kDeskBack, kDeskRight - kDeskLeft, kDeskFront - kDeskBack, 0x1085, pal::kWood,
             pal::kWoodLight);
    ink(cr, 1.8);
    // Green baize let into the lid.
    quad(cr, kDeskLeft + 40, kDeskBack + 6, kDeskRight - 40, kDeskBack + 6, kDeskRight - 32, kDeskFront - 6,
         kDeskLeft + 32, kDeskFront - 6);
    setSourceRgb(cr, rgbHex(0x34502f));
    cairo_fill_preserve(cr);
    ink(cr, 1.2);
    // The open ledger, its pages ruled in red and blue.
    quad(cr, 300, kDeskBack + 10, 420, kDeskBack + 10, 426, kDeskFront - 8, 296, kDeskFront - 8);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    cairo_move_to(cr, 360, kDeskBack + 10);
    cairo_line_to(cr, 361, kDeskFront - 8);
    ink(cr, 1.2);
    // Five rules per page, 5 apart, from kDeskBack + 16 to + 36. The last reaches kDeskFront - 8,
    // the ledger's front edge. A single slate-blue stroke draws all ten.
    for (int r = 0; r < 5; ++r) {
        const double ry = kDeskBack + 16 + r * 5;
        cairo_move_to(cr, 304, ry);
        cairo_line_to(cr, 356, ry);
        cairo_move_to(cr, 366, ry);
        cairo_line_to(cr, 418, ry);
    }
    setSourceRgb(cr, pal::kSlateBlue, 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Drawer pulls.
    for (const double px : {260.0, 470.0}) {
        cairo_arc(cr, px, kDeskFront + 23, 4, 0, 2 * M_PI);
        setSourceRgb(cr, pal::kBrass);
        cairo_fill_preserve(cr);
        ink(cr, 1);
    }
}

// The brass desk lamp: its foot and pillar on the desk's left end, the glass
// chimney with the flame, the green shade.
void deskLamp(cairo_t* cr) {
    // The lamp stands 4 below the lid's back edge, at the flame's x, so body, flame and glows
    // share one vertical line.
    const double x = kFlameX, foot = kDeskBack - 4;
    // The 420-radius room glow is painted before the lamp body, so the body stays on top of its
    // own light.
    addGlow(cr, x, kFlameY, 420, kLampGlow, 0.22);
    groundShadow(cr, x + 6, foot, 26, 6, 0.5);
    // The outline runs round the base, which flares to ±24 at the foot, and the pillar, 10 wide,
    // up to kFlameY + 22.
    cairo_move_to(cr, x - 24, foot);
    cairo_curve_to(cr, x - 20, foot - 14, x - 6, foot - 12, x - 5, foot - 22);
    cairo_line_to(cr, x - 5, kFlameY + 22);
    cairo_line_to(cr, x + 5, kFlameY + 22);
    cairo_line_to(cr, x + 5, foot - 22);
    cairo_curve_to(cr, x + 6, foot - 12, x + 20, foot - 14, x + 24, foot);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - 24, 0, x + 24, 0);
    addStop(g, 0, pal::kBrassLight);
    addStop(g, 0.4, pal::kBrass);
    addStop(g, 1, pal::kBrassDark);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 1.6);
    // The oil font is a 16 by 8 ellipse just under the chimney's foot.
    cairo_save(cr);
    cairo_translate(cr, x, kFlameY + 20);
    cairo_scale(cr, 16, 8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    // Chimney and flame.
    quad(cr, x - 7, kFlameY + 14, x + 7, kFlameY + 14, x + 5, kFlameY - 24, x - 5, kFlameY - 24);
    setSourceRgb(cr, rgbHex(0xfff0c8), 0.45);
    cairo_fill_preserve(cr);
    ink(cr, 1, 0.5);
    // The flame is a teardrop from kFlameY - 12 to + 10, mirrored about the lamp's x.
    cairo_move_to(cr, x, kFlameY - 12);
    cairo_curve_to(cr, x + 6, kFlameY - 2, x + 5, kFlameY + 8, x, kFlameY + 10);
    cairo_curve_to(cr, x - 5, kFlameY + 8, x - 6, kFlameY - 2, x, kFlameY - 12);
    setSourceRgb(cr, pal::kCandle);
    cairo_fill(cr);
    addGlow(cr, x, kFlameY, 30, pal::kCandle, 0.7);
    // The green shade over it, lit from inside.
    quad(cr, x - 14, kFlameY - 40, x + 14, kFlameY - 40, x + 30, kFlameY - 16, x - 30, kFlameY - 16);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, kFlameY - 40, 0, kFlameY - 16);
    addStop(shade, 0, rgbHex(0x2a5a3a));
    addStop(shade, 1, rgbHex(0x6ab07a));
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    ink(cr, 1.6);
}

// The waste-paper basket by the desk's foot, crumpled drafts in it.
void wasteBasket(cairo_t* cr) {
    const double cx = 586, foot = 606;
    groundShadow(cr, cx + 6, foot, 34, 7, 0.55);
    const ValueNoise noise(0x10A0);
    // The four paper balls are painted before the basket. Their centres lie near foot - 58 to -
    // 52, so the basket front covers their lower halves.
    for (int k = 0; k < 4; ++k) {
        const double px = cx - 18 + k * 12, py = foot - 58 + noise.hash(k, 1) * 6;
        cairo_arc(cr, px, py, 9 + noise.hash(k, 2) * 3, 0, 2 * M_PI);
        setSourceRgb(cr, k % 2 ? pal::kPaperShade : pal::kPaper);
        cairo_fill_preserve(cr);
        ink(cr, 1.1);
    }
    // The basket is 60 wide at its rim (foot - 54) and 44 at its base, a taper of 8 per side.
    quad(cr, cx - 30, foot - 54, cx + 30, foot - 54, cx + 22, foot, cx - 22, foot);
    setSourceRgb(cr, rgbHex(0x8a6a3a));
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
    // Seven staves at t = 0, 1/6 up to 1, each joining matching points on the rim and the base so
    // they follow the taper.
    for (int k = 0; k < 7; ++k) {
        const double t = k / 6.0;
        cairo_move_to(cr, cx - 30 + 60 * t, foot - 54);
        cairo_line_to(cr, cx - 22 + 44 * t, foot);
    }
    for (int r = 1; r < 5; ++r) {
        // Hoop r lies 11r below the rim, and the side has come in 11r × 8 / 54 by then. For r = 2
        // that is 22 × 8 / 54 ≈ 3.3 on each side.
        const double y = foot - 54 + r * 11, inset = r * 11 * 8.0 / 54;
        cairo_move_to(cr, cx - 30 + inset, y);
        cairo_line_to(cr, cx + 30 - inset, y);
    }
    ink(cr, 1.0, 0.55);
}

// Painting order is depth order: each call overdraws the ones before it. The desk comes after the
// table and stove, and the lamp after the desk so it stands on the lid. The two night glows, the
// fog and the painted finish come last and lie over the whole room.
void paintOffice(cairo_t* cr) {
    room(cr);
    door(cr);
    sailingsBoard(cr);
    laneMap(cr);
    strongroom(cr);
    window(cr);
    ledgerShelves(cr);
    table(cr);
    stove(cr);
    desk(cr);
    wasteBasket(cr);
    deskLamp(cr);
    // Night: the lamp's warm pool in a dark room, the cold of the window.
    addGlow(cr, 380, 420, 380, kLampGlow, 0.1);
    addGlow(cr, 715, 240, 140, rgbHex(0x7a90a8), 0.08);
    fogBank(cr, 10, 90, rgbHex(0x2a241c), 0.25, 0x1090);
    paintedFinish(cr, 0x1091, 0.85);
}

// Foreground: Penhallow's tall stool, and his coat and hat on the stand at
// the right edge.
void frontStool(cairo_t* cr) {
    const double cx = 470, seat = 560;
    groundShadow(cr, cx + 10, 760, 70, 12, 0.6);
    // Outer legs (±52) are thicker and lighter; inner legs (±26) are thinner and darker. Every leg
    // starts at 0.55 of its spread under the seat, so it splays outwards down to y = 780.
    for (const double dx : {-52.0, 52.0, -26.0, 26.0}) {
        cairo_move_to(cr, cx + dx * 0.55, seat + 10);
        cairo_line_to(cr, cx + dx, 780);
        setSourceRgb(cr, pal::kInk);
        cairo_set_line_width(cr, std::fabs(dx) > 40 ? 13 : 9);
        // stroke_preserve keeps the leg's path, so a wide ink stroke and then a narrower wood
        // stroke on top give each leg an outline.
        cairo_stroke_preserve(cr);
        setSourceRgb(cr, std::fabs(dx) > 40 ? pal::kWood : pal::kWoodDark);
        cairo_set_line_width(cr, std::fabs(dx) > 40 ? 9 : 5);
        cairo_stroke(cr);
    }
    // The stretcher at y = 690 uses the same two-stroke outline.
    cairo_move_to(cr, cx - 44, 690);
    cairo_line_to(cr, cx + 44, 690);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    setSourceRgb(cr, pal::kWood);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The seat top is a unit circle scaled to 52 by 14. The 10-unit rectangle drawn after it gives
    // the seat its edge.
    cairo_save(cr);
    cairo_translate(cr, cx, seat);
    cairo_scale(cr, 52, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - 52, 0, cx + 52, 0);
    addStop(g, 0, pal::kWoodLight);
    addStop(g, 1, pal::kWoodDark);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 2);
    cairo_rectangle(cr, cx - 52, seat, 104, 10);
    setSourceRgb(cr, pal::kWoodDark);
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
}

void frontCoat(cairo_t* cr) {
    // The coat stand is a 12-wide pole at x = 1004 running the full height of 768.
    const double x = 1004;
    cairo_rectangle(cr, x - 6, 0, 12, 768);
    fillWood(cr, x - 6, 0, 12, 768, 0x10F1, pal::kWoodDark, pal::kWood, true);
    ink(cr, 1.6);
    // A dark overcoat hung by its collar, a bowler on the peg above.
    cairo_move_to(cr, x - 6, 150);
    cairo_curve_to(cr, x - 40, 160, x - 52, 260, x - 48, 420);
    cairo_line_to(cr, x + 30, 430);
    cairo_line_to(cr, x + 30, 150);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - 50, 0, x + 30, 0);
    addStop(g, 0, rgbHex(0x3a3a44));
    addStop(g, 1, rgbHex(0x16161c));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 2);
    // A single fold line runs down the coat's front, stroked half transparent.
    cairo_move_to(cr, x - 20, 170);
    cairo_curve_to(cr, x - 26, 240, x - 30, 320, x - 28, 410);
    ink(cr, 1.2, 0.6);
    cairo_save(cr);
    cairo_translate(cr, x, 130);
    cairo_scale(cr, 34, 20);
    // Angles from π to 2π sweep the upper half of the scaled circle, since cairo's y axis points
    // down. That gives the bowler's dome at 34 by 20, and the brim's full 44 by 7 ellipse is drawn
    // over its base.
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0x1e1a18));
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
    cairo_save(cr);
    cairo_translate(cr, x, 132);
    cairo_scale(cr, 44, 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0x2a2420));
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
}

// The lamp flame flickers under its chimney: a warm glow sprite.
bool writeLampFlicker(const std::string& folder, const std::string& fileName) {
    // The context lives in its own block, so it is gone before the sprite is passed on.
    SurfacePtr sprite = makeSurface(80, 80);
    {
        ContextPtr cr = makeContext(sprite.get());
        // The gradient fades from a small core at (40, 44) to zero alpha at radius 38. That lies
        // inside the 80-unit square, so the sprite has no hard edge.
        cairo_pattern_t* g = cairo_pattern_create_radial(40, 44, 2, 40, 40, 38);
        cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.9, 0.6, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 0.3, 1.0, 0.7, 0.3, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.6, 0.2, 0.0);
        cairo_set_source(cr.get(), g);
        cairo_paint(cr.get());
        cairo_pattern_destroy(g);
        // The same teardrop flame as the lamp's, spanning y = 28 to 52 about x = 40.
        cairo_move_to(cr.get(), 40, 28);
        cairo_curve_to(cr.get(), 47, 38, 45, 48, 40, 52);
        cairo_curve_to(cr.get(), 35, 48, 33, 38, 40, 28);
        cairo_set_source_rgba(cr.get(), 1.0, 0.92, 0.6, 0.9);
        cairo_fill(cr.get());
    }
    // Returns whatever writeFlickerAnimation reports for this sprite.
    return writeFlickerAnimation(folder, fileName, "LampFlicker", sprite.get());
}

}  // namespace

const ScenePlan& kestrelOfficeScene() {
    // A function-local static, built once on the first call and reused. The caller receives a
    // reference that stays valid for the rest of the program.
    static const ScenePlan plan = {
        10, "10_KestrelOffice", rgbHex(0xffdcae), paintOffice,
        {
            {"LEDGER", "ledger", 880, 232, 44, 80, 0.6},
            {"LEDGER", "ledger", 660, 520, 50, -10, 0.8},
            {"STEEL_PEN", "steel_pen", 446, 418, 50, 20, 1.0},
            {"STEEL_PEN", "steel_pen", 700, 398, 48, -40, 0.85},
            {"STEEL_PEN", "steel_pen", 320, 556, 50, 70, 0.85},
            {"BLOTTER", "blotter", 500, 414, 40, 0, 1.0},
            {"BLOTTER", "blotter", 860, 318, 38, 0, 0.6},
            {"RUBBER_STAMP", "rubber_stamp", 740, 396, 36, 0, 0.85},
            {"RUBBER_STAMP", "rubber_stamp", 250, 460, 34, 0, 0.9},
            {"LETTER_SCALES", "letter_scales", 630, 386, 46, 0, 0.85},
            {"LETTER_SCALES", "letter_scales", 390, 180, 40, 0, 0.7},
            {"BILL_SPIKE", "bill_spike", 812, 390, 42, 0, 0.8},
            {"BILL_SPIKE", "bill_spike", 546, 350, 36, 0, 0.9},
            {"PAPER_KNIFE", "paper_knife", 266, 418, 52, -20, 1.0},
            {"PAPER_KNIFE", "paper_knife", 744, 578, 52, 30, 0.85},
            {"DESK_SEAL", "desk_seal", 414, 580, 42, 10, 0.85},
            {"DESK_SEAL", "desk_seal", 330, 346, 40, 0, 0.9},
            {"STRING_BALL", "string_ball", 610, 446, 30, 0, 0.8},
            {"STRING_BALL", "string_ball", 150, 560, 34, 0, 0.75},
            {"SAND_SHAKER", "sand_shaker", 470, 356, 38, 0, 0.95},
            {"SAND_SHAKER", "sand_shaker", 918, 418, 36, 0, 0.75},
            {"CASH_BOX", "cash_box", 700, 600, 44, 0, 0.8},
            {"KESTREL_FIGURINE", "kestrel_figurine", 580, 296, 46, 0, 0.8},
            {"INKWELL", "inkwell", 370, 400, 32, 0, 1.0},
            {"INKWELL", "inkwell", 900, 135, 30, 0, 0.6},
            {"SPECTACLES", "spectacles", 430, 440, 34, -8, 1.0},
            {"POCKET_WATCH", "pocket_watch", 204, 578, 34, 20, 0.8},
            {"POCKET_WATCH", "pocket_watch", 950, 300, 30, 0, 0.7},
            {"BELL", "bell", 610, 258, 36, 0, 0.75},
            {"COIN", "coin", 520, 440, 26, 0, 1.0},
            {"COIN", "coin", 620, 596, 26, 0, 0.85},
            {"COIN", "coin", 100, 470, 26, 0, 0.7},
            {"COIN", "coin", 860, 590, 26, 0, 0.8},
            {"PIPE", "pipe", 300, 300, 38, -10, 0.85},
            {"UMBRELLA", "umbrella", 42, 500, 80, 10, 0.7},
            {"LETTER", "letter", 720, 470, 38, 10, 0.85},
            {"HOURGLASS", "hourglass", 180, 350, 30, 0, 0.8},
        },
        {
            {nullptr, "hint_token", 262, 520, 30, 0, 1.0},
            {nullptr, "hint_token", 700, 60, 30, 0, 1.0},
        },
        {{"stool", frontStool}, {"coat", frontCoat}},
        {{"LEDGER", 1}, {"STEEL_PEN", 1}, {"BLOTTER", 1}, {"RUBBER_STAMP", 1}, {"LETTER_SCALES", 1},
         {"BILL_SPIKE", 1}, {"PAPER_KNIFE", 1}, {"DESK_SEAL", 1}, {"STRING_BALL", 1}, {"SAND_SHAKER", 1},
         {"INKWELL", 1}, {"POCKET_WATCH", 1}, {"COIN", 3}},
        {{"LampFlicker.xml", kFlameX - 40, kFlameY - 40, writeLampFlicker}},
    };
    // Several names appear more than once in the first list; COIN has four entries, for instance.
    // The count list pairs names with numbers, such as COIN with 3, and names with a single entry,
    // such as PIPE, are not in it. The flicker entry sits at (174, 278), half the 80-unit sprite
    // up and left of the flame point (214, 318).
    return plan;
}

}  // namespace scenes
