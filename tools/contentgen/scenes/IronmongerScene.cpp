// The ironmonger's shop in the old town, late on a wet afternoon: a narrow
// room under low beams hung with buckets, kettles and lamps; the board of key
// blanks and tags and the wall of brass-labelled drawers behind the long
// counter; the stove glowing by the window onto the rainy street.

#include <cmath>
#include <cstdio>

#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"
#include "tools/contentgen/scenes/FlickerAnimation.h"
#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"

namespace scenes {

namespace {

namespace pal = palette;

// The vanishing point that every receding edge runs to. alongVp uses it for the walls, shelves and
// window, and room() uses it directly to project the floor boards, so moving it tilts the whole
// room together.
constexpr double kVpX = 500, kVpY = 230;
// The back wall, small and far off: the shop is deep and narrow.
constexpr double kBackLeft = 250, kBackRight = 780, kBackTop = 64, kBackFloor = 404;
// The counter across the right of the room.
constexpr double kCounterTop = 336, kCounterFront = 372, kCounterFoot = 486, kCounterLeft = 452, kCounterRight = 930;
// The stove in the near left, its firebox door where the flame flickers.
constexpr double kStoveX = 96, kStoveW = 150, kStoveFoot = 560;
// The centre of the firebox. It equals the stove's horizontal middle (kStoveX + kStoveW / 2 = 96 +
// 75 = 171). The flicker animation in ironmongerScene is also placed from it, so moving it moves
// both the painted fire and the sprite.
constexpr double kFireX = 171, kFireY = 468;

const Rgb kPlaster = rgbHex(0x8a6e4e);
const Rgb kLampGlow = rgbHex(0xffb860);
const Rgb kStreet = rgbHex(0x55636e);
const Rgb kIronDark = rgbHex(0x2a2a2c);
const Rgb kIron = rgbHex(0x4c4d50);

// Where a line from (x0, y0) towards the vanishing point crosses x = x1.
double alongVp(double x0, double y0, double x1) { return towardsVanishingPoint(kVpX, kVpY, x0, y0, x1); }

// Adds a closed rounded-rectangle sub-path of four quarter arcs, running clockwise from the
// top-right corner. cairo_new_sub_path keeps the first arc from being joined by a line to any
// earlier current point. The shape only holds together while r is at most half of w and of h. The
// caller must fill or stroke the path.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Paints the shell of the shop in back-to-front order: back wall, the two side walls, the boarded
// floor with its pale aisle, skirting, the ceiling and beams, and the two corner posts. Every
// later painter draws over this.
void room(cairo_t* cr) {
    // Back wall: plaster above a boarded dado.
    cairo_rectangle(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, kBackFloor - kBackTop);
    setSourceRgb(cr, kPlaster);
    cairo_fill(cr);
    brushTexture(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, 300, kPlaster, 0.25, 800, 28, 0x1A01, 0.22);
    // Left wall, the window side, and right wall in deeper shade.
    const double leftTop = alongVp(kBackLeft, kBackTop, 0), leftFloor = alongVp(kBackLeft, kBackFloor, 0);
    // The left wall runs from the back wall's left edge out to x = 0. Its top and bottom corners
    // at the scene edge come from projecting the back corners away from the vanishing point, so
    // the wall lines up with the perspective of everything else.
    quad(cr, 0, leftTop, kBackLeft, kBackTop, kBackLeft, kBackFloor, 0, leftFloor);
    setSourceRgb(cr, scaleRgb(kPlaster, 0.7));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    brushTexture(cr, 0, 40, kBackLeft, 520, scaleRgb(kPlaster, 0.7), 0.3, 400, 30, 0x1A02, 0.2);
    // The same projection as on the left, taken out to the right edge of the scene, gives the
    // corners of the right wall and the far ends of the right-hand ceiling and floor edges.
    const double rightTop = alongVp(kBackRight, kBackTop, kSceneWidth);
    const double rightFloor = alongVp(kBackRight, kBackFloor, kSceneWidth);
    quad(cr, kBackRight, kBackTop, kSceneWidth, rightTop, kSceneWidth, rightFloor, kBackRight, kBackFloor);
    setSourceRgb(cr, scaleRgb(kPlaster, 0.5));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    // Floor boards running to the back wall, worn paler down the aisle.
    cairo_move_to(cr, 0, leftFloor);
    // The floor outline follows the foot of the left wall, the back wall and the right wall, then
    // closes along the bottom of the scene, so it meets all three walls.
    cairo_line_to(cr, kBackLeft, kBackFloor);
    cairo_line_to(cr, kBackRight, kBackFloor);
    cairo_line_to(cr, kSceneWidth, rightFloor);
    cairo_line_to(cr, kSceneWidth, kSceneHeight);
    cairo_line_to(cr, 0, kSceneHeight);
    cairo_close_path(cr);
    fillWood(cr, 0, kBackFloor, kSceneWidth, kSceneHeight - kBackFloor, 0x1A03, rgbHex(0x22150d), rgbHex(0x6a4a2e),
             true);
    // The clip takes the current path, the floor outline, so the board lines and joints drawn next
    // stop at the floor's edges. The save/restore pair drops the clip again before the aisle
    // highlight is drawn.
    cairo_save(cr);
    cairo_clip(cr);
    // Board lines are spaced 70 apart along the bottom edge, from footX = -1480 (i = -14) to 1320
    // (i = 26). The range is much wider than the scene because lines that start far outside still
    // converge into view near the back wall.
    for (int i = -14; i <= 26; ++i) {
        const double footX = -500 + i * 70;
        cairo_move_to(cr, footX, kSceneHeight);
        // Each board line is cut where it meets the back floor line, scaling its offset from kVpX
        // by (kBackFloor - kVpY) / (kSceneHeight - kVpY). A line starting at footX = kVpX would
        // stay vertical, and the farther out it starts, the more steeply it leans in.
        cairo_line_to(cr, kVpX + (footX - kVpX) * (kBackFloor - kVpY) / (kSceneHeight - kVpY), kBackFloor);
    }
    ink(cr, 1.3, 0.6);
    const ValueNoise noise(0x1A04);
    for (int i = -14; i <= 26; ++i)
        for (int k = 0; k < 4; ++k) {
            // Four end joints per board, each at a depth picked from the seeded noise. The same
            // seed always lays the joints in the same places.
            const double y = kBackFloor + 16 + noise.hash(i, k) * 340;
            const double footX = -500 + i * 70 + 35;
            const double x = kVpX + (footX - kVpX) * (y - kVpY) / (kSceneHeight - kVpY);
            // footX + 35 is the middle of a board at the front edge. Scaling both that position
            // and the 35 half-width by the same depth factor keeps every joint spanning exactly
            // one board as the boards narrow towards the back.
            const double half = 35 * (y - kVpY) / (kSceneHeight - kVpY);
            cairo_move_to(cr, x - half, y);
            cairo_line_to(cr, x + half, y);
        }
    ink(cr, 1.0, 0.45);
    cairo_restore(cr);
    // The ellipse is built under a translate and scale, then the transform is restored. Cairo
    // keeps path coordinates as they were when each segment was added, so the path keeps its 260
    // by 90 shape and the later fill is not affected by the scale.
    cairo_save(cr);
    cairo_translate(cr, 470, 560);
    cairo_scale(cr, 260, 90);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0xb08a60), 0.12);
    cairo_fill(cr);
    // Skirting along the back wall.
    fillRect(cr, kBackLeft, kBackFloor - 14, kBackRight - kBackLeft, 14, rgbHex(0x2b1a10));
    // Ceiling: dark boards and the beams across it.
    quad(cr, 0, leftTop, kSceneWidth, rightTop, kBackRight, kBackTop, kBackLeft, kBackTop);
    // The ceiling fill covers the whole trapezoid between the scene's top corners and the back
    // wall's top edge. It goes down before the beams so they sit on it.
    setSourceRgb(cr, rgbHex(0x2e2218));
    cairo_fill(cr);
    // Four beams start at y = 6 and are spaced 15 apart. Each is a little shallower than the one
    // before it (13, 11, 9, then 7 deep), so the nearer beams look heavier.
    for (int i = 0; i < 4; ++i) {
        const double y = 6 + i * 15;
        // inset is 0 at y = leftTop and 1 at kBackTop. x0 and x1 slide by that fraction from the
        // scene edges towards the back wall's top corners, so each beam spans the ceiling at its
        // own depth.
        const double inset = (y - leftTop) / (kBackTop - leftTop);
        const double x0 = kBackLeft * inset, x1 = kSceneWidth - (kSceneWidth - kBackRight) * inset;
        cairo_rectangle(cr, x0, y, x1 - x0, 7 + (3 - i) * 2);
        fillWood(cr, x0, y, x1 - x0, 14, 0x1A10 + i, pal::kWoodDark, pal::kWood);
        ink(cr, 1.2);
    }
    // A broad beam along the very top edge covers the ceiling strip above the receding beams. The
    // hanging stock and lamps below hang from y = 26, just inside it.
    cairo_rectangle(cr, 0, 0, kSceneWidth, 30);
    fillWood(cr, 0, 0, kSceneWidth, 30, 0x1A11, rgbHex(0x1c110a), rgbHex(0x4a2e1b));
    ink(cr, 2);
    // Two posts stand at the back wall's corners. Adding int(px) to the seed gives each post its
    // own grain.
    for (const double px : {kBackLeft - 8, kBackRight - 6}) {
        cairo_rectangle(cr, px, kBackTop, 14, kBackFloor - kBackTop);
        fillWood(cr, px, kBackTop, 14, kBackFloor - kBackTop, 0x1A12 + int(px), pal::kWoodDark, pal::kWood, true);
        ink(cr, 1.4);
    }
}

// The window in the left wall: the wet street outside, a lit shop front
// across it, and rain running down the panes.
void window(cairo_t* cr) {
    const double x0 = 36, x1 = 196;
    // The window's top and bottom edges are projected from heights 150 and 320 on the back wall's
    // left edge, so the frame slopes with the left wall. The glazing bars further down use the
    // same projection from 235 for the cross bar.
    const double top0 = alongVp(kBackLeft, 150, x0), top1 = alongVp(kBackLeft, 150, x1);
    const double bot0 = alongVp(kBackLeft, 320, x0), bot1 = alongVp(kBackLeft, 320, x1);
    quad(cr, x0, top0, x1, top1, x1, bot1, x0, bot0);
    cairo_save(cr);
    // The preserved path is used first as the clip and then as the gradient's fill area. The
    // street, houses, glow and rain drawn next therefore never spill past the panes. The clip ends
    // at the cairo_restore after the rain.
    cairo_clip_preserve(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, top0, 0, bot0);
    addStop(sky, 0, rgbHex(0x8a949a));
    addStop(sky, 0.55, kStreet);
    addStop(sky, 1, rgbHex(0x2f3840));
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // Cairo holds its own reference to the source pattern, so destroying the pattern right after
    // the fill is allowed. The same create, set, fill, destroy order is used for every gradient in
    // this file.
    cairo_pattern_destroy(sky);
    // The houses across the street, one lit window, the wet cobbles.
    quad(cr, x0, top0 + 70, x1, top1 + 60, x1, bot1, x0, bot0);
    setSourceRgb(cr, rgbHex(0x3a3c3e));
    cairo_fill(cr);
    fillRect(cr, 90, 190, 30, 34, pal::kCandle, 0.75);
    addGlow(cr, 105, 207, 40, pal::kCandleGlow, 0.4);
    fillRect(cr, 140, 176, 22, 40, rgbHex(0x22262a));
    fillRect(cr, x0, bot1 - 40, x1 - x0, 60, rgbHex(0x4a5660), 0.8);
    addGlow(cr, 105, bot1 - 20, 50, pal::kCandleGlow, 0.2);
    // Rain streaks and drops on the glass.
    const ValueNoise noise(0x1A20);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 90; ++i) {
        // The streak starts range from 20 above the top edge to 20 below the bottom edge. Streaks
        // therefore run in off the clip edges, and the glass has no clear band at the top or
        // bottom.
        const double rx = x0 + noise.hash(i, 1) * (x1 - x0), ry = top0 - 20 + noise.hash(i, 2) * (bot0 - top0 + 40);
        cairo_move_to(cr, rx, ry);
        // Each streak slants 3 left and falls 14 to 26 depending on the noise, so the rain reads
        // as wind-driven and uneven.
        cairo_line_to(cr, rx - 3, ry + 14 + noise.hash(i, 3) * 12);
        setSourceRgb(cr, rgbHex(0xd6dde0), 0.25 + noise.hash(i, 4) * 0.25);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    // Thirty heavier drops in a separate noise channel (11 to 13) so they do not line up with the
    // streaks. Each is an S-shaped curve of 26 to 46 in length.
    for (int i = 0; i < 30; ++i) {
        const double rx = x0 + noise.hash(i, 11) * (x1 - x0), ry = top0 + noise.hash(i, 12) * (bot0 - top0);
        cairo_move_to(cr, rx, ry);
        cairo_curve_to(cr, rx + 1, ry + 8, rx - 2, ry + 16, rx, ry + 26 + noise.hash(i, 13) * 20);
        setSourceRgb(cr, rgbHex(0xe8eef0), 0.35);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    ink(cr, 3);
    // Glazing bars and the sill.
    const double midX = (x0 + x1) / 2;
    // The vertical glazing bar is the window's centre line, x = 116, projected between the same
    // heights as the frame. The horizontal bar follows the window's own slope at height 235, and
    // both are stroked together in one call.
    cairo_move_to(cr, midX, alongVp(kBackLeft, 150, midX));
    cairo_line_to(cr, midX, alongVp(kBackLeft, 320, midX));
    cairo_move_to(cr, x0, alongVp(kBackLeft, 235, x0));
    cairo_line_to(cr, x1, alongVp(kBackLeft, 235, x1));
    setSourceRgb(cr, pal::kWoodDark);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The sill overhangs the frame by 10 on the left and 4 on the right. It is deeper at the left
    // (14 against 10) because that end is nearer the viewer.
    quad(cr, x0 - 10, bot0, x1 + 4, bot1, x1 + 4, bot1 + 10, x0 - 10, bot0 + 14);
    fillWood(cr, x0 - 10, bot1, x1 - x0 + 14, bot0 - bot1 + 14, 0x1A21, pal::kWoodDark, pal::kWoodLight);
    ink(cr, 1.6);
    // Cold daylight falling in across the floor.
    addGlow(cr, 150, 420, 160, rgbHex(0x8fa2b0), 0.12);
}

// The board of hooks on the back wall: rows of key blanks and card tags.
void keyBoard(cairo_t* cr) {
    // The board is 200 by 196 on the back wall, left of the drawers. With hooks 23 apart across
    // eight columns, the last hook sits at x = 270 + 18 + 7·23 = 449, inside the board's right
    // edge at 470.
    const double x = 270, y = 96, w = 200, h = 196;
    // The shadow is offset 6 right and 6 down from the board's centre, so it shows along the
    // bottom and right edges.
    groundShadow(cr, x + w / 2 + 6, y + h / 2 + 6, w / 2 + 6, h / 2 + 6, 0.45);
    cairo_rectangle(cr, x, y, w, h);
    fillWood(cr, x, y, w, h, 0x1A30, rgbHex(0x3a2414), rgbHex(0x7a5232));
    ink(cr, 2);
    cairo_rectangle(cr, x + 6, y + 6, w - 12, h - 12);
    ink(cr, 1.2, 0.5);
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, 13, "KEYS CUT", x + w / 2, y + 20, pal::kBrassLight,
                                  0.85);
    const ValueNoise noise(0x1A31);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 8; ++col) {
            const double hx = x + 18 + col * 23, hy = y + 34 + row * 42;
            cairo_arc(cr, hx, hy, 2, 0, 2 * M_PI);
            setSourceRgb(cr, pal::kBrassLight);
            cairo_fill(cr);
            // One noise value per hook chooses what hangs there. Below 0.5 it is a key blank
            // (brass below 0.25, grey up to 0.5), from 0.5 to 0.8 a card tag, and from 0.8 up the
            // hook is left empty. Changing the seed reshuffles the board but keeps those
            // proportions.
            const double pick = noise.hash(col, row);
            if (pick < 0.5) {
                // A key blank: a plain bow and an uncut blade.
                cairo_arc(cr, hx, hy + 7, 4.5, 0, 2 * M_PI);
                cairo_rectangle(cr, hx - 1.8, hy + 10, 3.6, 18);
                setSourceRgb(cr, pick < 0.25 ? pal::kBrass : rgbHex(0x9a9a94));
                cairo_fill_preserve(cr);
                ink(cr, 0.9);
                cairo_arc(cr, hx, hy + 7, 1.6, 0, 2 * M_PI);
                setSourceRgb(cr, rgbHex(0x2a1a10));
                cairo_fill(cr);
            } else if (pick < 0.8) {
                // A little card tag on its string.
                cairo_move_to(cr, hx, hy);
                cairo_line_to(cr, hx + 1, hy + 10);
                setSourceRgb(cr, pal::kInk, 0.8);
                cairo_set_line_width(cr, 0.8);
                cairo_stroke(cr);
                cairo_arc(cr, hx + 1, hy + 16, 6, 0, 2 * M_PI);
                setSourceRgb(cr, rgbHex(0xd9c9a3));
                cairo_fill_preserve(cr);
                ink(cr, 0.9);
                // Two short lines stand for writing on the tag. The second is one shorter, so they
                // read as words rather than a rule.
                cairo_move_to(cr, hx - 2, hy + 15);
                cairo_line_to(cr, hx + 4, hy + 15);
                cairo_move_to(cr, hx - 2, hy + 18);
                cairo_line_to(cr, hx + 3, hy + 18);
                ink(cr, 0.6, 0.6);
            }
        }
}

// The wall of small drawers behind the counter, each with a brass label plate.
void drawers(cairo_t* cr) {
    // The cabinet is 6 columns by 7 rows in a 276 by 250 block, giving each drawer a cell of 46 by
    // about 35.7. The frame is drawn 6 wider on each side and 12 taller above, leaving room for
    // the sign painted at y - 1.
    const double x = 490, y = 84, w = 276, h = 250;
    cairo_rectangle(cr, x - 6, y - 12, w + 12, h + 12);
    fillWood(cr, x - 6, y - 12, w + 12, h + 12, 0x1A40, rgbHex(0x2a180c), rgbHex(0x6a4426), true);
    ink(cr, 2);
    const int cols = 6, rows = 7;
    const double dw = w / cols, dh = h / rows;
    const ValueNoise noise(0x1A41);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const double dx = x + c * dw + 2, dy = y + r * dh + 2;
            cairo_rectangle(cr, dx, dy, dw - 4, dh - 4);
            // The seed 0x1A42 + r·7 + c differs for every drawer, because c never reaches 7. No
            // two drawer fronts share a grain.
            fillWood(cr, dx, dy, dw - 4, dh - 4, 0x1A42 + r * 7 + c, rgbHex(0x3c2616), rgbHex(0x8a5c36));
            ink(cr, 1.2);
            // One drawer pulled half out, showing its nails.
            if (r == 4 && c == 1) {
                cairo_rectangle(cr, dx - 3, dy - 6, dw + 2, 6);
                setSourceRgb(cr, rgbHex(0x6a4426));
                cairo_fill_preserve(cr);
                ink(cr, 1);
                for (int k = 0; k < 7; ++k) {
                    cairo_move_to(cr, dx + 4 + k * 5, dy - 6);
                    cairo_line_to(cr, dx + 6 + k * 5, dy - 12 - noise.hash(k, 3) * 3);
                }
                setSourceRgb(cr, rgbHex(0x8a8c90));
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
            }
            // The label plate is offset 2 left of the drawer's centre, matching the knob below it
            // at dx + dw / 2 - 2. The plate's brass shade varies per drawer by up to half the way
            // towards the light brass.
            cairo_rectangle(cr, dx + dw / 2 - 12, dy + 5, 20, 9);
            setSourceRgb(cr, mixRgb(pal::kBrass, pal::kBrassLight, noise.hash(r, c) * 0.5));
            cairo_fill_preserve(cr);
            ink(cr, 0.8);
            cairo_move_to(cr, dx + dw / 2 - 9, dy + 10);
            cairo_line_to(cr, dx + dw / 2 + 4, dy + 10);
            ink(cr, 0.6, 0.6);
            cairo_arc(cr, dx + dw / 2 - 2, dy + dh - 12, 3, 0, 2 * M_PI);
            setSourceRgb(cr, pal::kBrass);
            cairo_fill_preserve(cr);
            ink(cr, 0.8);
        }
    // Sign over the drawers.
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, 15, "NAILS  SCREWS  BRASS", x + w / 2, y - 1,
                                  pal::kBrassLight, 0.8);
}

// Hooks and shelves on the right wall: chains, saws and a coil of wire.
void rightWall(cairo_t* cr) {
    // Two shelves, at back-wall heights 150 and 290, each run from the back-right corner out to
    // the scene edge along the vanishing-point line. The far end is 12 deep against 6 at the wall,
    // so the shelf thickens as it comes nearer.
    for (const double sy : {150.0, 290.0}) {
        cairo_move_to(cr, kBackRight + 6, sy);
        cairo_line_to(cr, kSceneWidth, alongVp(kBackRight, sy, kSceneWidth));
        cairo_line_to(cr, kSceneWidth, alongVp(kBackRight, sy, kSceneWidth) + 12);
        cairo_line_to(cr, kBackRight + 6, sy + 6);
        cairo_close_path(cr);
        fillWood(cr, kBackRight, sy - 40, kSceneWidth - kBackRight, 60, 0x1A50 + int(sy), pal::kWoodDark,
                 pal::kWoodLight);
        ink(cr, 1.4);
    }
    // Tins on the upper shelf.
    for (int i = 0; i < 5; ++i) {
        // Tins sit on the upper shelf's top edge, found by projecting height 150 to each tin's x.
        // They grow 3 wider and 4 taller per step, from 18 by 24 to 30 by 40, and alternate
        // between two colours.
        const double tx = 800 + i * 40, base = alongVp(kBackRight, 150, tx) + 2;
        const double tw = 18 + i * 3, th = 24 + i * 4;
        cairo_rectangle(cr, tx, base - th, tw, th);
        setSourceRgb(cr, i % 2 ? rgbHex(0x5a6a5a) : rgbHex(0x8a3a2a));
        cairo_fill_preserve(cr);
        ink(cr, 1.2);
        cairo_rectangle(cr, tx + 2, base - th * 0.7, tw - 4, th * 0.3);
        setSourceRgb(cr, pal::kPaper, 0.8);
        cairo_fill(cr);
    }
    // Chains hanging in loops from hooks under the upper shelf.
    for (int c = 0; c < 3; ++c) {
        // Three chains hang from under the upper shelf, 56 apart. Each chain's link k sits 9 lower
        // than the last and swings out by 24·sin(πk/8), which is widest at the middle link (k =
        // 4). The swing goes right for chains 0 and 2 and left for chain 1.
        const double hx = 836 + c * 56, hy = alongVp(kBackRight, 150, hx) + 14;
        for (int k = 0; k < 9; ++k) {
            const double t = k / 8.0;
            const double lx = hx + 24 * std::sin(t * M_PI) * (c % 2 ? -1 : 1), ly = hy + k * 9;
            cairo_save(cr);
            cairo_translate(cr, lx, ly);
            // Odd links are narrow and tall, as seen edge-on, and even links are round, as seen
            // face-on. That alternation makes the ellipses read as interlocking links.
            cairo_scale(cr, k % 2 ? 2.6 : 4.2, k % 2 ? 5.5 : 4.2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setSourceRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 3.8);
            // Each link is stroked twice, first wide in ink and then narrower in steel, so it gets
            // a dark outline without a separate path.
            cairo_stroke_preserve(cr);
            setSourceRgb(cr, rgbHex(0x7a7c80));
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
        }
    }
    // A saw on two nails below the chains.
    cairo_move_to(cr, 830, 256);
    cairo_line_to(cr, 970, 236);
    cairo_line_to(cr, 970, 260);
    cairo_line_to(cr, 830, 274);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x9aa0a4));
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    // The teeth step 6.2 along and rise 0.64 each time, which follows the blade's lower edge from
    // (830, 274) to (970, 260), a rise of 14 over 140. The 22 teeth cover about 136 of that
    // length.
    for (int k = 0; k < 22; ++k) {
        const double sx = 832 + k * 6.2, sy = 274 - k * 0.64;
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + 3, sy + 4);
        cairo_line_to(cr, sx + 6, sy - 0.6);
    }
    ink(cr, 0.8);
    // The rounded handle sits at the blade's right end, overlapping it from x = 966.
    roundRect(cr, 966, 230, 30, 36, 8);
    fillWood(cr, 966, 230, 30, 36, 0x1A53, pal::kWoodDark, pal::kWoodLight);
    ink(cr, 1.6);
}

void counter(cairo_t* cr) {
    // The counter is drawn back to front: shadow, then the top as a trapezoid overhanging the
    // front by 24 at the left, then the front face, its raised panels and the brass rule along its
    // edge.
    groundShadow(cr, (kCounterLeft + kCounterRight) / 2, kCounterFoot + 4, (kCounterRight - kCounterLeft) / 2, 16, 0.6);
    quad(cr, kCounterLeft + 24, kCounterTop, kCounterRight + 20, kCounterTop, kCounterRight + 10, kCounterFront,
         kCounterLeft, kCounterFront);
    fillWood(cr, kCounterLeft, kCounterTop, kCounterRight - kCounterLeft + 20, kCounterFront - kCounterTop, 0x1A60,
             rgbHex(0x3a2414), rgbHex(0x9a6a40));
    ink(cr, 2);
    cairo_rectangle(cr, kCounterLeft, kCounterFront, kCounterRight + 10 - kCounterLeft, kCounterFoot - kCounterFront);
    fillWood(cr, kCounterLeft, kCounterFront, kCounterRight - kCounterLeft + 10, kCounterFoot - kCounterFront, 0x1A61,
             rgbHex(0x1e120a), rgbHex(0x5a3a22), true);
    ink(cr, 2);
    // Panels start at 466 and step 80 while px stays below 870, giving six panels, each 66 wide
    // with 14 of margin above and below.
    for (double px = kCounterLeft + 14; px < kCounterRight - 60; px += 80) {
        cairo_rectangle(cr, px, kCounterFront + 14, 66, kCounterFoot - kCounterFront - 28);
        ink(cr, 1.4, 0.7);
    }
    // A measuring rule let into the counter's edge.
    cairo_move_to(cr, kCounterLeft + 2, kCounterFront + 3);
    cairo_line_to(cr, kCounterRight + 8, kCounterFront + 3);
    setSourceRgb(cr, pal::kBrass, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (double tx = kCounterLeft + 10; tx < kCounterRight; tx += 12) {
        cairo_move_to(cr, tx, kCounterFront + 1);
        // Ticks are 12 apart from 462. Whenever int(tx) is a multiple of 5 the tick is longer.
        // Since 462 + 12k ≡ 2 + 2k (mod 5), that happens every fifth tick, first at k = 4 (tx =
        // 510).
        cairo_line_to(cr, tx, kCounterFront + (int(tx) % 5 == 0 ? 6 : 4));
    }
    ink(cr, 0.7, 0.7);
}

// The key-cutting vice at the left end of the counter.
void vice(cairo_t* cr) {
    // The vice sits at the counter's left end. Its jaws span x + 8 to x + 26 and x + 32 to x + 50,
    // and the 6-wide blank drawn last fills the gap between them at x + 26 and rises 14 above the
    // jaws.
    const double x = 478, top = 296;
    groundShadow(cr, x + 30, kCounterTop + 14, 40, 8, 0.5);
    cairo_rectangle(cr, x, top + 18, 60, 26);
    setSourceRgb(cr, rgbHex(0x3d5a48));
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
    cairo_rectangle(cr, x + 8, top, 18, 20);
    cairo_rectangle(cr, x + 32, top, 18, 20);
    setSourceRgb(cr, kIron);
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    // The screw bar runs right from the moving jaw. A short crossbar at its end forms a T-handle.
    cairo_move_to(cr, x + 50, top + 30);
    cairo_line_to(cr, x + 86, top + 30);
    setSourceRgb(cr, kIronDark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 86, top + 20);
    cairo_line_to(cr, x + 86, top + 40);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A blank held in its jaws.
    cairo_rectangle(cr, x + 26, top - 14, 6, 20);
    setSourceRgb(cr, pal::kBrassLight);
    cairo_fill_preserve(cr);
    ink(cr, 0.9);
}

// The till and the scales on the counter, a tray and a ledger beside them.
void counterTop(cairo_t* cr) {
    // Brass till at the right end.
    const double tx = 800, tb = kCounterTop + 12;
    // The till body is a trapezoid 92 wide at its base that narrows to 76 at the top, 50 higher.
    // The display box rises above it, and three rows of five keys sit on the body.
    groundShadow(cr, tx + 46, tb + 4, 56, 8, 0.55);
    quad(cr, tx, tb, tx + 92, tb, tx + 84, tb - 50, tx + 8, tb - 50);
    {
        cairo_pattern_t* g = cairo_pattern_create_linear(tx, 0, tx + 92, 0);
        addStop(g, 0, pal::kBrassLight);
        addStop(g, 0.4, pal::kBrass);
        addStop(g, 1, pal::kBrassDark);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
    }
    ink(cr, 1.6);
    cairo_rectangle(cr, tx + 16, tb - 74, 60, 26);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    cairo_rectangle(cr, tx + 24, tb - 68, 44, 12);
    setSourceRgb(cr, rgbHex(0xf0e2c0));
    cairo_fill_preserve(cr);
    ink(cr, 1);
    // Only the text is drawn; the display and keys are purely painted, with no value behind them.
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kPrintBoldFace, 10, "3 . 6", tx + 46, tb - 58, pal::kInk);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            // Each row of keys shifts 2 right and 11 down from the row above, which slants the
            // keyboard to follow the till's sloping face.
            cairo_arc(cr, tx + 16 + c * 15 + r * 2, tb - 38 + r * 11, 3.2, 0, 2 * M_PI);
            setSourceRgb(cr, rgbHex(0xf0e6d0));
            cairo_fill_preserve(cr);
            ink(cr, 0.8);
        }
    // Beam scales with their pans.
    const double sx = 700;
    // The scales stand at x = 700: a 68-high pillar with the beam tipped 4 higher on the right.
    // Each pan hangs by two strings spread 14 either way from its end of the beam.
    cairo_rectangle(cr, sx - 3, kCounterTop - 62, 6, 68);
    setSourceRgb(cr, pal::kBrassDark);
    cairo_fill_preserve(cr);
    ink(cr, 1);
    cairo_move_to(cr, sx - 44, kCounterTop - 58);
    cairo_line_to(cr, sx + 44, kCounterTop - 62);
    setSourceRgb(cr, pal::kBrass);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (const double px : {sx - 44, sx + 44}) {
        cairo_move_to(cr, px, kCounterTop - 60);
        cairo_line_to(cr, px - 14, kCounterTop - 16);
        cairo_move_to(cr, px, kCounterTop - 60);
        cairo_line_to(cr, px + 14, kCounterTop - 16);
        ink(cr, 0.8, 0.8);
        cairo_save(cr);
        cairo_translate(cr, px, kCounterTop - 14);
        cairo_scale(cr, 20, 6);
        // In the scaled space an arc from 0 to π runs through the lower half, since y grows
        // downward. close_path then draws the straight rim across the top, giving a shallow bowl
        // 40 wide and 6 deep.
        cairo_arc(cr, 0, 0, 1, 0, M_PI);
        cairo_restore(cr);
        cairo_close_path(cr);
        setSourceRgb(cr, pal::kBrass);
        cairo_fill_preserve(cr);
        ink(cr, 1.2);
    }
    // A ledger lying open at the left.
    quad(cr, 580, kCounterTop + 4, 650, kCounterTop + 2, 656, kCounterTop + 22, 574, kCounterTop + 26);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill_preserve(cr);
    ink(cr, 1.2);
    for (int k = 0; k < 4; ++k) {
        // Each ruled line starts one further right on the left page and ends one further right on
        // the right page. This follows the ledger's slanted outline.
        cairo_move_to(cr, 584 + k, kCounterTop + 9 + k * 4);
        cairo_line_to(cr, 610, kCounterTop + 9 + k * 4);
        cairo_move_to(cr, 620, kCounterTop + 8 + k * 4);
        cairo_line_to(cr, 646 + k, kCounterTop + 8 + k * 4);
    }
    ink(cr, 0.6, 0.5);
    // The tray of odd coins taken in.
    cairo_save(cr);
    cairo_translate(cr, 752, kCounterTop + 20);
    cairo_scale(cr, 26, 8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0x3a2a20));
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
}

// Buckets, kettles and lamps hung from the beams.
void hangingStock(cairo_t* cr) {
    // One stock item hung on a string from the top beam: its x position, the string's length, and
    // kind, which picks the drawing.
    struct Hung {
        double x, length;
        int kind;  // 0 bucket, 1 kettle, 2 coil of rope
    };
    // The string lengths differ so the items hang at staggered heights. Kind 0 takes the bucket
    // branch, and any other value takes the second branch.
    const Hung hung[] = {{60, 80, 0}, {150, 60, 1}, {474, 40, 1}, {860, 34, 0}, {910, 70, 0}, {966, 86, 1}};
    for (const Hung& h : hung) {
        cairo_move_to(cr, h.x, 26);
        cairo_line_to(cr, h.x, 26 + h.length);
        setSourceRgb(cr, pal::kInk, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        const double y = 26 + h.length;
        // A bucket is a tapered quad 40 wide at the top and 30 at the bottom, 36 deep, shaded side
        // to side. It has an arched handle and two hoops.
        if (h.kind == 0) {
            quad(cr, h.x - 20, y + 10, h.x + 20, y + 10, h.x + 15, y + 46, h.x - 15, y + 46);
            cairo_pattern_t* g = cairo_pattern_create_linear(h.x - 20, 0, h.x + 20, 0);
            addStop(g, 0, rgbHex(0xb8bcbe));
            addStop(g, 0.5, rgbHex(0x80868a));
            addStop(g, 1, rgbHex(0x3a3e42));
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            ink(cr, 1.6);
            cairo_arc(cr, h.x, y + 12, 20, M_PI, 2 * M_PI);
            ink(cr, 1.4);
            for (double by : {y + 18, y + 38}) {
                // The hoop insets track the bucket's taper, whose sides move 5 in over 36 of
                // height, about 0.14 per unit. For the lower hoop at y + 38 that gives 28 × 0.14 =
                // 3.92 in from each side.
                cairo_move_to(cr, h.x - 19 + (by - y - 10) * 0.14, by);
                cairo_line_to(cr, h.x + 19 - (by - y - 10) * 0.14, by);
            }
            ink(cr, 1.0, 0.6);
        } else {
            cairo_save(cr);
            cairo_translate(cr, h.x, y + 30);
            cairo_scale(cr, 22, 17);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            // The radial gradient's inner circle is offset up and to the left of the body's
            // centre. This puts a highlight on the kettle's upper left.
            cairo_pattern_t* g = cairo_pattern_create_radial(h.x - 8, y + 24, 2, h.x, y + 30, 24);
            addStop(g, 0, rgbHex(0xd08a5a));
            addStop(g, 1, rgbHex(0x5a2e18));
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            ink(cr, 1.6);
            // The spout is stroked twice along the same curve, first wide in ink and then narrower
            // in copper, so it gets an outline.
            cairo_move_to(cr, h.x + 18, y + 32);
            cairo_curve_to(cr, h.x + 30, y + 30, h.x + 34, y + 20, h.x + 40, y + 14);
            setSourceRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            cairo_move_to(cr, h.x + 18, y + 32);
            cairo_curve_to(cr, h.x + 30, y + 30, h.x + 34, y + 20, h.x + 40, y + 14);
            setSourceRgb(cr, rgbHex(0x9a5a34));
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
            // The arc from π to 2π spans the top half, giving the handle over the kettle's lid.
            cairo_arc(cr, h.x, y + 14, 14, M_PI, 2 * M_PI);
            ink(cr, 2.2);
        }
    }
}

// The stove: black iron on four legs, a pipe up into the ceiling, the
// firebox door ajar on the flames.
void stove(cairo_t* cr) {
    // The stove is drawn in this order: shadow, flue pipe, legs, body, top plate, firebox opening
    // with its fire, swung-open door, maker's plate, and finally the firelight glows. The body
    // ends 30 above foot, which leaves room for the legs.
    const double x = kStoveX, w = kStoveW, foot = kStoveFoot, top = 396;
    groundShadow(cr, x + w / 2 + 10, foot + 4, w * 0.7, 18, 0.65);
    // Pipe up to the beams and elbowing into the wall.
    cairo_rectangle(cr, x + w / 2 - 14, 40, 28, top - 40);
    // The gradient runs across the pipe's width, light on the left and dark on the right, so the
    // pipe looks round. The three lines drawn after it mark the pipe's joints.
    cairo_pattern_t* g = cairo_pattern_create_linear(x + w / 2 - 14, 0, x + w / 2 + 14, 0);
    addStop(g, 0, rgbHex(0x5a5a5c));
    addStop(g, 0.35, rgbHex(0x3a3a3c));
    addStop(g, 1, rgbHex(0x141416));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 1.6);
    for (double py : {120.0, 220.0, 320.0}) {
        cairo_move_to(cr, x + w / 2 - 14, py);
        cairo_line_to(cr, x + w / 2 + 14, py);
    }
    ink(cr, 1.2, 0.7);
    // Legs and body.
    for (const double lx : {x + 10, x + w - 22}) {
        cairo_rectangle(cr, lx, foot - 30, 12, 30);
        setSourceRgb(cr, kIronDark);
        cairo_fill_preserve(cr);
        ink(cr, 1.2);
    }
    roundRect(cr, x, top, w, foot - 30 - top, 10);
    cairo_pattern_t* body = cairo_pattern_create_linear(x, 0, x + w, 0);
    addStop(body, 0, rgbHex(0x4a4a4c));
    addStop(body, 0.3, rgbHex(0x2c2c2e));
    addStop(body, 1, rgbHex(0x101012));
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    ink(cr, 2);
    // Top plate with its rim.
    quad(cr, x - 8, top + 4, x + w + 8, top + 4, x + w, top - 10, x, top - 10);
    setSourceRgb(cr, rgbHex(0x2a2a2c));
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
    // The firebox: a glowing opening and its door swung aside.
    roundRect(cr, kFireX - 34, kFireY - 30, 68, 54, 6);
    setSourceRgb(cr, rgbHex(0x1a0c06));
    cairo_fill_preserve(cr);
    ink(cr, 2);
    cairo_save(cr);
    roundRect(cr, kFireX - 30, kFireY - 26, 60, 46, 5);
    cairo_clip(cr);
    cairo_pattern_t* fire = cairo_pattern_create_radial(kFireX, kFireY + 18, 4, kFireX, kFireY + 10, 44);
    addStop(fire, 0, pal::kCandle);
    addStop(fire, 0.4, rgbHex(0xf08a2c));
    addStop(fire, 1, rgbHex(0x5a1a08));
    cairo_set_source(cr, fire);
    // cairo_paint covers the whole clip. The clip inside the save/restore therefore decides the
    // fire's shape, and the radial gradient only decides its colours.
    cairo_paint(cr);
    cairo_pattern_destroy(fire);
    cairo_restore(cr);
    // The open door hangs from the opening's right edge and flares out to x + 62, taller at its
    // outer edge. This makes it read as swung towards the viewer. The brass dot drawn after it is
    // its knob.
    quad(cr, kFireX + 34, kFireY - 30, kFireX + 62, kFireY - 40, kFireX + 62, kFireY + 32, kFireX + 34, kFireY + 24);
    setSourceRgb(cr, rgbHex(0x262628));
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
    cairo_arc(cr, kFireX + 54, kFireY - 4, 3, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill(cr);
    // The maker's plate, and firelight on the floor in front.
    roundRect(cr, x + w / 2 - 30, top + 10, 60, 14, 4);
    setSourceRgb(cr, pal::kBrassDark);
    cairo_fill_preserve(cr);
    ink(cr, 1);
    // Two glows: a wide, faint one on the floor in front of the stove and a smaller, stronger one
    // on the firebox itself.
    addGlow(cr, kFireX, foot + 10, 120, rgbHex(0xff8a3a), 0.22);
    addGlow(cr, kFireX, kFireY, 70, rgbHex(0xff8a3a), 0.3);
}

// Crates and a keg of nails on the floor, a coil of wire against the counter.
void floorStock(cairo_t* cr) {
    // The crate and barrel painters come from the shared scene kit, and each gets its own seed so
    // their textures differ.
    crate(cr, 330, 430, 90, 56, 24, 0x1A70, 0.85);
    barrel(cr, 300, 520, 56, 70, 0x1A71, 0.8);
    crate(cr, 930, 520, 80, 64, 26, 0x1A72, 0.8);
    // Wire coil leaning on the counter.
    for (int k = 0; k < 6; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 440 + k * 2, kCounterFoot - 34);
        cairo_scale(cr, 22, 30);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setSourceRgb(cr, k % 2 ? rgbHex(0x8a6a40) : rgbHex(0x5a4428));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    // A galvanised bucket and a sack of coal standing at the counter's foot.
    groundShadow(cr, 566, kCounterFoot + 4, 30, 7, 0.55);
    // The bucket is a tapered quad from 48 wide at the top to 36 at the foot. A dark ellipse at
    // its top edge is the open mouth.
    quad(cr, 542, kCounterFoot - 44, 590, kCounterFoot - 44, 584, kCounterFoot, 548, kCounterFoot);
    cairo_pattern_t* tin = cairo_pattern_create_linear(542, 0, 590, 0);
    addStop(tin, 0, rgbHex(0xb8bcbe));
    addStop(tin, 0.45, rgbHex(0x80868a));
    addStop(tin, 1, rgbHex(0x34383c));
    cairo_set_source(cr, tin);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(tin);
    ink(cr, 1.6);
    cairo_save(cr);
    cairo_translate(cr, 566, kCounterFoot - 44);
    cairo_scale(cr, 24, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0x1e1c1a));
    cairo_fill_preserve(cr);
    ink(cr, 1.2);
    pieces::sack(cr, 282, 550, 56, 58, rgbHex(0x6a5a40));
    // Padlocks in a row on the shelf under the window.
    const double y = alongVp(kBackLeft, 352, 40);
    quad(cr, 10, y, 230, alongVp(kBackLeft, 352, 230), 230, alongVp(kBackLeft, 352, 230) + 8, 10, y + 12);
    fillWood(cr, 10, y - 10, 220, 40, 0x1A73, pal::kWoodDark, pal::kWoodLight);
    ink(cr, 1.4);
}

void lamps(cairo_t* cr) {
    // Two lamps hang from the top beam at x = 330 and 790. For each one the wide warm glow is
    // painted before the lantern so the lantern sits on top of it, and a small bright glow is
    // added after it for the flame.
    for (const double lx : {330.0, 790.0}) {
        cairo_move_to(cr, lx, 26);
        cairo_line_to(cr, lx, 52);
        setSourceRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        addGlow(cr, lx, 72, 300, kLampGlow, 0.28);
        puzzlepaint::paintObject(cr, "lantern", lx - 22, 46, 44);
        addGlow(cr, lx, 70, 26, pal::kCandle, 0.55);
    }
}

// Paints the whole room. Each call draws over the ones before it, so this order is the depth
// order: the stove covers the floor stock, the hanging stock covers the stove's pipe, and the
// lamps come last. The glow, fog and finish are applied over everything.
void paintShop(cairo_t* cr) {
    room(cr);
    window(cr);
    keyBoard(cr);
    drawers(cr);
    rightWall(cr);
    counter(cr);
    vice(cr);
    counterTop(cr);
    floorStock(cr);
    stove(cr);
    hangingStock(cr);
    lamps(cr);
    // Lamp-warm room, the cold of the street at the window, smoke under the beams.
    addGlow(cr, 560, 360, 460, kLampGlow, 0.08);
    fogBank(cr, 20, 100, rgbHex(0x5a4a3a), 0.22, 0x1A80);
    paintedFinish(cr, 0x1A81, 0.7);
}

// Foreground: a keg of nails in the near left corner and a chain hanging at
// the right edge.
void frontKeg(cairo_t* cr) {
    // A large barrel in the near left corner, mostly below the scene's lower edge, with 40 nail
    // strokes poking up from its open top.
    groundShadow(cr, 60, 660, 100, 20, 0.6);
    barrel(cr, 40, 670, 150, 130, 0x1AF1, 0.75);
    const ValueNoise noise(0x1AF2);
    for (int k = 0; k < 40; ++k) {
        // Nail positions run from x = -20 to 100 and y = 540 to 554. Each nail leans by up to 5
        // either way and stands 8 to 16 tall, all from separate noise channels of the same seed.
        const double nx = -20 + noise.hash(k, 1) * 120, ny = 540 + noise.hash(k, 2) * 14;
        cairo_move_to(cr, nx, ny);
        cairo_line_to(cr, nx + (noise.hash(k, 3) - 0.5) * 10, ny - 8 - noise.hash(k, 4) * 8);
        setSourceRgb(cr, mixRgb(rgbHex(0x5a5c60), rgbHex(0xb0b4b8), noise.hash(k, 5)));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
}

// A chain hangs down the right edge in 26 links, 16 apart, from y = 20 to 420. It wobbles by up to
// 6 sideways. Odd links are drawn narrow and even links wide, and each link is stroked twice, in
// ink and then in iron.
void frontChain(cairo_t* cr) {
    for (int k = 0; k < 26; ++k) {
        const double lx = 1000 + 6 * std::sin(k * 0.3), ly = 20 + k * 16;
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        if (k % 2) cairo_scale(cr, 3.5, 10);
        else cairo_scale(cr, 8, 10);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setSourceRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke_preserve(cr);
        setSourceRgb(cr, k % 2 ? kIron : rgbHex(0x6a6c70));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// The fire in the stove flickers: a glow sprite that swells and fades.
bool writeStoveFlicker(const std::string& folder, const std::string& fileName) {
    // The sprite is 96 by 80. The context lives only inside the inner block, so it has been
    // released before the sprite is passed to writeFlickerAnimation.
    SurfacePtr sprite = makeSurface(96, 80);
    {
        ContextPtr cr = makeContext(sprite.get());
        // The gradient fades from a bright, partly opaque core to full transparency at radius 44.
        // The sprite therefore blends into the painted fire with no hard edge.
        cairo_pattern_t* g = cairo_pattern_create_radial(48, 52, 2, 48, 46, 44);
        cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.86, 0.5, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 0.35, 1.0, 0.55, 0.18, 0.4);
        cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.4, 0.1, 0.0);
        cairo_set_source(cr.get(), g);
        cairo_paint(cr.get());
        cairo_pattern_destroy(g);
        // Tongues of flame.
        for (int i = 0; i < 3; ++i) {
            // Three flame tongues sit 14 apart at x = 34, 48 and 62. The middle one stands taller
            // (34 against 22), and all of them rise from y = 64.
            const double fx = 34 + i * 14, h = 22 + (i % 2) * 12;
            cairo_move_to(cr.get(), fx - 7, 64);
            cairo_curve_to(cr.get(), fx - 9, 64 - h * 0.5, fx + 3, 64 - h * 0.7, fx, 64 - h);
            cairo_curve_to(cr.get(), fx + 8, 64 - h * 0.5, fx + 8, 60, fx + 7, 64);
            cairo_close_path(cr.get());
            cairo_set_source_rgba(cr.get(), 1.0, 0.8, 0.4, 0.8);
            cairo_fill(cr.get());
        }
    }
    // Returns whatever writeFlickerAnimation reports, so a failure there is passed straight up to
    // the caller.
    return writeFlickerAnimation(folder, fileName, "StoveFlicker", sprite.get());
}

}  // namespace

// The plan is a function-local static, built on first call and then shared by every later call.
// Its contents are the scene number and name, a tint, the room painter, the item entries, the
// hint-token entries, the two foreground painters, the per-name counts and the flicker animation.
const ScenePlan& ironmongerScene() {
    static const ScenePlan plan = {
        7, "07_Ironmonger", rgbHex(0xffe2bc), paintShop,
        {
            {"KEY", "key", 520, 352, 34, -20, 1.0},
            {"KEY", "key", 300, 250, 34, 80, 0.8},
            {"KEY", "key", 612, 560, 36, 30, 0.9},
            {"KEY", "key", 860, 232, 34, -60, 0.75},
            {"KEY", "key", 984, 298, 36, 10, 0.75},
            {"KEY_TAG", "key_tag", 440, 190, 36, 10, 0.85},
            {"KEY_TAG", "key_tag", 884, 362, 36, -20, 1.0},
            {"KEY_TAG", "key_tag", 384, 520, 38, 40, 0.9},
            {"KEY_TAG", "key_tag", 560, 260, 34, 0, 0.85},
            {"KEY_TAG", "key_tag", 990, 444, 38, -30, 0.8},
            {"FILE", "file", 640, 350, 44, 60, 1.0},
            {"FILE", "file", 126, 584, 46, -20, 0.85},
            {"FILE", "file", 900, 300, 40, 20, 0.75},
            {"PADLOCK", "padlock", 68, 428, 30, -8, 0.75},
            {"PADLOCK", "padlock", 760, 560, 32, 10, 0.9},
            {"PADLOCK", "padlock", 372, 418, 28, -10, 0.85},
            {"NAIL", "nail", 480, 580, 42, 20, 0.95},
            {"NAIL", "nail", 598, 128, 40, 0, 0.8},
            {"NAIL", "nail", 160, 382, 42, 70, 0.8},
            {"SCREW", "screw", 702, 200, 36, 0, 0.8},
            {"SCREW", "screw", 842, 588, 38, 60, 0.9},
            {"HINGE", "hinge", 410, 140, 34, 0, 0.8},
            {"HINGE", "hinge", 300, 446, 36, -10, 0.9},
            {"PLIERS", "pliers", 900, 530, 42, 40, 0.9},
            {"PLIERS", "pliers", 650, 520, 40, -20, 0.85},
            {"OIL_CAN", "oil_can", 100, 380, 40, 0, 0.75},
            {"OIL_CAN", "oil_can", 790, 500, 40, 0, 0.85},
            {"BRASS_WEIGHT", "brass_weight", 662, 318, 28, 0, 0.95},
            {"BRASS_WEIGHT", "brass_weight", 982, 590, 30, 0, 0.8},
            {"COIN", "coin", 746, 354, 20, 0, 1.0},
            {"COIN", "coin", 420, 600, 22, 0, 0.9},
            {"COIN", "coin", 150, 546, 22, 0, 0.85},
            {"SPECTACLES", "spectacles", 590, 335, 34, -8, 0.95},
            {"SPECTACLES", "spectacles", 330, 580, 36, 12, 0.85},
            {"HAMMER", "hammer", 988, 394, 44, 30, 0.8},
            {"HAMMER", "hammer", 470, 522, 44, -70, 0.9},
            {"CHISEL", "chisel", 700, 500, 40, 10, 0.9},
            {"CHISEL", "chisel", 248, 360, 36, -40, 0.8},
            {"HORSESHOE", "horseshoe", 480, 224, 30, 0, 0.8},
            {"SCISSORS", "scissors", 680, 590, 36, 50, 0.9},
        },
        {
            {nullptr, "hint_token", 548, 600, 30, 0, 1.0},
            {nullptr, "hint_token", 258, 180, 30, 0, 1.0},
        },
        {{"keg", frontKeg}, {"chain", frontChain}},
        {{"KEY", 3}, {"KEY_TAG", 2}, {"FILE", 1}, {"PADLOCK", 1}, {"NAIL", 1}, {"SCREW", 1}, {"HINGE", 1},
         {"PLIERS", 1}, {"OIL_CAN", 1}, {"BRASS_WEIGHT", 1}, {"COIN", 1}, {"SPECTACLES", 1}, {"CHISEL", 1}},
        {{"StoveFlicker.xml", kFireX - 48, kFireY - 48, writeStoveFlicker}},
    };
    // Of the counts listed, KEY takes 3 of its 5 entries and KEY_TAG 2 of its 5, and the other
    // named kinds take 1. HAMMER, HORSESHOE and SCISSORS have entries but no count. The flicker is
    // placed at (kFireX - 48, kFireY - 48) = (123, 420): 48 is half the sprite's width, which
    // centres it on the fire horizontally, and the sprite's gradient centre then falls near (171,
    // 470), just below kFireY.
    return plan;
}

}  // namespace scenes
