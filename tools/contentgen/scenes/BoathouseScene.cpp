// The old boathouse under the lighthouse, the morning after the cart came:
// seen from the land end, the slipway runs down through the open sea doors
// into grey water, the lighthouse stands on its rock beyond, a rowing boat
// waits on trestles, sailcloth lies heaped where a long bundle lay, and a
// mooring chain hangs broken from its ring. Cold grey-green light.
#include <tinyxml.h>

#include <cmath>
#include <cstdio>

#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"
#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"
#include "tools/contentgen/writers/PngWriter.h"
#include "tools/contentgen/writers/XmlWriter.h"

namespace scenes {

namespace {

namespace pal = palette;

// One-point perspective: everything runs to the middle of the sea doors.
constexpr double kVanishX = 512, kVanishY = 300;
// The back wall and where the floor meets it.
constexpr double kBackLeft = 300, kBackRight = 724, kBackTop = 110, kBackFloor = 400;
// The sea doors in the back wall, and the sea's horizon seen through them.
constexpr double kDoorLeft = 396, kDoorRight = 636, kDoorTop = 178;
// kSeaHorizon is where the sky gradient through the doors ends and the sea gradient begins, and
// the lighthouse rock is anchored just below it.
constexpr double kSeaHorizon = 292;
// The water's edge on the slipway, just inside the doors.
constexpr double kWaterLine = 414;

// Shared colours for the whole scene. Darker or lighter variants are made with scaleRgb or mixRgb
// at each use, not stored as more constants.
const Rgb kStone = rgbHex(0x6f716a);
const Rgb kStoneDark = rgbHex(0x3c3e3a);
const Rgb kTimber = rgbHex(0x4a3a2c);
const Rgb kShingle = rgbHex(0x8d877a);
const Rgb kSeaGrey = rgbHex(0x52655f);
const Rgb kSkyGrey = rgbHex(0xb7bdb2);
const Rgb kMorning = rgbHex(0xd6ddd0);

// x of the line from the vanishing point through (x0, y0), at height y.
double towardVanish(double x0, double y0, double y) { return kVanishX + (x0 - kVanishX) * (y - kVanishY) / (y0 - kVanishY); }

// Courses of rough stone over a clipped area, smaller towards the back.
void stoneCourses(cairo_t* cr, double x, double y, double w, double h, double course, uint32_t seed, Rgb base) {
    // The noise is seeded per call, so the same seed always lays out the same stones. Row and
    // stone indices are fed to hash with different second keys, so the offset, length and shade of
    // a stone vary independently.
    const ValueNoise noise(seed);
    int row = 0;
    // Rows are stepped a whole course at a time, so the last row can run past y + h and the last
    // stone past x + w. Every caller sets a clip first, so the overrun is never visible.
    for (double yy = y; yy < y + h; yy += course, ++row) {
        // Each row starts at a row-dependent distance to the left of x, so vertical joints do not
        // line up from one course to the next.
        double xx = x - noise.hash(row, 1) * course * 1.5;
        int k = 0;
        while (xx < x + w) {
            const double len = course * (1.3 + noise.hash(row, k + 7) * 1.4);
            // The stone is inset by 1 px on every side, leaving a 2 px gap between neighbours
            // where whatever was painted underneath shows through as mortar.
            cairo_rectangle(cr, xx + 1, yy + 1, len - 2, course - 2);
            setSourceRgb(cr, scaleRgb(base, 0.8 + noise.hash(row * 31 + k, 3) * 0.4));
            cairo_fill_preserve(cr);
            ink(cr, 0.9, 0.45);
            xx += len;
            ++k;
        }
    }
    // The number of texture dabs scales with area. For the back wall, 424 × 290 / 260 gives 472
    // dabs.
    brushTexture(cr, x, y, w, h, base, 0.35, int(w * h / 260), course * 0.8, seed + 1, 0.16);
}

// This is painted first: the walls drawn afterwards cover everything outside the door opening, so
// only the part seen through the doors survives.
void seaAndLighthouse(cairo_t* cr) {
    // Sky and sea seen through the doors; the rest is covered by the walls.
    fillGradient(cr, kDoorLeft, kDoorTop, kDoorRight - kDoorLeft, kSeaHorizon - kDoorTop, rgbHex(0x8f9a92), kSkyGrey);
    const ValueNoise noise(0xB011);
    for (int i = 0; i < 24; ++i) {
        // Cloud centres spread up to 260 px from the door's left edge, slightly wider than the 240
        // px opening. The back wall hides any overspill.
        const double cx = kDoorLeft + noise.hash(i, 1) * 260, cy = kDoorTop + 8 + noise.hash(i, 2) * 70;
        // A unit circle is drawn under a translate and scale to make an ellipse. Restoring before
        // the fill returns the matrix to normal while the path keeps its ellipse shape.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 40 + noise.hash(i, 3) * 40, 8 + noise.hash(i, 4) * 8);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setSourceRgb(cr, noise.hash(i, 5) > 0.5 ? kMorning : rgbHex(0x6c7770), 0.3);
        cairo_fill(cr);
    }
    // The sea gradient runs down to kBackFloor + 30 (430), below the floor line, so the slipway
    // and water painted later overlap it and no gap appears at the door sill.
    fillGradient(cr, kDoorLeft, kSeaHorizon, kDoorRight - kDoorLeft, kBackFloor + 30 - kSeaHorizon,
                 mixRgb(kSeaGrey, kSkyGrey, 0.4), scaleRgb(kSeaGrey, 0.75));
    for (int i = 0; i < 160; ++i) {
        // pow with exponent 1.3 bunches ripples near the horizon. d rises from 0 at the horizon to
        // about 1 at 120 px below, making nearer ripples longer, thicker and more opaque, as
        // expected with distance.
        const double y = kSeaHorizon + 3 + std::pow(noise.hash(i, 11), 1.3) * 120;
        const double d = (y - kSeaHorizon) / 120;
        const double x = kDoorLeft + noise.hash(i, 12) * 240, len = 6 + d * 30 * noise.hash(i, 13);
        cairo_move_to(cr, x, y);
        cairo_rel_curve_to(cr, len * 0.3, -1.5, len * 0.7, -1.5, len, 0);
        setSourceRgb(cr, noise.hash(i, 14) > 0.55 ? kMorning : rgbHex(0x2c3b38), 0.35 + d * 0.3);
        cairo_set_line_width(cr, 0.8 + d * 1.2);
        cairo_stroke(cr);
    }
    // The lighthouse rock and tower, right of the doorway.
    cairo_move_to(cr, 520, kSeaHorizon + 4);
    cairo_curve_to(cr, 548, 262, 590, 248, 640, 250);
    cairo_line_to(cr, 640, kSeaHorizon + 10);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x4b4c46));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    // The tower is a tapering quad from y 252 at the base to 196 at the top, 30 px wide at the
    // foot and 20 px at the top.
    const double cx = 590, base = 252, top = 196, halfBase = 15, halfTop = 10;
    quad(cr, cx - halfBase, base, cx - halfTop, top, cx + halfTop, top, cx + halfBase, base);
    // A horizontal gradient across the base width lights one side and shades the other, so the
    // tower reads as round.
    cairo_pattern_t* tower = cairo_pattern_create_linear(cx - halfBase, 0, cx + halfBase, 0);
    addStop(tower, 0, rgbHex(0xeeeae0));
    addStop(tower, 1, rgbHex(0x8d8a80));
    cairo_set_source(cr, tower);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(tower);
    ink(cr, 1.4);
    fillRect(cr, cx - 13, 214, 26, 9, pal::kOxblood, 0.85);
    fillRect(cr, cx - 14, 236, 28, 9, pal::kOxblood, 0.85);
    // The lantern room sits directly on the tower top, 12 px tall. The triangle that follows peaks
    // 20 px above the top, and the strip at top - 1 forms the gallery.
    fillRect(cr, cx - 8, top - 12, 16, 12, pal::kCandle);
    cairo_rectangle(cr, cx - 8, top - 12, 16, 12);
    ink(cr, 1.2);
    cairo_move_to(cr, cx - 10, top - 12);
    cairo_line_to(cr, cx, top - 20);
    cairo_line_to(cr, cx + 10, top - 12);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x2b2b2b));
    cairo_fill(cr);
    fillRect(cr, cx - 13, top - 1, 26, 3, rgbHex(0x2b2b2b));
    // A thin fog band straddles the horizon, from 24 px above it to 6 px below, softening the join
    // between sea and sky.
    fogBank(cr, kSeaHorizon - 24, kSeaHorizon + 6, kSkyGrey, 0.35, 0xB012);
}

void backWall(cairo_t* cr) {
    // The gable wall around the doors, in shade.
    cairo_save(cr);
    // The wall rectangle and the door rectangle are added to one path. With the even-odd rule the
    // clip becomes the wall minus the opening, so the stonework does not paint over the sea.
    cairo_rectangle(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, kBackFloor - kBackTop);
    cairo_rectangle(cr, kDoorLeft, kDoorTop, kDoorRight - kDoorLeft, kBackFloor - kDoorTop);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    fillRect(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, kBackFloor - kBackTop, kStoneDark);
    stoneCourses(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, kBackFloor - kBackTop, 13, 0xB020,
                 scaleRgb(kStone, 0.8));
    // Restoring drops the clip, so the lintel and the folded doors can extend outside the wall
    // rectangle.
    cairo_restore(cr);
    // Timber lintel over the doors and the two doors folded back against the wall.
    cairo_rectangle(cr, kDoorLeft - 12, kDoorTop - 14, kDoorRight - kDoorLeft + 24, 14);
    fillWood(cr, kDoorLeft - 12, kDoorTop - 14, kDoorRight - kDoorLeft + 24, 14, 0xB021, kTimber, rgbHex(0x7a644c));
    ink(cr, 1.6);
    for (int side = 0; side < 2; ++side) {
        // Each door is 56 px wide with an 8 px gap from the opening: the left door spans 332–388
        // and the right door starts at 644.
        const double x = side == 0 ? kDoorLeft - 64 : kDoorRight + 8;
        cairo_rectangle(cr, x, kDoorTop + 6, 56, kBackFloor - kDoorTop - 8);
        fillWood(cr, x, kDoorTop, 56, kBackFloor - kDoorTop, 0xB022 + side, scaleRgb(kTimber, 0.7),
                 rgbHex(0x6e5e4c), true);
        ink(cr, 1.6);
        // Three battens at 14 px spacing divide the 56 px leaf into four boards.
        for (int b = 1; b < 4; ++b) {
            cairo_move_to(cr, x + b * 14, kDoorTop + 8);
            cairo_line_to(cr, x + b * 14, kBackFloor - 4);
        }
        ink(cr, 0.8, 0.5);
        // The brace runs diagonally from the lower outer corner up to the upper inner corner of
        // the leaf.
        cairo_move_to(cr, x + 4, kBackFloor - 20);
        cairo_line_to(cr, x + 52, kDoorTop + 20);
        setSourceRgb(cr, rgbHex(0x7a644c), 0.8);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        ink(cr, 1.0);
        // The hinge straps sit on the edge nearest the opening: x + 40 on the left door, x + 0 on
        // the right door.
        for (double hy : {kDoorTop + 30.0, kBackFloor - 40.0}) fillRect(cr, x + (side == 0 ? 40 : 0), hy, 16, 5, kStoneDark);
    }
    // The opening is outlined last, so its edge lies over the doors, the lintel and the sea.
    cairo_rectangle(cr, kDoorLeft, kDoorTop, kDoorRight - kDoorLeft, kBackFloor - kDoorTop);
    ink(cr, 2.2);
}

void sideWalls(cairo_t* cr) {
    // This is the floor line through the vanishing point and the back-left floor corner, extended
    // to x = 0. 300 + 100 × (−512) / (−212) ≈ 541.5. The back corners are each 212 px from
    // kVanishX, so the same y also serves for the right wall at x = 1024.
    const double leftFloorY = kVanishY + (kBackFloor - kVanishY) * (0 - kVanishX) / (kBackLeft - kVanishX);
    // towardVanish extends the line from (300, 110) to y = 0: 512 + (−212) × (−300) / (−190) ≈
    // 177.3. y0 is never kVanishY here, so the division is never by zero.
    const double leftTopX = towardVanish(kBackLeft, kBackTop, 0);
    // Left wall: stone, with the land door near the front.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, leftTopX, 0);
    cairo_line_to(cr, kBackLeft, kBackTop);
    cairo_line_to(cr, kBackLeft, kBackFloor);
    cairo_line_to(cr, 0, leftFloorY);
    cairo_close_path(cr);
    cairo_save(cr);
    // clip_preserve keeps the outline for the clip, and the new_path that follows clears it so the
    // gradient and stones start from an empty path.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    fillGradient(cr, 0, 0, kBackLeft, leftFloorY, scaleRgb(kStone, 0.7), kStone);
    stoneCourses(cr, 0, 0, kBackLeft, leftFloorY, 20, 0xB030, kStone);
    // Light falls in from the land door across the stone.
    cairo_move_to(cr, 40, 150);
    cairo_line_to(cr, 210, 190);
    cairo_line_to(cr, 230, 500);
    cairo_line_to(cr, 40, 560);
    cairo_close_path(cr);
    cairo_pattern_t* light = cairo_pattern_create_linear(40, 0, 240, 0);
    addStop(light, 0, kMorning, 0.25);
    addStop(light, 1, kMorning, 0);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    cairo_restore(cr);
    // The land door, open on the morning shingle.
    quad(cr, 50, 180, 170, 214, 170, 492, 50, 528);
    // The vertical gradient spans y 180–528 (348 px). The hard change between stops 0.42 and 0.44
    // falls at about y 326–333, forming the skyline just above the dune grass rooted at 334.
    cairo_pattern_t* outside = cairo_pattern_create_linear(0, 180, 0, 528);
    addStop(outside, 0, rgbHex(0xaab3ab));
    addStop(outside, 0.42, rgbHex(0xc4c8bc));
    addStop(outside, 0.44, rgbHex(0x6f7457));
    addStop(outside, 0.6, rgbHex(0x8a8670));
    addStop(outside, 1, rgbHex(0x777062));
    cairo_set_source(cr, outside);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(outside);
    cairo_save(cr);
    // The land-door opening becomes the clip for the shingle texture, the marram and the cart
    // track, so none of them spill onto the wall. The restore at the end of this group drops it.
    cairo_clip_preserve(cr);
    brushTexture(cr, 50, 340, 120, 190, rgbHex(0x8a8670), 0.4, 160, 10, 0xB036, 0.35);
    // Marram on the dune and the cart track leading away over the rise.
    for (int i = 0; i < 16; ++i) {
        // Sixteen blades at 7.5 px spacing cover x 54–166.5. (i % 3 − 1) × 4 leans each blade −4,
        // 0 or +4 px, and (i % 4) × 5 varies the height by up to 15 px.
        const double x = 54 + i * 7.5;
        cairo_move_to(cr, x, 334);
        cairo_line_to(cr, x + (i % 3 - 1) * 4, 314 - (i % 4) * 5);
    }
    setSourceRgb(cr, rgbHex(0x5b6a3c), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The two ruts start 34 px apart at the door sill and converge toward the rise at y 338,
    // giving the track its own perspective.
    cairo_move_to(cr, 96, 528);
    cairo_curve_to(cr, 100, 440, 120, 380, 140, 338);
    cairo_move_to(cr, 130, 528);
    cairo_curve_to(cr, 134, 440, 146, 380, 156, 338);
    setSourceRgb(cr, rgbHex(0x4a443a), 0.6);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    ink(cr, 2.4);
    // Door frame and the door itself swung in against the wall.
    quad(cr, 50, 180, 170, 214, 170, 226, 50, 194);
    fillWood(cr, 50, 180, 120, 46, 0xB031, kTimber, rgbHex(0x7a644c));
    ink(cr, 1.4);
    // The swung-in leaf is hinged on the opening's right edge at x = 170 and narrows toward its
    // far edge, since it is seen at an angle.
    quad(cr, 170, 214, 214, 226, 214, 484, 170, 492);
    fillWood(cr, 170, 214, 44, 278, 0xB032, scaleRgb(kTimber, 0.8), rgbHex(0x6e5e4c), true);
    ink(cr, 1.8);

    // Right wall: tarred planks above a stone footing.
    const double rightTopX = towardVanish(kBackRight, kBackTop, 0);
    cairo_move_to(cr, rightTopX, 0);
    cairo_line_to(cr, 1024, 0);
    // Here leftFloorY is used at x = 1024. The back corners are symmetric about kVanishX, so the
    // right floor line reaches the same y there.
    cairo_line_to(cr, 1024, leftFloorY);
    cairo_line_to(cr, kBackRight, kBackFloor);
    cairo_line_to(cr, kBackRight, kBackTop);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillWood(cr, kBackRight, 0, 1024 - kBackRight, leftFloorY, 0xB033, rgbHex(0x2a231e), rgbHex(0x5c5044), true);
    cairo_new_path(cr);
    for (int i = 1; i < 14; ++i) {
        // Seam positions follow pow(i/14, 1.6), which crowds them at the back and spreads them
        // toward the front. i = 1 lands about 4.4 px past the corner, and i = 13 near x 990.
        const double x = kBackRight + (1024 - kBackRight) * std::pow(i / 14.0, 1.6);
        const double top = kBackTop + (0 - kBackTop) * (x - kBackRight) / (rightTopX > kBackRight ? 1024 - kBackRight : 1);
        cairo_move_to(cr, x, top);
        // The foot of each seam lies on the floor line through the vanishing point and the
        // back-right floor corner.
        cairo_line_to(cr, x, kVanishY + (kBackFloor - kVanishY) * (x - kVanishX) / (kBackRight - kVanishX));
    }
    ink(cr, 1.0, 0.55);
    // Stone footing along the bottom of the planks.
    quad(cr, kBackRight, kBackFloor - 24, 1024, leftFloorY - 80, 1024, leftFloorY, kBackRight, kBackFloor);
    setSourceRgb(cr, scaleRgb(kStone, 0.75));
    cairo_fill_preserve(cr);
    // Clipping to the footing, on top of the wall clip, keeps the stone courses inside it. The
    // restore that follows pops both clips together.
    cairo_clip(cr);
    stoneCourses(cr, kBackRight, kBackFloor - 100, 1024 - kBackRight, 260, 18, 0xB034, scaleRgb(kStone, 0.75));
    cairo_restore(cr);
    // A shelf along the right wall with tar pots and a can.
    quad(cr, 770, 212, 1024, 170, 1024, 184, 770, 220);
    fillWood(cr, 770, 170, 254, 50, 0xB035, kTimber, rgbHex(0x8a7052));
    ink(cr, 1.4);
}

void roof(cairo_t* cr) {
    const double leftTopX = towardVanish(kBackLeft, kBackTop, 0);
    const double rightTopX = towardVanish(kBackRight, kBackTop, 0);
    // The ceiling is the quad between the tops of the two side walls and the back wall's top edge.
    quad(cr, leftTopX, 0, rightTopX, 0, kBackRight, kBackTop, kBackLeft, kBackTop);
    fillGradient(cr, 0, 0, 1024, kBackTop, rgbHex(0x1e1a16), rgbHex(0x3a342c));
    // Roof boards running back, and the trusses across.
    for (int i = 0; i <= 12; ++i) {
        const double x = kBackLeft + (kBackRight - kBackLeft) * i / 12.0;
        cairo_move_to(cr, x, kBackTop);
        cairo_line_to(cr, towardVanish(x, kBackTop, 0), 0);
    }
    ink(cr, 1.0, 0.5);
    for (const double y : {8.0, 40.0, 78.0}) {
        const double l = towardVanish(kBackLeft, kBackTop, y), r = towardVanish(kBackRight, kBackTop, y);
        // Trusses nearer the viewer are thicker: y = 8 gives 18.2 px, 40 gives 14.4 px and 78
        // gives about 9.8 px. int(y) in the seed gives each truss its own grain.
        const double thick = 6 + (kBackTop - y) * 0.12;
        cairo_rectangle(cr, l - 10, y, r - l + 20, thick);
        fillWood(cr, l - 10, y, r - l + 20, thick, 0xB040 + int(y), kTimber, rgbHex(0x6e5a46));
        ink(cr, 1.3);
    }
    // A tie beam right across, near the front, with a hook and block.
    cairo_rectangle(cr, 0, 18, 1024, 18);
    fillWood(cr, 0, 18, 1024, 18, 0xB045, kTimber, rgbHex(0x7e6650));
    ink(cr, 2);
}

void shingleFloor(cairo_t* cr) {
    const double leftFloorY = kVanishY + (kBackFloor - kVanishY) * (0 - kVanishX) / (kBackLeft - kVanishX);
    // The floor polygon runs along the back wall's foot, out along both side-wall floor lines and
    // down to the image bottom.
    cairo_move_to(cr, kBackLeft, kBackFloor);
    cairo_line_to(cr, kBackRight, kBackFloor);
    cairo_line_to(cr, 1024, leftFloorY);
    cairo_line_to(cr, 1024, kSceneHeight);
    cairo_line_to(cr, 0, kSceneHeight);
    cairo_line_to(cr, 0, leftFloorY);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kBackFloor, 0, kSceneHeight);
    addStop(g, 0, scaleRgb(kShingle, 0.55));
    addStop(g, 1, kShingle);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    brushTexture(cr, 0, kBackFloor, kSceneWidth, kSceneHeight - kBackFloor, kShingle, 0.35, 1400, 12, 0xB050, 0.25);
    const ValueNoise noise(0xB051);
    for (int i = 0; i < 900; ++i) {
        // pow with exponent 0.8 pushes positions toward the front. The radius limit grows with
        // depth: at y = 400 it is 1.45 px, and at y = 700 it is 5.95 px.
        const double y = kBackFloor + std::pow(noise.hash(i, 1), 0.8) * (kSceneHeight - kBackFloor);
        const double x = noise.hash(i, 2) * kSceneWidth;
        const double r = 1 + noise.hash(i, 3) * 4.5 * (y - kBackFloor + 30) / 300;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Pebbles are squashed to 60% height, as if seen from above at a slant.
        cairo_scale(cr, r, r * 0.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setSourceRgb(cr, mixRgb(rgbHex(0x4f4d47), rgbHex(0xc3bcaa), noise.hash(i, 4)), 0.9);
        cairo_fill_preserve(cr);
        ink(cr, 0.5, 0.45);
    }
    // Light from the land door lying across the shingle.
    cairo_move_to(cr, 50, 528);
    cairo_line_to(cr, 170, 492);
    cairo_line_to(cr, 460, 640);
    cairo_line_to(cr, 200, 768);
    cairo_close_path(cr);
    cairo_pattern_t* spill = cairo_pattern_create_linear(100, 500, 380, 720);
    addStop(spill, 0, kMorning, 0.14);
    addStop(spill, 1, kMorning, 0);
    cairo_set_source(cr, spill);
    cairo_fill(cr);
    cairo_pattern_destroy(spill);
    // The cart's wheel tracks, pressed in from the land door to the slipway.
    for (int wheel = 0; wheel < 2; ++wheel) {
        // The second wheel is offset 34 px, and the same offset, scaled, shifts every control
        // point so the ruts stay roughly parallel.
        const double off = wheel * 34;
        cairo_move_to(cr, 96 + off, 520 + off * 0.3);
        cairo_curve_to(cr, 190 + off, 540 + off, 300 + off * 0.5, 548 + off * 0.8, 400 + off * 0.2, 500 + off * 0.5);
        setSourceRgb(cr, rgbHex(0x3b3732), 0.65);
        cairo_set_line_width(cr, 7 + wheel);
        cairo_stroke_preserve(cr);
        setSourceRgb(cr, rgbHex(0xbdb6a2), 0.35);
        cairo_set_line_width(cr, 2);
        cairo_translate(cr, 0, -4);
        cairo_stroke(cr);
        cairo_identity_matrix(cr);
    }
    // Boot prints beside the tracks.
    for (int i = 0; i < 7; ++i) {
        // Seven prints step 36 px right and 10 px up. The (i % 2) × 12 term moves alternate prints
        // down to separate left and right feet.
        const double x = 150 + i * 36, y = 590 - i * 10 + (i % 2) * 12;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.2);
        cairo_scale(cr, 8, 3.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setSourceRgb(cr, rgbHex(0x4a4438), 0.45);
        cairo_fill(cr);
    }
}

void slipway(cairo_t* cr) {
    const double railL = 462, railR = 562;
    // l0 and r0 are where the rails' vanishing lines cross the bottom of the image. They set the
    // widening bed of the slip.
    const double l0 = towardVanish(railL, kBackFloor, kSceneHeight), r0 = towardVanish(railR, kBackFloor, kSceneHeight);
    // Bed of the slip: wet planks running down to the water.
    quad(cr, railL, kBackFloor, railR, kBackFloor, r0, kSceneHeight, l0, kSceneHeight);
    fillWood(cr, l0, kBackFloor, r0 - l0, kSceneHeight - kBackFloor, 0xB060, rgbHex(0x2f2a24), rgbHex(0x6a5c4a), true);
    // The wet sheen fades from 0.55 alpha at the floor line to nothing at y 560, darkest near the
    // water.
    cairo_pattern_t* wet = cairo_pattern_create_linear(0, kBackFloor, 0, 560);
    addStop(wet, 0, kSeaGrey, 0.55);
    addStop(wet, 1, kSeaGrey, 0);
    cairo_set_source(cr, wet);
    cairo_fill(cr);
    cairo_pattern_destroy(wet);
    // Cross timbers, closer together towards the back.
    for (int i = 0; i < 16; ++i) {
        // t = pow(i/15, 1.8) runs from 0 at the back to 1 at the image bottom and crowds timbers
        // at the back. Height grows from 2 to 14 px and the ink weight from 0.6 to 1.6.
        const double t = std::pow(i / 15.0, 1.8);
        const double y = kBackFloor + 4 + t * (kSceneHeight - kBackFloor - 4);
        const double l = towardVanish(railL, kBackFloor, y), r = towardVanish(railR, kBackFloor, y);
        const double h = 2 + t * 12;
        cairo_rectangle(cr, l, y, r - l, h);
        setSourceRgb(cr, mixRgb(rgbHex(0x3b3129), rgbHex(0x7a6a56), 0.4 + t * 0.3));
        cairo_fill_preserve(cr);
        ink(cr, 0.6 + t, 0.7);
    }
    // The two rails, greased and dark.
    for (const double x : {railL, railR}) {
        const double x1 = towardVanish(x, kBackFloor, kSceneHeight);
        // Each rail is 6 px wide at the back and 24 px at the front, centred on its vanishing
        // line.
        quad(cr, x - 3, kBackFloor, x + 3, kBackFloor, x1 + 12, kSceneHeight, x1 - 12, kSceneHeight);
        fillWood(cr, x1 - 12, kBackFloor, 24, kSceneHeight - kBackFloor, 0xB061, rgbHex(0x221c17), rgbHex(0x54483a), true);
        ink(cr, 1.4);
    }
    // The sea comes in over the foot of the slip.
    cairo_move_to(cr, kDoorLeft, kBackFloor);
    cairo_line_to(cr, kDoorRight, kBackFloor);
    // At kWaterLine, towardVanish puts the rails at 512 ± 50 × 114 / 100, i.e. 569 and 455. The ±6
    // pushes the water 6 px past each rail, to 575 and 449.
    cairo_line_to(cr, towardVanish(railR, kBackFloor, kWaterLine) + 6, kWaterLine);
    cairo_curve_to(cr, 520, kWaterLine + 4, 480, kWaterLine - 2, towardVanish(railL, kBackFloor, kWaterLine) - 6,
                   kWaterLine);
    cairo_close_path(cr);
    setSourceRgb(cr, scaleRgb(kSeaGrey, 0.85), 0.9);
    cairo_fill(cr);
}

// The rowing boat on its trestles, bow towards the sea.
void rowingBoat(cairo_t* cr) {
    groundShadow(cr, 790, 508, 190, 26, 0.6);
    // There are two trestles 190 px apart. Each pair of legs splays from 28 px apart at the top (y
    // 430) to 80 px at the floor (y 520), under a 68 px cross-bar.
    for (const double x : {690.0, 880.0}) {
        cairo_move_to(cr, x - 40, 520);
        cairo_line_to(cr, x - 14, 430);
        cairo_move_to(cr, x + 40, 520);
        cairo_line_to(cr, x + 14, 430);
        setSourceRgb(cr, rgbHex(0x6a5440));
        cairo_set_line_width(cr, 9);
        cairo_stroke_preserve(cr);
        ink(cr, 1.4);
        cairo_rectangle(cr, x - 34, 424, 68, 10);
        fillWood(cr, x - 34, 424, 68, 10, 0xB070 + int(x), kTimber, rgbHex(0x8a7052));
        ink(cr, 1.4);
    }
    // Hull from the side: clinker strakes, the sheer rising to the bow.
    const double sx = 600, ex = 980;
    cairo_move_to(cr, sx, 352);
    cairo_curve_to(cr, 700, 372, 860, 376, ex, 340);
    cairo_curve_to(cr, ex - 6, 390, ex - 60, 428, ex - 150, 432);
    cairo_curve_to(cr, 740, 436, 640, 424, sx + 14, 400);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillWood(cr, sx, 336, ex - sx, 100, 0xB072, rgbHex(0x2f3c3a), rgbHex(0x6b7f78));
    cairo_new_path(cr);
    // Strake lines are offset 14 px apart. The offset is scaled 0.9, 0.8 and 1.2 at the control
    // points and bow, so strakes fan out toward the bow like the planking.
    for (int k = 1; k < 6; ++k) {
        const double d = k * 14;
        cairo_move_to(cr, sx, 352 + d);
        cairo_curve_to(cr, 700, 372 + d * 0.9, 860, 376 + d * 0.8, ex, 340 + d * 1.2);
    }
    ink(cr, 1.1, 0.6);
    // A band of paint along the sheer, worn.
    cairo_move_to(cr, sx, 352);
    cairo_curve_to(cr, 700, 372, 860, 376, ex, 340);
    setSourceRgb(cr, pal::kOxblood, 0.85);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The earlier new_path cleared the hull outline, so it is rebuilt after the restore to ink the
    // hull edge unclipped.
    cairo_move_to(cr, sx, 352);
    cairo_curve_to(cr, 700, 372, 860, 376, ex, 340);
    cairo_curve_to(cr, ex - 6, 390, ex - 60, 428, ex - 150, 432);
    cairo_curve_to(cr, 740, 436, 640, 424, sx + 14, 400);
    cairo_close_path(cr);
    ink(cr, 2.4);
    // Gunwale and thwarts seen over the sheer, the transom at the stern.
    cairo_move_to(cr, sx + 4, 346);
    cairo_curve_to(cr, 700, 360, 860, 362, ex - 4, 334);
    setSourceRgb(cr, rgbHex(0x8a7052));
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    ink(cr, 1.2);
    // The transom is a narrow quad at the stern. Its top corners meet the start of the gunwale at
    // (sx + 4, 346).
    quad(cr, sx - 8, 340, sx + 4, 346, sx + 14, 400, sx + 4, 396);
    fillWood(cr, sx - 8, 340, 24, 62, 0xB073, kTimber, rgbHex(0x7e6650), true);
    ink(cr, 1.6);
    // Name board.
    fillRect(cr, 870, 376, 54, 12, pal::kPaper, 0.8);
    cairo_rectangle(cr, 870, 376, 54, 12);
    ink(cr, 1.0);
}

// The heap of sailcloth where the long bundle lay.
void sailcloth(cairo_t* cr) {
    groundShadow(cr, 282, 480, 120, 20, 0.55);
    cairo_move_to(cr, 170, 478);
    cairo_curve_to(cr, 176, 440, 220, 420, 260, 432);
    cairo_curve_to(cr, 300, 412, 360, 420, 392, 452);
    cairo_curve_to(cr, 404, 470, 392, 488, 370, 490);
    cairo_curve_to(cr, 300, 498, 220, 500, 170, 478);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(170, 420, 300, 500);
    addStop(g, 0, rgbHex(0xd9d1b8));
    addStop(g, 1, rgbHex(0x8e8670));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 2);
    // Folds, and the long hollow down the middle.
    const double folds[][6] = {{196, 470, 230, 446, 262, 444}, {270, 440, 310, 430, 350, 446}, {214, 484, 280, 470, 360, 476},
                               {330, 460, 356, 450, 380, 462}};
    for (const auto& f : folds) {
        cairo_move_to(cr, f[0], f[1]);
        cairo_curve_to(cr, f[2], f[3], f[2] + 10, f[3], f[4], f[5]);
    }
    ink(cr, 1.2, 0.6);
    cairo_move_to(cr, 210, 462);
    cairo_curve_to(cr, 260, 452, 320, 452, 372, 466);
    setSourceRgb(cr, rgbHex(0x5e5848), 0.45);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // A cut lashing trailing off.
    cairo_move_to(cr, 380, 470);
    cairo_curve_to(cr, 410, 480, 420, 500, 448, 498);
    setSourceRgb(cr, rgbHex(0xb79a67));
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    ink(cr, 0.8);
}

// An iron ring in the plank wall and the chain hanging from it, snapped.
void brokenChain(cairo_t* cr) {
    // The ring is at (900, 238) on the plank wall. A dark 6 px stroke under a lighter 3 px stroke
    // gives it a rim.
    const double rx = 900, ry = 238;
    cairo_arc(cr, rx, ry, 14, 0, 2 * M_PI);
    setSourceRgb(cr, rgbHex(0x2c2926));
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    setSourceRgb(cr, rgbHex(0x6a625a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    fillRect(cr, rx - 6, ry - 20, 12, 8, rgbHex(0x2c2926));
    // Links hanging down, alternately face on and edge on.
    double y = ry + 14;
    // Five links step down 15 px while each is about 18–20 px tall, so they overlap. sin(i × 0.35)
    // × 4 sways them up to 4 px. Each branch has its own restore to pair with the save.
    for (int i = 0; i < 5; ++i) {
        const double x = rx + std::sin(i * 0.35) * 4;
        cairo_save(cr);
        cairo_translate(cr, x, y + 9);
        if (i % 2 == 0) {
            cairo_scale(cr, 6, 10);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setSourceRgb(cr, rgbHex(0x2c2926));
            cairo_set_line_width(cr, 5);
            cairo_stroke_preserve(cr);
            setSourceRgb(cr, rgbHex(0x7a6e60));
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
        } else {
            cairo_restore(cr);
            fillRect(cr, x - 2.5, y, 5, 18, rgbHex(0x3a342e));
        }
        y += 15;
    }
    // The last link opened where it broke.
    cairo_arc(cr, rx + 3, y + 8, 6, -0.4, M_PI * 1.3);
    setSourceRgb(cr, rgbHex(0x2c2926));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The pieces of the chain that lie on the shingle under the boat.
void chainPieces(cairo_t* cr) {
    for (int i = 0; i < 9; ++i) {
        // Nine links run from about x 724 to 828. sin(i × 1.3) × 6 scatters them ±6 px up and
        // down, and each is rotated a further 0.7 rad.
        const double x = 724 + i * 12 + (i % 3) * 4, yy = 488 + std::sin(i * 1.3) * 6;
        cairo_save(cr);
        cairo_translate(cr, x, yy);
        cairo_rotate(cr, i * 0.7);
        cairo_scale(cr, 7, 4.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setSourceRgb(cr, rgbHex(0x2c2926));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
}

// The winch at the head of the slip, its cable running down the rails.
void winch(cairo_t* cr) {
    // The winch base sits at y 560. The two posts stand 52 px either side of x 420 and are 70 px
    // tall.
    const double cx = 420, base = 560;
    groundShadow(cr, cx, base + 6, 70, 12, 0.55);
    for (const double x : {cx - 52, cx + 52}) {
        quad(cr, x - 8, base, x - 4, base - 70, x + 4, base - 70, x + 8, base);
        fillWood(cr, x - 8, base - 70, 16, 70, 0xB080 + int(x), kTimber, rgbHex(0x7e6650), true);
        ink(cr, 1.5);
    }
    cairo_rectangle(cr, cx - 46, base - 62, 92, 34);
    cairo_pattern_t* drum = cairo_pattern_create_linear(0, base - 62, 0, base - 28);
    addStop(drum, 0, rgbHex(0x5c564e));
    addStop(drum, 0.4, rgbHex(0x8c857a));
    addStop(drum, 1, rgbHex(0x2c2926));
    cairo_set_source(cr, drum);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(drum);
    ink(cr, 1.8);
    // Eleven lines spaced 8.4 px apart, each slanted 4 px, suggest cable wound round the 92 px
    // drum.
    for (int i = 0; i < 11; ++i) {
        cairo_move_to(cr, cx - 42 + i * 8.4, base - 62);
        cairo_line_to(cr, cx - 38 + i * 8.4, base - 28);
    }
    ink(cr, 1.0, 0.6);
    // Crank handle.
    cairo_move_to(cr, cx + 60, base - 45);
    cairo_line_to(cr, cx + 76, base - 80);
    cairo_line_to(cr, cx + 92, base - 78);
    setSourceRgb(cr, rgbHex(0x3a342e));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The cable down the slip towards the water.
    cairo_move_to(cr, cx + 40, base - 40);
    // The cable ends at kWaterLine near x 508, between the rails, so it disappears into the water
    // drawn by slipway.
    cairo_curve_to(cr, 480, 500, 500, 450, 508, kWaterLine);
    setSourceRgb(cr, rgbHex(0x3a342e), 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A lantern hung from the tie beam, lit against the grey morning.
void hangingLantern(cairo_t* cr, double x, double y, double s) {
    // The cord hangs from the tie beam's underside at y 36. It stops s × 0.6 above the lantern's
    // centre, 0.1 s above the top of the s-sized square the lantern is drawn in.
    cairo_move_to(cr, x, 36);
    cairo_line_to(cr, x, y - s * 0.6);
    setSourceRgb(cr, pal::kInk, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The glow is drawn before the lantern so it sits behind it. Its radius is 2.4 × the lantern
    // size.
    addGlow(cr, x, y, s * 2.4, pal::kCandleGlow, 0.35);
    puzzlepaint::paintObject(cr, "lantern", x - s / 2, y - s / 2, s);
}

// Everything here is drawn after the boat and floor, so each piece covers what was painted before
// it. Within this function, later pieces cover earlier ones.
void clutter(cairo_t* cr) {
    // Left side: nets hung on the wall, lobster pots and barrels by the door.
    pieces::hangingNet(cr, 230, 200, 60, 150, 0xB090);
    pieces::lobsterPot(cr, 260, 416, 64, 44);
    pieces::lobsterPot(cr, 300, 398, 54, 36);
    barrel(cr, 344, 420, 40, 50, 0xB091, 0.75);
    pieces::netHeap(cr, 140, 600, 150, 50, 0xB092);
    // Back corner: crates and oars stood against the wall.
    crate(cr, 320, 388, 58, 36, 14, 0xB093, 0.6);
    for (int i = 0; i < 3; ++i) {
        const double x = 680 + i * 12;
        cairo_move_to(cr, x, 392);
        cairo_line_to(cr, x + 18, 220);
        setSourceRgb(cr, rgbHex(0x9a8262));
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        ink(cr, 1.0);
    }
    // Tar pots: one on the floor by the boat, two on the shelf.
    const double tarPots[][4] = {{650, 470, 40, 34}, {800, 204, 28, 24}, {960, 178, 30, 26}};
    for (const auto& p : tarPots) {
        const double x = p[0], foot = p[1], w = p[2], h = p[3];
        groundShadow(cr, x, foot, w * 0.6, w * 0.14, 0.5);
        quad(cr, x - w / 2, foot - h, x + w / 2, foot - h, x + w / 2 - 3, foot, x - w / 2 + 3, foot);
        setSourceRgb(cr, rgbHex(0x2a2522));
        cairo_fill_preserve(cr);
        ink(cr, 1.4);
        cairo_save(cr);
        cairo_translate(cr, x, foot - h);
        // The pot's mouth is an ellipse w/2 by w/7 on the top edge. For the 40 px floor pot that
        // is 20 × about 5.7 px.
        cairo_scale(cr, w / 2, w / 7);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setSourceRgb(cr, rgbHex(0x0d0b0a));
        cairo_fill_preserve(cr);
        ink(cr, 1.0);
        // A short dark drip runs down from the rim on the left side.
        cairo_move_to(cr, x - w * 0.3, foot - h + 2);
        cairo_line_to(cr, x - w * 0.34, foot - h * 0.5);
        setSourceRgb(cr, rgbHex(0x0d0b0a));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    pieces::bottle(cr, 880, 196, 12, 34, pal::kBottleGreen);
    // Right foreground: a coil of hawser and lobster pots stacked by the wall.
    pieces::lobsterPot(cr, 968, 470, 84, 56);
    pieces::lobsterPot(cr, 960, 420, 70, 46);
    pieces::sack(cr, 600, 560, 70, 60, rgbHex(0x8a7d62));
    barrel(cr, 80, 500, 56, 70, 0xB094, 0.8);
    hangingLantern(cr, 350, 120, 40);
    hangingLantern(cr, 700, 130, 36);
    // Gulls resting on the door's lintel, outside.
    pieces::gull(cr, 470, 210, 26, 0.3);
}

// The layers are painted back to front: sea, walls and roof, floor, slipway, then objects.
// brokenChain comes before rowingBoat, so the boat overlaps the chain. The fog, tint and finish go
// over everything.
void paintBoathouse(cairo_t* cr) {
    seaAndLighthouse(cr);
    backWall(cr);
    roof(cr);
    sideWalls(cr);
    shingleFloor(cr);
    slipway(cr);
    winch(cr);
    sailcloth(cr);
    brokenChain(cr);
    rowingBoat(cr);
    chainPieces(cr);
    clutter(cr);
    // Cold morning air hanging under the roof and in the doorway.
    fogBank(cr, 180, 330, kMorning, 0.16, 0xB0A0);
    // A faint 12% wash over the whole image pulls all colours toward the cold morning tone.
    fillRect(cr, 0, 0, kSceneWidth, kSceneHeight, rgbHex(0x5f7a70), 0.12);
    paintedFinish(cr, 0xB0A1, 0.55);
}

// Foreground: a post of the roof in the near left, and a stack of planks on the right.
void frontPost(cairo_t* cr) {
    // The post narrows from 58 px at y 640 to 46 px at the top. The brace leaves it toward the
    // upper right.
    quad(cr, 0, 0, 46, 0, 58, 640, 0, 640);
    fillWood(cr, 0, 0, 58, 640, 0xB0F1, rgbHex(0x241d17), rgbHex(0x5a4838), true);
    ink(cr, 2.4);
    quad(cr, 46, 0, 118, 0, 58, 80, 52, 60);
    fillWood(cr, 46, 0, 72, 80, 0xB0F2, rgbHex(0x241d17), rgbHex(0x5a4838));
    ink(cr, 2);
}

void frontPlanks(cairo_t* cr) {
    // Four planks are stacked, each 16 px higher and starting 14 px further right. Each slopes 24
    // px up toward the right edge.
    for (int i = 0; i < 4; ++i) {
        const double y = 600 - i * 16, l = 760 + i * 14, r = 1024;
        quad(cr, l, y, r, y - 24, r, y - 10, l, y + 14);
        fillWood(cr, l, y - 24, r - l, 38, 0xB0F3 + i, rgbHex(0x3a2e24), rgbHex(0x8a7052));
        ink(cr, 1.8);
    }
}

// Water lapping at the foot of the slip: a line of foam running up and back.
constexpr int kLapLoop = 4000;

// The sprite is written first. If that fails the function returns false and no XML is written. The
// folder string is joined directly to the file names, so it needs its trailing separator.
bool writeLapping(const std::string& folder, const std::string& fileName) {
    SurfacePtr sprite = makeSurface(150, 16);
    {
        // The context lives only inside this block, so drawing is finished before the surface is
        // handed to writePng.
        ContextPtr cr = makeContext(sprite.get());
        cairo_t* c = cr.get();
        // A broken, scalloped line of foam over a thin sheet of water.
        cairo_move_to(c, 6, 10);
        // Seven scallops of 20 px each carry the line from x 6 to 146. The vertical end shift (i %
        // 3) − 1 makes it wander by a pixel.
        for (int i = 0; i < 7; ++i) cairo_rel_curve_to(c, 6, -5 + (i % 2) * 2, 14, -5, 20, (i % 3) - 1);
        setSourceRgb(c, rgbHex(0xe8ebe2), 0.7);
        cairo_set_line_width(c, 2.5);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(c);
        // A thin band of sea colour, about y 12–16, sits under the foam as the sheet of water.
        cairo_move_to(c, 10, 12);
        cairo_curve_to(c, 50, 14, 100, 15, 140, 12);
        cairo_line_to(c, 140, 15);
        cairo_curve_to(c, 100, 16, 50, 16, 10, 15);
        cairo_close_path(c);
        setSourceRgb(c, kSeaGrey, 0.5);
        cairo_fill(c);
    }
    if (!writePng(sprite.get(), folder + "Foam.png")) return false;
    TiXmlDocument doc;
    startXmlDocument(doc);
    TiXmlElement scene("Scene");
    scene.SetAttribute("name", "BoathouseLapping");
    // The scene loops every kLapLoop time units. The keyframe timestamps below run from 0 to
    // exactly that length.
    scene.SetAttribute("loop", 1);
    scene.SetAttribute("length", kLapLoop);
    TiXmlElement screen("Screen");
    screen.SetAttribute("Width", 200);
    screen.SetAttribute("Height", 40);
    scene.InsertEndChild(screen);
    // Two ripples half a cycle apart: each runs up the slip, fades, draws back.
    for (int ripple = 0; ripple < 2; ++ripple) {
        TiXmlElement object("Object");
        object.SetAttribute("file", "Foam.png");
        object.SetAttribute("type", 0);
        // Nine keyframes, i = 0 to 8, fall 500 apart, at 0, 500, … 4000.
        const int steps = 8;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            // The first and last keyframes share the same phase: 0 for ripple 0, and 0.5 for
            // ripple 1 (fmod(1.5, 1)). The loop therefore joins without a jump.
            const double phase = std::fmod(t + ripple * 0.5, 1.0);
            // reach goes from 0 to 1 and back over a cycle. At full reach, x is 14.0, y is 14.0,
            // ScaleX is 110 and Alpha is 180. At zero reach they are 20.0, 4.0, 70 and 30.
            const double reach = std::sin(phase * M_PI);
            TiXmlElement key("KeyFrame");
            char number[32];
            key.SetAttribute("TimeStamp", int(t * kLapLoop));
            key.SetAttribute("TypeInterpolator", 0);
            key.SetAttribute("Type", 0);
            // x and y are written as strings with one decimal. ScaleX and Alpha are cast with int,
            // which truncates.
            std::snprintf(number, sizeof number, "%.1f", 20.0 - reach * 6);
            key.SetAttribute("x", number);
            std::snprintf(number, sizeof number, "%.1f", 4.0 + reach * 10);
            key.SetAttribute("y", number);
            key.SetAttribute("z", 1);
            key.SetAttribute("ScaleX", int(70 + reach * 40));
            key.SetAttribute("ScaleY", 100);
            key.SetAttribute("Angle", 0);
            key.SetAttribute("Red", 255);
            key.SetAttribute("Green", 255);
            key.SetAttribute("Blue", 255);
            key.SetAttribute("Alpha", int(30 + reach * 150));
            object.InsertEndChild(key);
        }
        scene.InsertEndChild(object);
    }
    doc.InsertEndChild(scene);
    return writeXml(doc, folder + fileName);
}

}  // namespace

const ScenePlan& boathouseScene() {
    // The plan is a function-local static, built on first call and then shared. NET_FLOAT has five
    // placements and is paired with 3 in the later table. The other types there have two or three
    // placements and are paired with 1.
    static const ScenePlan plan = {
        6, "06_Boathouse", rgbHex(0xdfe6dc), paintBoathouse,
        {
            {"NET_FLOAT", "net_float", 256, 300, 34, 10, 0.8},
            {"NET_FLOAT", "net_float", 150, 560, 36, -20, 0.9},
            {"NET_FLOAT", "net_float", 700, 520, 32, 30, 0.85},
            {"NET_FLOAT", "net_float", 936, 300, 30, -10, 0.7},
            {"NET_FLOAT", "net_float", 480, 440, 28, 0, 0.8},
            {"SHACKLE", "shackle", 890, 528, 34, 20, 0.9},
            {"SHACKLE", "shackle", 360, 520, 32, -30, 0.9},
            {"SHACKLE", "shackle", 1000, 210, 28, 0, 0.7},
            {"FISH_HOOK", "fish_hook", 320, 300, 32, 0, 0.8},
            {"FISH_HOOK", "fish_hook", 780, 450, 30, 40, 0.85},
            {"FISH_HOOK", "fish_hook", 560, 590, 30, -60, 1.0},
            {"OAR", "oar", 226, 420, 88, 10, 0.85},
            {"OAR", "oar", 830, 330, 90, 80, 0.75},
            {"TAR_BRUSH", "tar_brush", 620, 440, 40, -40, 0.85},
            {"TAR_BRUSH", "tar_brush", 90, 430, 42, 30, 0.85},
            {"MALLET", "mallet", 290, 580, 42, 20, 1.0},
            {"MALLET", "mallet", 740, 236, 38, -20, 0.7},
            {"PULLEY_BLOCK", "pulley_block", 600, 70, 40, 0, 0.6},
            {"PULLEY_BLOCK", "pulley_block", 996, 522, 40, 60, 0.9},
            {"BUCKET", "bucket", 680, 580, 46, 0, 0.95},
            {"BUCKET", "bucket", 210, 510, 42, -15, 0.9},
            {"LANTERN", "lantern", 112, 150, 38, 0, 0.8},
            {"LANTERN", "lantern", 940, 400, 38, 10, 0.8},
            {"ROPE_COIL", "rope_coil", 396, 584, 42, 0, 1.0},
            {"ROPE_COIL", "rope_coil", 800, 560, 46, 20, 0.9},
            {"ANCHOR", "anchor", 150, 494, 44, -15, 0.85},
            {"ANCHOR", "anchor", 540, 500, 44, 30, 0.85},
            {"FEATHER", "feather", 440, 380, 32, 60, 0.8},
            {"FEATHER", "feather", 880, 140, 32, -40, 0.7},
            {"PADLOCK", "padlock", 192, 318, 28, -10, 0.8},
            {"PADLOCK", "padlock", 860, 500, 30, 15, 0.85},
            {"BOTTLE", "bottle", 770, 180, 34, 0, 0.7},
            {"BOTTLE", "bottle", 330, 460, 34, 75, 0.85},
        },
        {
            {nullptr, "hint_token", 270, 470, 30, 0, 1.0},
            {nullptr, "hint_token", 740, 400, 30, 0, 1.0},
        },
        {{"post", frontPost}, {"planks", frontPlanks}},
        {{"NET_FLOAT", 3}, {"SHACKLE", 1}, {"FISH_HOOK", 1}, {"OAR", 1}, {"TAR_BRUSH", 1}, {"MALLET", 1},
         {"PULLEY_BLOCK", 1}, {"BUCKET", 1}, {"LANTERN", 1}, {"ROPE_COIL", 1}, {"ANCHOR", 1}, {"FEATHER", 1},
         {"PADLOCK", 1}},
        {{"Lapping.xml", 434, 396, writeLapping}},
    };
    // The reference refers to the static, so it stays valid for the rest of the program.
    return plan;
}

}  // namespace scenes
