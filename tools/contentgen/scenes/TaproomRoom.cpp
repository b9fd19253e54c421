/*
 * Paints the fixed parts of the taproom into a cairo context in scene coordinates: walls, floor,
 * ceiling, fireplace, bar, signs and hanging lamps, plus table and chair pieces that scenes place
 * themselves. The single TaproomLook flag switches the fire, the bar, the window and the back-room
 * door between their open and after-hours versions. Side walls, floor boards and ceiling beams are
 * projected from the back-wall rectangle toward the vanishing point (kVpX, kVpY), so changing
 * those header constants reshapes the whole room. Each painter draws over what is already there,
 * and paintRoom fills the whole back wall, so the fireplace, bar and furniture must be painted
 * after it. Every texture and noise call is given a constant seed.
 */
#include "tools/contentgen/scenes/TaproomRoom.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/recipes/Motifs.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"
#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"

namespace scenes::taproom {

namespace {

namespace pal = palette;

// Shared by the back wall and, scaled darker, by both side walls, so changing it recolours all
// three together.
const Rgb kPlaster = rgbHex(0x9c7b55);
// Tip points of the two darts painted in the dartboard by paintSigns; both lie inside the board's
// 32 px radius around (462, 150): A is about 5.7 px from the centre and B about 16 px.
constexpr double kDartA[] = {458, 146};
constexpr double kDartB[] = {470, 164};
// The street window on the right wall.
constexpr double kWindow[4][2] = {{930, 120}, {1000, 96}, {1000, 300}, {930, 296}};

// Only builds the window's quadrilateral as the current path; callers fill it or clip to it, so
// the outline is defined in one place.
void windowPath(cairo_t* cr) {
    quad(cr, kWindow[0][0], kWindow[0][1], kWindow[1][0], kWindow[1][1], kWindow[2][0], kWindow[2][1], kWindow[3][0],
         kWindow[3][1]);
}

// Beads and runs of rain on the glass, the street lamp smeared behind them.
void rainOnGlass(cairo_t* cr) {
    // Clipping to the window inside save/restore keeps every streak and bead on the glass, and the
    // restore drops the clip so later drawing in paintRoom is not confined to the pane.
    cairo_save(cr);
    windowPath(cr);
    cairo_clip(cr);
    addGlow(cr, 972, 176, 34, pal::kCandleGlow, 0.25);
    const ValueNoise noise(0xB0A0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each of the 26 streaks starts at a noise-chosen point and runs down with a slight S wobble,
    // ending in a brighter bead; if all three hashes were 0.5 the streak would start at (965,
    // 195), run 8 + 13 = 21 px and end in a bead at (965.5, 216).
    for (int i = 0; i < 26; ++i) {
        const double x = 932 + noise.hash(i, 1) * 66, y = 100 + noise.hash(i, 2) * 190;
        const double run = 8 + noise.hash(i, 3) * 26;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 1, y + run * 0.4, x - 1, y + run * 0.7, x + 0.5, y + run);
        setSourceRgb(cr, rgbHex(0xc9d6e0), 0.35);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_arc(cr, x + 0.5, y + run, 1.6, 0, 2 * M_PI);
        setSourceRgb(cr, rgbHex(0xe8f0f4), 0.55);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// What shows through the open door: the back room by a lantern, its barrels,
// a shelf of stores and the crate that came on Tuesday.
void backRoom(cairo_t* cr) {
    // The far wall is inset 14 px left, 10 right, 24 top and 40 bottom inside the doorway to read
    // as depth; with the header values it spans x 418..470 and y 264..390.
    const double l = kDoorLeft, r = kDoorRight, t = kDoorTop, b = kBackFloor;
    // The far wall, smaller, and the floor and side walls running to it.
    const double fl = l + 14, fr = r - 10, ft = t + 24, fb = b - 40;
    fillRect(cr, l, t, r - l, b - t, rgbHex(0x2a1c12));
    fillRect(cr, fl, ft, fr - fl, fb - ft, rgbHex(0x4a3522));
    brushTexture(cr, fl, ft, fr - fl, fb - ft, rgbHex(0x5a4028), 0.3, 60, 10, 0xB0B0, 0.3);
    // The floor is the trapezoid between the doorway's bottom corners and the far wall's, filled
    // before the board lines so they lie on it.
    quad(cr, l, b, fl, fb, fr, fb, r, b);
    setSourceRgb(cr, rgbHex(0x3a2616));
    cairo_fill(cr);
    // Three joints at quarter steps between the far wall's foot and the door sill, each with its
    // ends interpolated between jamb and far-wall edge; for example i = 2 gives y = 410 running
    // from x 411 to 475.
    for (int i = 1; i < 4; ++i) {
        const double y = fb + (b - fb) * i / 4.0;
        cairo_move_to(cr, l + (fl - l) * (1 - i / 4.0), y);
        cairo_line_to(cr, r + (fr - r) * (1 - i / 4.0), y);
    }
    ink(cr, 0.8, 0.5);
    // A shelf of jars on the far wall.
    cairo_rectangle(cr, fl + 2, ft + 36, fr - fl - 4, 4);
    setSourceRgb(cr, pal::kWood);
    cairo_fill(cr);
    // Four jars 11 px apart standing on the shelf at ft + 36, alternating between two colours by
    // parity.
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, fl + 6 + i * 11, ft + 24, 8, 12);
        setSourceRgb(cr, i % 2 ? rgbHex(0x9a8a66) : rgbHex(0x6a5a40));
        cairo_fill_preserve(cr);
        ink(cr, 0.8);
    }
    // Barrels along the left, the crate on its own to the right.
    barrel(cr, fl + 10, fb + 6, 22, 30, 0xB0B1, 0.7);
    barrel(cr, fl + 26, fb + 10, 22, 32, 0xB0B2, 0.75);
    crate(cr, fr - 34, fb - 6, 30, 24, 8, 0xB0B3, 0.9);
    // Rope round the crate and its stencilled mark.
    cairo_move_to(cr, fr - 20, fb - 6);
    cairo_line_to(cr, fr - 20, fb + 18);
    setSourceRgb(cr, rgbHex(0xb79a67));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_rectangle(cr, fr - 31, fb + 4, 8, 6);
    ink(cr, 1.0, 0.8);
    // The lantern they left burning on a hook.
    addGlow(cr, fl + 30, ft + 12, 46, pal::kCandleGlow, 0.45);
    // The glow goes down before the lantern so the lantern is painted over its brightest part.
    puzzlepaint::paintObject(cr, "lantern", fl + 22, ft + 2, 18);
    // The door leaf swung back into the room, hinged on the left jamb.
    quad(cr, l, t, l + 18, t + 14, l + 18, b - 10, l, b);
    fillWood(cr, l, t, 18, b - t, 0xB0B4, rgbHex(0x1c110a), pal::kWood, true);
    ink(cr, 1.4);
}

void closedDoor(cairo_t* cr) {
    // The closed door fills the same opening that backRoom would show, so doorway paints exactly
    // one of the two.
    cairo_rectangle(cr, kDoorLeft, kDoorTop, kDoorRight - kDoorLeft, kBackFloor - kDoorTop);
    fillWood(cr, kDoorLeft, kDoorTop, kDoorRight - kDoorLeft, kBackFloor - kDoorTop, 0xB0B5, pal::kWoodDark,
             pal::kWood, true);
    // Starts a fresh path for the plank seams; seams every 19 px from x 423 give three lines and
    // four planks across the 76 px door.
    cairo_new_path(cr);
    for (double x = kDoorLeft + 19; x < kDoorRight; x += 19) {
        cairo_move_to(cr, x, kDoorTop);
        cairo_line_to(cr, x, kBackFloor);
    }
    ink(cr, 1.2, 0.6);
    // Two straps, one 30 px below the door head and one 40 px above the floor line, at y 270 and
    // 390.
    for (const double y : {kDoorTop + 30, kBackFloor - 40}) {
        cairo_rectangle(cr, kDoorLeft + 2, y, kDoorRight - kDoorLeft - 4, 7);
        setSourceRgb(cr, rgbHex(0x23262a), 0.9);
        cairo_fill(cr);
    }
    cairo_arc(cr, kDoorRight - 12, 340, 4, 0, 2 * M_PI);
    setSourceRgb(cr, rgbHex(0x23262a));
    cairo_fill(cr);
}

void doorway(cairo_t* cr, const TaproomLook& look) {
    // Only this flag chooses between the open back room and the closed door; the frame is drawn
    // over either.
    if (look.afterHours)
        backRoom(cr);
    else
        closedDoor(cr);
    // The frame round it.
    cairo_move_to(cr, kDoorLeft - 6, kBackFloor);
    cairo_line_to(cr, kDoorLeft - 6, kDoorTop - 8);
    cairo_line_to(cr, kDoorRight + 6, kDoorTop - 8);
    cairo_line_to(cr, kDoorRight + 6, kBackFloor);
    cairo_line_to(cr, kDoorRight, kBackFloor);
    cairo_line_to(cr, kDoorRight, kDoorTop);
    cairo_line_to(cr, kDoorLeft, kDoorTop);
    cairo_line_to(cr, kDoorLeft, kBackFloor);
    cairo_close_path(cr);
    fillWood(cr, kDoorLeft - 6, kDoorTop - 8, kDoorRight - kDoorLeft + 12, kBackFloor - kDoorTop + 8, 0xB0B6,
             pal::kWoodDark, pal::kWoodLight, true);
    ink(cr, 1.6);
}

}  // namespace

// Paints the room shell back to front: back wall, doorway, side walls, window, floor, ceiling,
// then the front beam, corner posts and bench, which overlap what came before.
void paintRoom(cairo_t* cr, const TaproomLook& look) {
    // Back wall: plaster above dark panelling.
    cairo_rectangle(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, kBackFloor - kBackTop);
    setSourceRgb(cr, kPlaster);
    cairo_fill(cr);
    // The texture reaches from the top of the back wall to y 350, under the top of the panelling
    // that starts at y 330 and covers the rest down to the floor line.
    brushTexture(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, 300, kPlaster, 0.25, 900, 30, 0xB001, 0.22);
    cairo_rectangle(cr, kBackLeft, 330, kBackRight - kBackLeft, kBackFloor - 330);
    fillWood(cr, kBackLeft, 330, kBackRight - kBackLeft, 100, 0xB002, pal::kWoodDark, pal::kWood, true);
    cairo_new_path(cr);
    // Panel outlines every 62 px from x 120 while x < 860 give twelve 50 px panels; the doorway
    // painted next covers those it crosses.
    for (double x = kBackLeft + 10; x < kBackRight - 40; x += 62) {
        cairo_rectangle(cr, x, 342, 50, 78);
        ink(cr, 1.4, 0.6);
    }
    doorway(cr, look);
    // Left wall, in shadow, and right wall with a window.
    const double leftFloor = kBackFloor + (kBackFloor - kVpY) * (kBackLeft - 0) / (kVpX - kBackLeft);
    quad(cr, 0, kBackTop - (kVpY - kBackTop) * kBackLeft / (kVpX - kBackLeft), kBackLeft, kBackTop, kBackLeft,
         kBackFloor, 0, leftFloor);
    setSourceRgb(cr, scaleRgb(kPlaster, 0.55));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    // The same projection to the right edge; the ratios divide by kBackRight − kVpX = 430 rather
    // than 360 because the vanishing point sits left of the back wall's centre.
    const double rightTop = kBackTop - (kVpY - kBackTop) * (kSceneWidth - kBackRight) / (kBackRight - kVpX);
    const double rightFloor = kBackFloor + (kBackFloor - kVpY) * (kSceneWidth - kBackRight) / (kBackRight - kVpX);
    quad(cr, kBackRight, kBackTop, kSceneWidth, rightTop, kSceneWidth, rightFloor, kBackRight, kBackFloor);
    setSourceRgb(cr, scaleRgb(kPlaster, 0.7));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    // Window on the right wall: night outside, a lamp across the street.
    windowPath(cr);
    setSourceRgb(cr, rgbHex(0x18222e));
    cairo_fill_preserve(cr);
    ink(cr, 3);
    addGlow(cr, 975, 170, 20, pal::kCandle, 0.5);
    if (look.afterHours) rainOnGlass(cr);
    // The bars split the pane at its middles: x 965 is halfway between 930 and 1000, and the cross
    // bar joins the midpoints of the side edges, (120 + 296) / 2 = 208 and (96 + 300) / 2 = 198,
    // so it follows the wall's slant.
    cairo_move_to(cr, 965, 108);
    cairo_line_to(cr, 965, 298);
    cairo_move_to(cr, 930, 208);
    cairo_line_to(cr, 1000, 198);
    setSourceRgb(cr, pal::kWoodDark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Floor boards running to the back wall.
    cairo_move_to(cr, 0, leftFloor);
    cairo_line_to(cr, kBackLeft, kBackFloor);
    cairo_line_to(cr, kBackRight, kBackFloor);
    cairo_line_to(cr, kSceneWidth, rightFloor);
    cairo_line_to(cr, kSceneWidth, kSceneHeight);
    cairo_line_to(cr, 0, kSceneHeight);
    cairo_close_path(cr);
    fillWood(cr, 0, kBackFloor, kSceneWidth, kSceneHeight - kBackFloor, 0xB003, rgbHex(0x24150c), rgbHex(0x6e4528),
             true);
    cairo_save(cr);
    cairo_clip(cr);
    // Seams start every 75 px along the bottom edge, from x −1300 to 1400, and each runs to where
    // its line toward the vanishing point meets the back floor line; footX = 470 stays vertical at
    // x 470.
    for (int i = -12; i <= 24; ++i) {
        const double footX = -400 + i * 75;
        cairo_move_to(cr, footX, kSceneHeight);
        cairo_line_to(cr, kVpX + (footX - kVpX) * (kBackFloor - kVpY) / (kSceneHeight - kVpY), kBackFloor);
    }
    ink(cr, 1.3, 0.6);
    // Four cross joints per board at noise-chosen depths starting 20 px below the back floor line;
    // the +37 centres each joint between two seams, and half scales with distance from the
    // vanishing point, so at the bottom edge a joint spans 74 px and shrinks toward the back.
    const ValueNoise noise(0xB004);
    for (int i = -12; i <= 24; ++i)
        for (int k = 0; k < 4; ++k) {
            const double y = kBackFloor + 20 + noise.hash(i, k) * 320;
            const double footX = -400 + i * 75 + 37;
            const double x = kVpX + (footX - kVpX) * (y - kVpY) / (kSceneHeight - kVpY);
            const double half = 37 * (y - kVpY) / (kSceneHeight - kVpY);
            cairo_move_to(cr, x - half, y);
            cairo_line_to(cr, x + half, y);
        }
    ink(cr, 1.0, 0.45);
    cairo_restore(cr);
    // Ceiling and its beams.
    quad(cr, 0, -60, kSceneWidth, -60, kBackRight, kBackTop, kBackLeft, kBackTop);
    setSourceRgb(cr, rgbHex(0x3a2a1e));
    cairo_fill(cr);
    // Beams are inset linearly from those outer corners toward the back wall's top, inset = (y +
    // 60) / 110: the first beam at y 4 gets 64 / 110 ≈ 0.58 and starts at x ≈ 64; heights 12, 10,
    // 8 and 6 px thin toward the back.
    for (int i = 0; i < 4; ++i) {
        const double y = 4 + i * 14;
        const double inset = (y + 60) / (kBackTop + 60);
        const double x0 = kBackLeft * inset, x1 = kSceneWidth - (kSceneWidth - kBackRight) * inset;
        cairo_rectangle(cr, x0, y, x1 - x0, 6 + (3 - i) * 2);
        fillWood(cr, x0, y, x1 - x0, 12, 0xB010 + i, pal::kWoodDark, pal::kWood);
        ink(cr, 1.2);
    }
    // A main beam across the front of the room.
    cairo_rectangle(cr, 0, 0, kSceneWidth, 34);
    fillWood(cr, 0, 0, kSceneWidth, 34, 0xB011, rgbHex(0x1c110a), rgbHex(0x4a2e1b));
    ink(cr, 2);
    // Posts at the corners of the back wall.
    for (const double px : {kBackLeft - 8, kBackRight - 4}) {
        cairo_rectangle(cr, px, kBackTop, 14, kBackFloor - kBackTop);
        fillWood(cr, px, kBackTop, 14, kBackFloor - kBackTop, 0xB012 + int(px), pal::kWoodDark, pal::kWood, true);
        ink(cr, 1.4);
    }
    // Bench along the left wall.
    quad(cr, 0, 470, 60, 440, 60, 470, 0, 505);
    fillWood(cr, 0, 440, 60, 70, 0xB046, pal::kWoodDark, pal::kWood);
    ink(cr, 1.5);
}

void paintFireplace(cairo_t* cr, const TaproomLook& look) {
    // Stone surround from x 150 to 400 and y 190 down to the floor line, then the firebox arch,
    // fire or embers by look, the mantel and the framed picture, each painted over the last.
    const double x = 150, w = 250, top = 190;
    // Stone surround.
    cairo_rectangle(cr, x, top, w, kBackFloor - top);
    setSourceRgb(cr, rgbHex(0x6f665a));
    cairo_fill_preserve(cr);
    ink(cr, 2);
    const ValueNoise noise(0xB020);
    // Eight courses 29 px apart, odd ones starting 20 px in for a staggered bond; widths come from
    // the hash of each stone's start x and course, 34..56 px for hashes in [0, 1), and std::min
    // trims the last stone to end at the surround's right edge.
    for (int row = 0; row < 8; ++row) {
        const double y = top + 12 + row * 29;
        double sx = x + (row % 2) * 20;
        while (sx < x + w) {
            const double sw = 34 + noise.hash(int(sx), row) * 22;
            cairo_rectangle(cr, sx + 1, y + 1, std::min(sw, x + w - sx) - 2, 27);
            // A second hash (row + 40) picks the shade between two stone colours, so a stone's
            // shade does not follow its width.
            setSourceRgb(cr, mixRgb(rgbHex(0x5d564c), rgbHex(0x9a9182), noise.hash(int(sx), row + 40)));
            cairo_fill_preserve(cr);
            ink(cr, 1.0, 0.6);
            sx += sw;
        }
    }
    // Firebox.
    const double fx = kHearthX, fw = kHearthW, ftop = top + 90;
    cairo_move_to(cr, fx, kBackFloor);
    cairo_line_to(cr, fx, ftop + 20);
    cairo_curve_to(cr, fx, ftop, fx + fw, ftop, fx + fw, ftop + 20);
    cairo_line_to(cr, fx + fw, kBackFloor);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x120a06));
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    if (look.afterHours) {
        // Banked for the night: a charred log on a bed of glowing coals.
        cairo_move_to(cr, fx + 30, kBackFloor - 14);
        cairo_line_to(cr, fx + fw - 36, kBackFloor - 18);
        setSourceRgb(cr, rgbHex(0x1e120a));
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
        for (int i = 0; i < 40; ++i) {
            const double cx = fx + 14 + noise.hash(i, 5) * (fw - 28), cy = kBackFloor - 4 - noise.hash(i, 6) * 10;
            cairo_arc(cr, cx, cy, 2 + noise.hash(i, 7) * 3.5, 0, 2 * M_PI);
            setSourceRgb(cr, mixRgb(rgbHex(0x8a2a10), rgbHex(0xffa040), noise.hash(i, 8)), 0.9);
            cairo_fill(cr);
        }
        // A smaller, dimmer glow than the lit fire's: radius 70 at 0.4 against 150 at 0.55.
        addGlow(cr, fx + fw / 2, kBackFloor - 8, 70, kFireGlow, 0.4);
    } else {
        // Logs and flames.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, fx + 20 + i * 15, kBackFloor - 12 + i * 2);
            cairo_line_to(cr, fx + fw - 30 + i * 8, kBackFloor - 20 + i * 3);
            setSourceRgb(cr, rgbHex(0x3a2214));
            cairo_set_line_width(cr, 11);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 7; ++i) {
            const double cx = fx + 24 + i * (fw - 48) / 6, h = 40 + noise.hash(i, 3) * 45;
            cairo_move_to(cr, cx - 12, kBackFloor - 16);
            cairo_curve_to(cr, cx - 14, kBackFloor - 16 - h * 0.5, cx + 6, kBackFloor - 16 - h * 0.6, cx,
                           kBackFloor - 16 - h);
            cairo_curve_to(cr, cx + 12, kBackFloor - 16 - h * 0.5, cx + 12, kBackFloor - 24, cx + 12,
                           kBackFloor - 16);
            cairo_close_path(cr);
            // Each flame gets its own vertical gradient spanning just its height, from
            // half-transparent at the tip to nearly opaque at the base; the pattern is destroyed
            // after the fill since cairo_set_source holds its own reference.
            cairo_pattern_t* g = cairo_pattern_create_linear(0, kBackFloor - 16 - h, 0, kBackFloor - 16);
            addStop(g, 0, pal::kCandle, 0.5);
            addStop(g, 0.5, rgbHex(0xf08a2c), 0.85);
            addStop(g, 1, rgbHex(0xb0401a), 0.95);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        addGlow(cr, fx + fw / 2, kBackFloor - 40, 150, kFireGlow, 0.55);
    }
    // Mantel shelf.
    cairo_rectangle(cr, x - 16, top - 14, w + 32, 18);
    fillWood(cr, x - 16, top - 14, w + 32, 18, 0xB021, pal::kWoodDark, pal::kWoodLight);
    ink(cr, 2);
    // A harbour picture above it.
    drawWoodFrame(cr, x + 50, 70, 150, 100, 12, 0xB022);
    motif::harbourPicture(cr, x + 62, 82, 126, 76, 0xB023, true);
}

void paintBar(cairo_t* cr, const TaproomLook& look) {
    // Shelves of bottles on the back wall behind the bar.
    const double sx = 520, sw = 360;
    const ValueNoise noise(0xB030);
    const Rgb glass[] = {pal::kBottleGreen, rgbHex(0x6b3a1e), rgbHex(0x8f8a5a), pal::kOxblood, pal::kSlateBlue,
                         rgbHex(0x3d5a4a)};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double y = 130 + shelf * 70;
        double bx = sx + 10;
        int n = 0;
        while (bx < sx + sw - 20) {
            const double w = 12 + noise.hash(n, shelf) * 10, h = 34 + noise.hash(n, shelf + 9) * 24;
            // A hash above 0.85 puts a jug in the slot instead, which always advances 32 px.
            if (noise.hash(n, shelf + 20) > 0.85) {
                // Now and then a stoneware jug instead.
                cairo_arc(cr, bx + w, y - 16, 14, 0, 2 * M_PI);
                setSourceRgb(cr, rgbHex(0xb9a585));
                cairo_fill_preserve(cr);
                ink(cr, 1.4);
                bx += 32;
            } else {
                // int(hash × 6) % 6 keeps the index in 0..5 even if the scaled hash reached 6.
                pieces::bottle(cr, bx + w / 2, y, w, h, glass[int(noise.hash(n, shelf + 30) * 6) % 6]);
                bx += w + 4 + noise.hash(n, shelf + 40) * 6;
            }
            ++n;
        }
        cairo_rectangle(cr, sx, y, sw, 9);
        fillWood(cr, sx, y, sw, 9, 0xB031 + shelf, pal::kWoodDark, pal::kWoodLight);
        ink(cr, 1.4);
        groundShadow(cr, sx + sw / 2, y + 14, sw / 2, 6, 0.4);
    }
    // Tankards hanging from the front beam.
    for (int i = 0; i < 6; ++i) puzzlepaint::paintObject(cr, "mug", 560 + i * 50, 36, 34, 180);
    // The counter: top and panelled front, running across the right of the room.
    const double top = 350, front = 372, foot = 470, x0 = 480, x1 = 930;
    quad(cr, x0 + 20, top, x1, top, x1, front, x0, front);
    fillWood(cr, x0, top, x1 - x0, front - top, 0xB032, rgbHex(0x2c1a0e), rgbHex(0x8a5a34));
    ink(cr, 2);
    cairo_rectangle(cr, x0, front, x1 - x0, foot - front);
    fillWood(cr, x0, front, x1 - x0, foot - front, 0xB033, rgbHex(0x1e120a), rgbHex(0x5a3a22), true);
    ink(cr, 2);
    // Six panels, 62 px wide every 74 px from x 492; the last starts at 862, since 936 passes x1 −
    // 50 = 880.
    for (double px = x0 + 12; px < x1 - 50; px += 74) {
        cairo_rectangle(cr, px, front + 12, 62, foot - front - 24);
        ink(cr, 1.4, 0.7);
    }
    cairo_move_to(cr, x0, front + 2);
    cairo_line_to(cr, x1, front + 2);
    setSourceRgb(cr, pal::kBrass, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Kegs on their cradle at the end of the bar, with brass taps.
    barrel(cr, 860, 348, 70, 56, 0xB034, 0.85);
    barrel(cr, 790, 348, 60, 50, 0xB035, 0.8);
    for (double tx : {840.0, 775.0}) {
        cairo_rectangle(cr, tx, 318, 10, 16);
        setSourceRgb(cr, pal::kBrass);
        cairo_fill_preserve(cr);
        ink(cr, 1);
    }
    if (look.afterHours) {
        // Wiped down, a cloth over the pump and the glasses up-ended to drain.
        cairo_move_to(cr, x0 + 30, top + 4);
        cairo_line_to(cr, x1 - 160, top + 4);
        cairo_line_to(cr, x1 - 170, front - 6);
        cairo_line_to(cr, x0 + 22, front - 6);
        cairo_close_path(cr);
        setSourceRgb(cr, rgbHex(0xd8cdb4), 0.55);
        cairo_fill(cr);
        for (int i = 0; i < 7; ++i) {
            const double gx = 560 + i * 22, gy = 364;
            cairo_move_to(cr, gx - 6, gy - 22);
            cairo_line_to(cr, gx + 6, gy - 22);
            cairo_line_to(cr, gx + 8, gy);
            cairo_line_to(cr, gx - 8, gy);
            cairo_close_path(cr);
            setSourceRgb(cr, rgbHex(0xb8c8c0), 0.55);
            cairo_fill_preserve(cr);
            ink(cr, 1.2, 0.8);
            cairo_move_to(cr, gx - 4, gy - 19);
            cairo_line_to(cr, gx - 5, gy - 3);
            setSourceRgb(cr, pal::kPaper, 0.7);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    } else {
        // Glasses and a jug on the counter.
        puzzlepaint::paintObjectOnSurface(cr, "mug", 520, 318, 34);
        pieces::bottle(cr, 700, 350, 14, 40, pal::kBottleGreen);
        puzzlepaint::paintObjectOnSurface(cr, "teapot", 600, 312, 44);
    }
}

void roundTable(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed) {
    // The shadow sits at cy + 3.4 ry, just past the pedestal's foot at cy + 3.2 ry.
    groundShadow(cr, cx + 10, cy + ry * 3.4, rx * 0.9, ry * 0.6, 0.6);
    // Pedestal.
    cairo_rectangle(cr, cx - rx * 0.08, cy, rx * 0.16, ry * 3.2);
    fillWood(cr, cx - 20, cy, 40, ry * 3.2, seed + 1, pal::kWoodDark, pal::kWood, true);
    ink(cr, 1.6);
    // Top with its edge.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 8);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0x24150c));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillWood(cr, cx - rx, cy - ry, 2 * rx, 2 * ry, seed, rgbHex(0x3a2414), rgbHex(0x9a6a40));
    ink(cr, 2);
    // A faint glow toward the upper left of the top.
    addGlow(cr, cx - rx * 0.3, cy - ry * 0.3, rx * 0.6, pal::kCandleGlow, 0.12);
}

void chairBack(cairo_t* cr, double x, double top, double w, double h, uint32_t seed) {
    // Two 10 px stiles at the outer edges, then three 9 px rails 18 px apart starting 6 px below
    // top.
    for (const double px : {x, x + w - 10}) {
        cairo_rectangle(cr, px, top, 10, h);
        fillWood(cr, px, top, 10, h, seed + int(px), pal::kWoodDark, pal::kWood, true);
        ink(cr, 1.4);
    }
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, x + 4, top + 6 + i * 18, w - 8, 9);
        fillWood(cr, x, top, w, 9, seed + 7 + i, pal::kWoodDark, pal::kWoodLight);
        ink(cr, 1.2);
    }
}

void upturnedChair(cairo_t* cr, double cx, double seat, double w, uint32_t seed) {
    // With w = 60 the legs are 66 px and the seat's visible depth 20.4 px; the back legs are
    // shortened to 90% and raised by that depth so they read as further away.
    const double legs = w * 1.1, depth = w * 0.34;
    // Back legs first (further away), then the seat, then the front legs.
    for (const double lx : {cx - w * 0.42, cx + w * 0.42 - 7}) {
        cairo_rectangle(cr, lx + 3, seat - depth - legs * 0.9, 6, legs * 0.9);
        fillWood(cr, lx, seat - depth - legs, 8, legs, seed + int(lx), pal::kWood, pal::kWoodLight, true);
        ink(cr, 1.2);
    }
    // The seat is a trapezoid narrowing 8 px on each side toward its far edge, with a 7 px front
    // face below the seat line.
    cairo_move_to(cr, cx - w / 2, seat);
    cairo_line_to(cr, cx - w / 2 + 8, seat - depth);
    cairo_line_to(cr, cx + w / 2 - 8, seat - depth);
    cairo_line_to(cr, cx + w / 2, seat);
    cairo_line_to(cr, cx + w / 2, seat + 7);
    cairo_line_to(cr, cx - w / 2, seat + 7);
    cairo_close_path(cr);
    fillWood(cr, cx - w / 2, seat - depth, w, depth + 7, seed + 3, pal::kWood, rgbHex(0xa87a4c));
    ink(cr, 1.4);
    for (const double lx : {cx - w / 2 + 2, cx + w / 2 - 10}) {
        cairo_rectangle(cr, lx, seat - legs, 8, legs);
        fillWood(cr, lx, seat - legs, 8, legs, seed + 5 + int(lx), pal::kWood, pal::kWoodLight, true);
        ink(cr, 1.3);
    }
    // A stretcher between the front legs, and the ladder back hanging down in front.
    cairo_rectangle(cr, cx - w / 2 + 6, seat - legs * 0.55, w - 12, 5);
    fillWood(cr, cx - w / 2, seat - legs * 0.55, w, 5, seed + 9, pal::kWood, pal::kWoodLight);
    ink(cr, 1.0);
    // The back is drawn last, hanging downward 0.9 w from 6 px under the seat line.
    chairBack(cr, cx - w / 2, seat + 6, w, w * 0.9, seed + 11);
}

void paintSigns(cairo_t* cr) {
    // The name is painted twice, first dark and slightly translucent 1 px right and 2 px down,
    // then in brass on top, as a drop shadow.
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, 24, "THE ANCHOR", 512, 27, rgbHex(0x120a05), 0.8);
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, 24, "THE ANCHOR", 511, 25, pal::kBrassLight);
    const double cx = 462, cy = 150;
    groundShadow(cr, cx + 6, cy + 8, 34, 34, 0.5);
    const Rgb rings[] = {rgbHex(0x1a1410), rgbHex(0xd9c9a3), rgbHex(0x1a1410), pal::kOxblood, rgbHex(0xd9c9a3),
                         pal::kBottleGreen, pal::kOxblood};
    // Seven discs from radius 32 shrinking by 4.6 down to 4.4, largest first, so each smaller one
    // covers the middle of the last and leaves rings.
    for (int i = 0; i < 7; ++i) {
        cairo_arc(cr, cx, cy, 32 - i * 4.6, 0, 2 * M_PI);
        setSourceRgb(cr, rings[i]);
        cairo_fill(cr);
    }
    // Ten lines through the centre at 18° steps divide the board into twenty sectors over the
    // rings.
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 10;
        cairo_move_to(cr, cx + 28 * std::cos(a), cy + 28 * std::sin(a));
        cairo_line_to(cr, cx - 28 * std::cos(a), cy - 28 * std::sin(a));
    }
    ink(cr, 0.7, 0.5);
    cairo_arc(cr, cx, cy, 32, 0, 2 * M_PI);
    ink(cr, 2);
    // Two darts in it.
    for (const double* d : {kDartA, kDartB}) {
        cairo_move_to(cr, d[0], d[1]);
        cairo_line_to(cr, d[0] + 14, d[1] - 10);
        setSourceRgb(cr, pal::kBrass);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, d[0] + 12, d[1] - 9);
        cairo_line_to(cr, d[0] + 20, d[1] - 18);
        cairo_line_to(cr, d[0] + 22, d[1] - 11);
        cairo_close_path(cr);
        setSourceRgb(cr, pal::kOxblood);
        cairo_fill(cr);
    }
}

void paintHangingLamps(cairo_t* cr, bool lit) {
    // Each lamp hangs on a cord from y 30; when lit, a wide faint glow goes down before the
    // lantern and a small strong one after it, so the flame stays bright over the lantern drawing.
    for (const double lx : {300.0, 700.0}) {
        cairo_move_to(cr, lx, 30);
        cairo_line_to(cr, lx, 96);
        setSourceRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        if (lit) addGlow(cr, lx, 110, 260, pal::kCandleGlow, 0.3);
        puzzlepaint::paintObject(cr, "lantern", lx - 22, 90, 44);
        if (lit) addGlow(cr, lx, 114, 26, pal::kCandle, 0.55);
    }
}

}  // namespace scenes::taproom
