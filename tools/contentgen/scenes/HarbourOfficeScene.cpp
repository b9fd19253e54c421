// The harbourmaster's office on the quay of a foggy afternoon: the window on
// the left with the masts fading in the fog, the chart of the bay and the tide
// clock on the back wall, a low fire in the iron grate on the right with
// scorched scraps of paper on the hearth, pigeonholes of rolled papers on the
// right wall, and the big desk in front, rifled: a drawer pulled half out and
// papers pushed aside.
#include <tinyxml.h>

#include <cmath>
#include <cstdio>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"
#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"
#include "tools/contentgen/writers/PngWriter.h"
#include "tools/contentgen/writers/XmlWriter.h"

namespace scenes {

namespace {

namespace pal = palette;

// This vanishing point is shared by the side walls, ceiling, floor boards and pigeonhole cabinet.
// Both alongVp and the board lines in walls() converge on it.
constexpr double kVpX = 500, kVpY = 280;
// The back wall.
constexpr double kBackLeft = 150, kBackRight = 870, kBackTop = 40, kBackFloor = 400;
// The fire's opening in the grate, where the flames of the animation stand.
constexpr double kFireLeft = 716, kFireRight = 810, kFireBed = 392;

// These are colours used across the room. kFireGlow tints the fireback, the hearth glow and the
// room-wide warmth in paintOffice, and kOilskin is scaled darker for the coat's shading.
const Rgb kPlaster = rgbHex(0x8d7a58);
const Rgb kPanel = rgbHex(0x4a3020);
const Rgb kFog = rgbHex(0xc9c8bc);
const Rgb kFireGlow = rgbHex(0xff8a3a);
const Rgb kOilskin = rgbHex(0xa8863a);
const Rgb kIron = rgbHex(0x26221f);

// Where the line from the vanishing point through (x0, y0) meets the upright at x1.
double alongVp(double x0, double y0, double x1) { return towardsVanishingPoint(kVpX, kVpY, x0, y0, x1); }

// Paints the room shell back to front: the back wall and dado, both side walls, the ceiling and
// beam, the floor and its boards, then the skirting and corner posts. Each later piece overlaps
// the joins of the earlier ones.
void walls(cairo_t* cr) {
    // Back wall: plaster above a panelled dado.
    fillRect(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, kBackFloor - kBackTop, kPlaster);
    // The texture stops 260 px down, at y = 300, where the panelled dado begins.
    brushTexture(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, 260, kPlaster, 0.25, 900, 30, 0x0F01, 0.22);
    cairo_rectangle(cr, kBackLeft, 300, kBackRight - kBackLeft, kBackFloor - 300);
    fillWood(cr, kBackLeft, 300, kBackRight - kBackLeft, 100, 0x0F02, pal::kWoodDark, kPanel, true);
    // Starts an empty path so the panel rectangles below are inked without the dado's outline.
    cairo_new_path(cr);
    // Panels are 46 px wide and 58 px apart, from x = 160 to 798. That gives 12 panels before the
    // 830 cutoff, which leaves a gap at the right corner.
    for (double x = kBackLeft + 10; x < kBackRight - 40; x += 58) {
        cairo_rectangle(cr, x, 312, 46, 78);
        ink(cr, 1.3, 0.55);
    }
    cairo_rectangle(cr, kBackLeft, 294, kBackRight - kBackLeft, 8);
    fillWood(cr, kBackLeft, 294, kBackRight - kBackLeft, 8, 0x0F03, pal::kWoodDark, pal::kWoodLight);
    ink(cr, 1.3);

    // Side walls, running out of the picture.
    const double leftTop = alongVp(kBackLeft, kBackTop, 0), leftFloor = alongVp(kBackLeft, kBackFloor, 0);
    // alongVp carries the back wall's top and floor corners out to x = 0 here and to kSceneWidth
    // for the right wall, so the side walls run out of the picture in line with the vanishing
    // point.
    quad(cr, 0, leftTop, kBackLeft, kBackTop, kBackLeft, kBackFloor, 0, leftFloor);
    setSourceRgb(cr, scaleRgb(kPlaster, 0.6));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    brushTexture(cr, 0, 0, kBackLeft, 420, scaleRgb(kPlaster, 0.6), 0.2, 200, 26, 0x0F04, 0.2);
    const double rightTop = alongVp(kBackRight, kBackTop, kSceneWidth);
    const double rightFloor = alongVp(kBackRight, kBackFloor, kSceneWidth);
    quad(cr, kBackRight, kBackTop, kSceneWidth, rightTop, kSceneWidth, rightFloor, kBackRight, kBackFloor);
    setSourceRgb(cr, scaleRgb(kPlaster, 0.72));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);

    // Ceiling with two beams running back.
    quad(cr, 0, leftTop, kBackLeft, kBackTop, kBackRight, kBackTop, kSceneWidth, rightTop);
    // The ceiling polygon is carried up past the top edge to y = -10, so no unpainted sliver shows
    // above the side walls' slanted tops.
    cairo_line_to(cr, kSceneWidth, -10);
    cairo_line_to(cr, 0, -10);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x3a2c20));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, kSceneWidth, 22);
    fillWood(cr, 0, 0, kSceneWidth, 22, 0x0F05, rgbHex(0x1c110a), rgbHex(0x4a2e1b));
    ink(cr, 2);

    // Floor boards running to the back wall.
    cairo_move_to(cr, 0, leftFloor);
    cairo_line_to(cr, kBackLeft, kBackFloor);
    cairo_line_to(cr, kBackRight, kBackFloor);
    cairo_line_to(cr, kSceneWidth, rightFloor);
    cairo_line_to(cr, kSceneWidth, kSceneHeight);
    cairo_line_to(cr, 0, kSceneHeight);
    cairo_close_path(cr);
    fillWood(cr, 0, kBackFloor, kSceneWidth, kSceneHeight - kBackFloor, 0x0F06, rgbHex(0x22140b), rgbHex(0x6a4426),
             true);
    // The clip comes from the floor polygon built above and sits inside save/restore. The board
    // lines stay on the floor, and the clip is lifted before the skirting is drawn.
    cairo_save(cr);
    cairo_clip(cr);
    // Each board line runs from a foot on the bottom edge toward the vanishing point and stops at
    // the back floor line. The foot's offset from kVpX is scaled by (kBackFloor - kVpY) /
    // (kSceneHeight - kVpY). Feet run from -1480 to 1320, so the converging lines still reach both
    // side corners.
    for (int i = -14; i <= 26; ++i) {
        const double footX = -500 + i * 70;
        cairo_move_to(cr, footX, kSceneHeight);
        cairo_line_to(cr, kVpX + (footX - kVpX) * (kBackFloor - kVpY) / (kSceneHeight - kVpY), kBackFloor);
    }
    ink(cr, 1.3, 0.6);
    cairo_restore(cr);
    // Skirting along the back wall.
    cairo_rectangle(cr, kBackLeft, kBackFloor - 10, kBackRight - kBackLeft, 10);
    fillWood(cr, kBackLeft, kBackFloor - 10, kBackRight - kBackLeft, 10, 0x0F07, pal::kWoodDark, pal::kWood);
    ink(cr, 1.2);
    // Corner posts.
    for (const double px : {kBackLeft - 7, kBackRight - 5}) {
        cairo_rectangle(cr, px, kBackTop, 12, kBackFloor - kBackTop);
        // Adding the post's x to the seed gives the two posts, at 143 and 865, different grain.
        fillWood(cr, px, kBackTop, 12, kBackFloor - kBackTop, 0x0F08 + int(px), pal::kWoodDark, pal::kWood, true);
        ink(cr, 1.3);
    }
}

// The window onto the quay: fog pressing on the glass, masts and a roof line faint beyond.
void window(cairo_t* cr) {
    // This is the glass area. Everything inside it is clipped to this rectangle until the restore
    // after the fog.
    const double x = 182, y = 78, w = 176, h = 206;
    fillGradient(cr, x, y, w, h, rgbHex(0xb9bab2), rgbHex(0xd8d4c4));
    // The far side of the harbour: a warehouse roof and masts with their yards.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    quad(cr, x, y + 170, x + 60, y + 150, x + 110, y + 162, x + 110, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x8a8a82), 0.7);
    cairo_fill(cr);
    // Each mast row holds its x, how far below the window top it starts, and its opacity, so
    // farther masts fade more.
    const double masts[][3] = {{214, 30, 0.8}, {262, 10, 0.6}, {318, 50, 0.7}, {340, 70, 0.45}};
    for (const auto& m : masts) {
        cairo_move_to(cr, m[0], y + m[1]);
        cairo_line_to(cr, m[0], y + h);
        // Each mast gets three yards, the first 24 px below its head and the rest 36 apart. Their
        // half-lengths shrink 26, 20, 14 going down.
        for (int k = 0; k < 3; ++k) {
            const double yy = y + m[1] + 24 + k * 36, half = 26 - k * 6;
            cairo_move_to(cr, m[0] - half, yy);
            cairo_line_to(cr, m[0] + half, yy + 2);
        }
        setSourceRgb(cr, rgbHex(0x4e4d48), m[2]);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        // A stay runs from the masthead down to the right, thinner and at 60 percent of the mast's
        // opacity.
        cairo_move_to(cr, m[0], y + m[1]);
        cairo_line_to(cr, m[0] + 40, y + h - 30);
        setSourceRgb(cr, rgbHex(0x4e4d48), m[2] * 0.6);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // The fog is drawn last inside the clip, so it veils the roof and masts but not the frame.
    fogBank(cr, y, y + h, kFog, 0.35, 0x0F10);
    cairo_restore(cr);
    // Mullions, sash bar and the frame.
    setSourceRgb(cr, rgbHex(0x3a2a1c));
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.5);
    // Thinner glazing bars at a quarter and three quarters of the height split each half-sash into
    // two panes.
    for (const double fy : {y + h / 4, y + 3 * h / 4}) {
        cairo_move_to(cr, x, fy);
        cairo_line_to(cr, x + w, fy);
    }
    cairo_stroke(cr);
    drawWoodFrame(cr, x - 12, y - 12, w + 24, h + 24, 12, 0x0F11);
    // Sill, with condensation gathered on the lowest panes.
    cairo_rectangle(cr, x - 20, y + h + 10, w + 40, 12);
    fillWood(cr, x - 20, y + h + 10, w + 40, 12, 0x0F12, pal::kWoodDark, pal::kWoodLight);
    ink(cr, 1.5);
    groundShadow(cr, x + w / 2, y + h + 30, w / 2 + 10, 6, 0.4);
    // This pale gradient on the lowest 30 px of glass at 0.35 opacity is the condensation, laid
    // over the sill's shadow.
    fillGradient(cr, x, y + h - 30, w, 30, rgbHex(0xe6e4da), rgbHex(0xf2f0e8), 0.35);
}

// The chart of the bay, pinned up by its corners and curling at the foot.
void chart(cairo_t* cr) {
    // The chart outline is built twice, because cairo_clip consumes the path. After the restore
    // the same outline is traced again to ink its edge. The lower edge curves so the foot looks
    // curled.
    const double x = 392, y = 72, w = 196, h = 146;
    groundShadow(cr, x + w / 2 + 6, y + h / 2 + 6, w / 2 + 4, h / 2 + 4, 0.35);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y + 2);
    cairo_line_to(cr, x + w - 2, y + h - 8);
    cairo_curve_to(cr, x + w - 30, y + h + 6, x + 40, y + h - 2, x + 2, y + h + 4);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Sea, the coast of the bay, soundings.
    fillGradient(cr, x, y, w, h + 6, rgbHex(0xb5c2b4), rgbHex(0x9cab9c));
    // Land fills from this wavy shore down past the chart's foot. A second subpath in the top
    // right corner adds a headland, and both are filled and inked together.
    cairo_move_to(cr, x, y + 20);
    cairo_curve_to(cr, x + 40, y + 10, x + 60, y + 70, x + 90, y + 64);
    cairo_curve_to(cr, x + 120, y + 58, x + 110, y + 110, x + 150, y + 104);
    cairo_curve_to(cr, x + 180, y + 100, x + 190, y + 130, x + w, y + 140);
    cairo_line_to(cr, x + w, y + h + 10);
    cairo_line_to(cr, x, y + h + 10);
    cairo_close_path(cr);
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x + w - 50, y);
    cairo_curve_to(cr, x + w - 40, y + 30, x + w - 10, y + 40, x + w, y + 30);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0xd9c28e));
    cairo_fill_preserve(cr);
    ink(cr, 1.6, 0.8);
    // A fixed seed places the 40 soundings the same way on every run, spread across the chart's
    // width and its top 80 px.
    const ValueNoise noise(0x0F20);
    for (int i = 0; i < 40; ++i) {
        const double sx = x + 10 + noise.hash(i, 1) * (w - 20), sy = y + 8 + noise.hash(i, 2) * 80;
        cairo_arc(cr, sx, sy, 1.1, 0, 2 * M_PI);
        setSourceRgb(cr, pal::kInkSoft, 0.6);
        cairo_fill(cr);
    }
    // A compass rose and a rhumb line across the bay.
    const double rx = x + 140, ry = y + 40;
    // Eight spokes stand 45 degrees apart. Even ones reach 20 px and odd ones 10, giving the rose
    // its long and short points.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4, r = i % 2 ? 10 : 20;
        cairo_move_to(cr, rx, ry);
        cairo_line_to(cr, rx + r * std::cos(a), ry + r * std::sin(a));
    }
    ink(cr, 1.2, 0.8);
    cairo_arc(cr, rx, ry, 14, 0, 2 * M_PI);
    ink(cr, 0.8, 0.6);
    cairo_move_to(cr, x + 20, y + 110);
    cairo_line_to(cr, rx, ry);
    cairo_line_to(cr, x + w - 10, y + 14);
    // The rhumb line is dashed 4 on, 3 off. The dash is cleared again at once so every later
    // stroke in the scene is solid.
    cairo_set_dash(cr, (const double[]){4, 3}, 2, 0);
    ink(cr, 1.0, 0.7);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y + 2);
    cairo_line_to(cr, x + w - 2, y + h - 8);
    cairo_curve_to(cr, x + w - 30, y + h + 6, x + 40, y + h - 2, x + 2, y + h + 4);
    cairo_close_path(cr);
    ink(cr, 1.8);
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, 11, "CORVANE BAY", x + 60, y + 132, pal::kInkSoft,
                                  0.85);
    // Brass pins go only at the two top corners, leaving the curled foot free.
    for (const double* p : {(const double[]){x + 4, y + 4}, (const double[]){x + w - 4, y + 6}}) {
        cairo_arc(cr, p[0], p[1], 3, 0, 2 * M_PI);
        setSourceRgb(cr, pal::kBrass);
        cairo_fill_preserve(cr);
        ink(cr, 1);
    }
}

// A round tide clock in a brass rim, and a banjo barometer beside it.
void instruments(cairo_t* cr) {
    // The tide clock has a brass rim of radius 34 and a paper face 6 px inside it. Twelve ticks
    // run between radius 22 and 27, 30 degrees apart.
    const double cx = 638, cy = 118, r = 34;
    groundShadow(cr, cx + 5, cy + 6, r + 2, r + 2, 0.45);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill_preserve(cr);
    ink(cr, 2);
    cairo_arc(cr, cx, cy, r - 6, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill_preserve(cr);
    ink(cr, 1.2);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, cx + 22 * std::cos(a), cy + 22 * std::sin(a));
        cairo_line_to(cr, cx + 27 * std::cos(a), cy + 27 * std::sin(a));
    }
    ink(cr, 1.2);
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, 8, "HIGH", cx, cy - 10, pal::kInkSoft);
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, 8, "LOW", cx, cy + 17, pal::kInkSoft);
    // The single hand is fixed, pointing down and to the right from the centre.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 16, cy + 9);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);

    // Barometer: a long case with a dial at its foot, hung between the chart and the clock.
    const double bx = 614, by = 170;
    groundShadow(cr, bx + 28, by + 70, 24, 70, 0.35);
    // The barometer case is one path. A neck 20 px wide runs into an arc from -0.36 to 1.36 pi,
    // which sweeps clockwise round the bottom of a 26 px circle at (bx + 24, by + 100). Its start,
    // about (bx + 35, by + 76), sits next to the neck's lower corner, so the case swells into a
    // round foot.
    cairo_move_to(cr, bx + 14, by);
    cairo_line_to(cr, bx + 34, by);
    cairo_line_to(cr, bx + 36, by + 78);
    cairo_arc(cr, bx + 24, by + 100, 26, -M_PI * 0.36, M_PI * 1.36);
    cairo_line_to(cr, bx + 14, by);
    cairo_close_path(cr);
    fillWood(cr, bx - 2, by, 52, 128, 0x0F30, pal::kWoodDark, pal::kWoodLight, true);
    ink(cr, 1.6);
    cairo_arc(cr, bx + 24, by + 100, 18, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kBrass);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, bx + 24, by + 100);
    cairo_line_to(cr, bx + 14, by + 90);
    ink(cr, 1.6);
    cairo_arc(cr, bx + 24, by + 30, 6, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill_preserve(cr);
    ink(cr, 1);
}

// The small iron grate with its low fire, the tiled surround and the mantel,
// and the hearth in front with scraps of burnt paper.
void fireplace(cairo_t* cr) {
    // The fireplace spans x 690 to 840, from y 236 down to the back floor. Its iron opening, 714
    // to 816, holds kFireLeft to kFireRight, which is where the Fire.xml animation is placed.
    const double x = 690, w = 150, top = 236;
    // Surround: dark green tiles in a wooden frame.
    cairo_rectangle(cr, x, top, w, kBackFloor - top);
    setSourceRgb(cr, rgbHex(0x2e3b32));
    cairo_fill(cr);
    const ValueNoise noise(0x0F40);
    // Eleven rows of tiles, 14.5 px apart, fill a strip at each side. The last row starts at 387
    // and is 13 px tall, so it ends exactly on the floor line at 400.
    for (int row = 0; row < 11; ++row)
        for (int col = 0; col < 2; ++col) {
            const double tx = col == 0 ? x + 4 : x + w - 22, ty = top + 6 + row * 14.5;
            cairo_rectangle(cr, tx, ty, 18, 13);
            setSourceRgb(cr, mixRgb(rgbHex(0x2f4a3a), rgbHex(0x557a62), noise.hash(row, col)));
            cairo_fill_preserve(cr);
            ink(cr, 0.8, 0.6);
        }
    // Opening: the cast-iron arch and the dark back of the hearth.
    const double ox = x + 24, ow = w - 48, otop = top + 30;
    cairo_rectangle(cr, ox - 4, otop - 4, ow + 8, kBackFloor - otop + 4);
    setSourceRgb(cr, kIron);
    cairo_fill(cr);
    cairo_move_to(cr, ox + 4, kBackFloor);
    cairo_line_to(cr, ox + 4, otop + 26);
    cairo_curve_to(cr, ox + 4, otop + 4, ox + ow - 4, otop + 4, ox + ow - 4, otop + 26);
    cairo_line_to(cr, ox + ow - 4, kBackFloor);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x0e0a08));
    cairo_fill(cr);
    // Glow of the embers on the fireback.
    addGlow(cr, (kFireLeft + kFireRight) / 2, kFireBed - 16, 60, kFireGlow, 0.45);
    // The basket: coals heaped in iron bars.
    for (int i = 0; i < 16; ++i) {
        const double cx = kFireLeft + 6 + noise.hash(i, 5) * (kFireRight - kFireLeft - 12);
        const double cy = kFireBed - 10 - noise.hash(i, 6) * 10;
        cairo_arc(cr, cx, cy, 5 + noise.hash(i, 7) * 3, 0, 2 * M_PI);
        setSourceRgb(cr, mixRgb(rgbHex(0x2a1a12), rgbHex(0xe0662a), noise.hash(i, 8)));
        cairo_fill(cr);
    }
    addGlow(cr, (kFireLeft + kFireRight) / 2, kFireBed - 12, 26, pal::kCandleGlow, 0.6);
    for (int i = 0; i < 5; ++i) {
        // Five upright bars are evenly spaced (94 - 8) / 4 = 21.5 px apart, from x 720 to 806.
        const double bx = kFireLeft + 4 + i * (kFireRight - kFireLeft - 8) / 4;
        cairo_move_to(cr, bx, kFireBed - 18);
        cairo_line_to(cr, bx, kFireBed + 2);
    }
    cairo_move_to(cr, kFireLeft, kFireBed - 4);
    cairo_line_to(cr, kFireRight, kFireBed - 4);
    setSourceRgb(cr, kIron);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A scrap of a letter caught on the bars, half burnt.
    quad(cr, kFireLeft + 10, kFireBed - 22, kFireLeft + 30, kFireBed - 26, kFireLeft + 32, kFireBed - 12,
         kFireLeft + 12, kFireBed - 10);
    setSourceRgb(cr, rgbHex(0xd8c8a4));
    cairo_fill_preserve(cr);
    ink(cr, 0.8);
    // A dark triangle over the scrap's right end is its burnt corner.
    cairo_move_to(cr, kFireLeft + 24, kFireBed - 25);
    cairo_line_to(cr, kFireLeft + 32, kFireBed - 12);
    cairo_line_to(cr, kFireLeft + 22, kFireBed - 14);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x2a1a10), 0.9);
    cairo_fill(cr);
    // Frame and mantel shelf.
    cairo_rectangle(cr, x - 10, top - 6, 12, kBackFloor - top + 6);
    cairo_rectangle(cr, x + w - 2, top - 6, 12, kBackFloor - top + 6);
    // One fillWood call covers the box around both post rectangles built just above, so the two
    // posts share one grain.
    fillWood(cr, x - 10, top - 6, w + 20, kBackFloor - top + 6, 0x0F41, pal::kWoodDark, pal::kWood, true);
    ink(cr, 1.5);
    cairo_rectangle(cr, x - 22, top - 20, w + 44, 16);
    fillWood(cr, x - 22, top - 20, w + 44, 16, 0x0F42, pal::kWoodDark, pal::kWoodLight);
    ink(cr, 1.8);
    groundShadow(cr, x + w / 2, top, w / 2 + 20, 5, 0.5);
    // Hearth stone in front, in perspective, and what lies on it.
    quad(cr, x - 20, kBackFloor, x + w + 20, kBackFloor, x + w + 36, kBackFloor + 26, x - 30, kBackFloor + 26);
    setSourceRgb(cr, rgbHex(0x5a544c));
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
    brushTexture(cr, x - 28, kBackFloor, w + 60, 26, rgbHex(0x5a544c), 0.2, 80, 12, 0x0F43, 0.3);
    struct Scrap {
        double x, y, w, h, turn;
    };
    // Each scrap holds its centre, width, height and turn in radians.
    const Scrap scraps[] = {{700, 408, 22, 14, -0.3}, {742, 414, 18, 12, 0.5}, {812, 406, 16, 11, 0.2},
                            {832, 416, 20, 12, -0.6}, {676, 418, 14, 9, 0.9}};
    for (const Scrap& s : scraps) {
        cairo_save(cr);
        // Each scrap is drawn in its own translated and rotated space. The gradient created inside
        // it therefore runs along the scrap's own width, from pale paper to a charred end.
        cairo_translate(cr, s.x, s.y);
        cairo_rotate(cr, s.turn);
        cairo_move_to(cr, -s.w / 2, -s.h / 2);
        cairo_line_to(cr, s.w / 2 - 3, -s.h / 2 + 1);
        cairo_line_to(cr, s.w / 2, 0);
        cairo_line_to(cr, s.w / 2 - 4, s.h / 2);
        cairo_line_to(cr, -s.w / 2 + 2, s.h / 2 - 1);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(-s.w / 2, 0, s.w / 2, 0);
        addStop(g, 0, rgbHex(0xe2d4b4));
        addStop(g, 0.55, rgbHex(0xb89a68));
        addStop(g, 1, rgbHex(0x2a1a10));
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        ink(cr, 0.8, 0.8);
        for (int k = 0; k < 2; ++k) {
            cairo_move_to(cr, -s.w / 2 + 3, -s.h / 4 + k * 4);
            cairo_line_to(cr, s.w / 4, -s.h / 4 + k * 4);
        }
        ink(cr, 0.6, 0.5);
        cairo_restore(cr);
    }
    // Fire irons leaning at the side.
    cairo_move_to(cr, 852, 396);
    cairo_line_to(cr, 846, 300);
    cairo_move_to(cr, 860, 398);
    cairo_line_to(cr, 858, 304);
    setSourceRgb(cr, kIron);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // These are brass knobs at the top ends of the two irons.
    for (const double hx : {846.0, 858.0}) {
        cairo_arc(cr, hx, 298, 4, 0, 2 * M_PI);
        setSourceRgb(cr, pal::kBrass);
        cairo_fill(cr);
    }
    // Warmth over the hearth and the floor before it.
    addGlow(cr, x + w / 2, kBackFloor + 10, 160, kFireGlow, 0.2);
}

// Pigeonholes of rolled papers on the right wall, seen at an angle.
void pigeonholes(cairo_t* cr) {
    // The cabinet front is a trapezoid. Its near edge at x = 1006 runs from 96 to 420, and its far
    // edge at 884 is shortened toward the vanishing point.
    const double nearX = 1006, farX = 884, top = 96, bottom = 420;
    const double farTop = alongVp(nearX, top, farX), farBottom = alongVp(nearX, bottom, farX);
    // Maps (u, v) in the unit square onto the slanted front. u runs from the far edge (0) to the
    // near one (1), interpolating top and bottom at that u, and v runs from that top to that
    // bottom. For example, u = 0.5 gives x = 945, halfway between the edges.
    auto at = [&](double u, double v, double& px, double& py) {
        px = farX + (nearX - farX) * u;
        const double t = farTop + (top - farTop) * u, b = farBottom + (bottom - farBottom) * u;
        py = t + (b - t) * v;
    };
    // The cabinet's side toward the window, then its front.
    quad(cr, farX, farTop, farX - 16, farTop + 4, farX - 16, farBottom - 4, farX, farBottom);
    setSourceRgb(cr, pal::kWoodDark);
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    quad(cr, farX, farTop, nearX, top, nearX, bottom, farX, farBottom);
    fillWood(cr, farX, farTop, nearX - farX, bottom - farTop, 0x0F50, pal::kWoodDark, pal::kWood, true);
    ink(cr, 2);
    const int cols = 3, rows = 6;
    const ValueNoise noise(0x0F51);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            double x0, y0, x1, y1, x2, y2, x3, y3;
            // Three columns start at u 0.06, 0.37 and 0.68, each 0.27 wide. Six rows start at v
            // 0.04 to 0.84, each 0.13 tall, so wood shows between cells.
            const double u0 = 0.06 + c * 0.31, u1 = u0 + 0.27, v0 = 0.04 + r * 0.16, v1 = v0 + 0.13;
            at(u0, v0, x0, y0);
            at(u1, v0, x1, y1);
            at(u1, v1, x2, y2);
            at(u0, v1, x3, y3);
            quad(cr, x0, y0, x1, y1, x2, y2, x3, y3);
            setSourceRgb(cr, rgbHex(0x160d07));
            cairo_fill_preserve(cr);
            ink(cr, 1.0);
            // Rolls of paper lying in it, their ends toward us.
            const int rolls = 1 + int(noise.hash(r, c) * 3.2);
            for (int k = 0; k < rolls; ++k) {
                // Rolls sit along the cell's bottom edge at quarter steps from its lower left
                // corner, every other one 6 px higher.
                const double px = x3 + (x2 - x3) * (0.25 + k * 0.25), py = y3 - 6 - (k % 2) * 6;
                const double rr = 4 + noise.hash(r + k, c + 9) * 2;
                cairo_save(cr);
                cairo_translate(cr, px, py);
                // Squeezing x by 0.75 turns each roll end into an ellipse. The path survives the
                // restore while the scale does not, so the ink line keeps its normal width.
                cairo_scale(cr, 0.75, 1);
                cairo_arc(cr, 0, 0, rr, 0, 2 * M_PI);
                cairo_restore(cr);
                setSourceRgb(cr, mixRgb(pal::kPaper, pal::kPaperShade, noise.hash(r, c + k)));
                cairo_fill_preserve(cr);
                ink(cr, 0.8);
            }
        }
    // A chart tube leaning against the cabinet's foot.
    cairo_move_to(cr, 872, 450);
    cairo_line_to(cr, 896, 330);
    setSourceRgb(cr, pal::kInk);
    // The tube is stroked twice along the same line: 13 px in ink, then 9 px in brown. That leaves
    // a 2 px dark outline on each side.
    cairo_set_line_width(cr, 13);
    cairo_stroke(cr);
    cairo_move_to(cr, 872, 450);
    cairo_line_to(cr, 896, 330);
    setSourceRgb(cr, rgbHex(0x5a3a22));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    groundShadow(cr, 890, 452, 30, 6, 0.5);
}

// The coat stand by the window, the oilskin and the peaked cap on its hooks.
void coatStand(cairo_t* cr) {
    // paintOffice does not call this; it is painted only as the coat_stand foreground piece,
    // through frontCoatStand.
    const double x = 66;
    groundShadow(cr, x + 14, 612, 50, 10, 0.6);
    cairo_rectangle(cr, x - 4, 110, 10, 500);
    fillWood(cr, x - 4, 110, 10, 500, 0x0F60, pal::kWoodDark, pal::kWood, true);
    ink(cr, 1.4);
    // Two feet splay from the foot of the pole, 40 px to each side.
    for (const double sx : {-40.0, 40.0}) {
        cairo_move_to(cr, x + 1, 590);
        cairo_line_to(cr, x + 1 + sx, 612);
    }
    setSourceRgb(cr, pal::kWoodDark);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // The oilskin, hanging heavy and creased, its collar up.
    cairo_move_to(cr, x - 6, 150);
    cairo_curve_to(cr, x - 50, 190, x - 56, 330, x - 52, 430);
    cairo_line_to(cr, x + 56, 438);
    cairo_curve_to(cr, x + 58, 340, x + 46, 190, x + 8, 150);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - 56, 0, x + 58, 0);
    addStop(g, 0, scaleRgb(kOilskin, 0.55));
    addStop(g, 0.45, kOilskin);
    addStop(g, 1, scaleRgb(kOilskin, 0.45));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 2);
    // Four creases each start lower and further right, and fan wider toward the hem.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, x - 30 + i * 18, 200 + i * 6);
        cairo_curve_to(cr, x - 34 + i * 18, 300, x - 26 + i * 20, 360, x - 34 + i * 22, 432);
    }
    ink(cr, 1.2, 0.45);
    // Oilskin shines where the window's light catches it.
    for (const double sx : {-38.0, 24.0}) {
        cairo_move_to(cr, x + sx, 210);
        cairo_curve_to(cr, x + sx - 4, 290, x + sx + 2, 360, x + sx - 2, 424);
        setSourceRgb(cr, rgbHex(0xf2dc9a), 0.35);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    // A sleeve hanging down the near side, and the toggles of the front.
    cairo_move_to(cr, x + 30, 176);
    cairo_curve_to(cr, x + 54, 220, x + 60, 300, x + 58, 352);
    cairo_line_to(cr, x + 40, 356);
    cairo_curve_to(cr, x + 40, 300, x + 34, 230, x + 18, 196);
    cairo_close_path(cr);
    setSourceRgb(cr, scaleRgb(kOilskin, 0.62));
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
    cairo_rectangle(cr, x + 38, 348, 22, 10);
    setSourceRgb(cr, scaleRgb(kOilskin, 0.45));
    cairo_fill_preserve(cr);
    ink(cr, 1.2);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, x - 3, 212 + i * 46, 8, 4);
        setSourceRgb(cr, pal::kWoodDark);
        cairo_fill(cr);
    }
    // The turned-up collar is drawn over the top of the coat and its sleeve.
    cairo_move_to(cr, x - 6, 150);
    cairo_line_to(cr, x - 20, 196);
    cairo_line_to(cr, x + 1, 180);
    cairo_line_to(cr, x + 20, 196);
    cairo_line_to(cr, x + 8, 150);
    cairo_close_path(cr);
    setSourceRgb(cr, scaleRgb(kOilskin, 0.7));
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    // The harbourmaster's peaked cap with its brass badge.
    const double cy = 118;
    // The crown, band, black peak and light-brass badge are all placed from the cap's centre line
    // cy.
    cairo_move_to(cr, x - 34, cy + 6);
    cairo_curve_to(cr, x - 30, cy - 18, x + 34, cy - 18, x + 38, cy + 6);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x1e2330));
    cairo_fill_preserve(cr);
    ink(cr, 1.8);
    cairo_rectangle(cr, x - 30, cy + 4, 64, 10);
    setSourceRgb(cr, rgbHex(0x141821));
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    cairo_move_to(cr, x - 30, cy + 14);
    cairo_curve_to(cr, x - 24, cy + 26, x + 6, cy + 26, x + 12, cy + 14);
    setSourceRgb(cr, pal::kInk);
    cairo_fill(cr);
    cairo_arc(cr, x + 2, cy - 2, 5, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kBrassLight);
    cairo_fill_preserve(cr);
    ink(cr, 1);
}

// A sea chest against the left wall and a coil of hawser on the floor.
void floorClutter(cairo_t* cr) {
    // A rag rug before the desk.
    cairo_save(cr);
    // A unit circle under scale(330, 46) gives the rug's ellipse. Restoring before the fill keeps
    // the outline stroke from stretching.
    cairo_translate(cr, 520, 560);
    cairo_scale(cr, 330, 46);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0x3d4a5a), 0.85);
    cairo_fill_preserve(cr);
    ink(cr, 1.4, 0.6);
    brushTexture(cr, 200, 516, 640, 90, rgbHex(0x58677a), 0.3, 220, 28, 0x0F70, 0.25);
    // The sea chest comes from crate, with an iron band across it. The rope coil is painted beside
    // it at x 250.
    crate(cr, 120, 420, 120, 62, 26, 0x0F71, 0.85);
    cairo_rectangle(cr, 120, 440, 120, 6);
    setSourceRgb(cr, kIron, 0.85);
    cairo_fill(cr);
    puzzlepaint::paintObjectOnSurface(cr, "rope_coil", 250, 446, 64, 10);
}

// The harbourmaster's chair, pushed back from the desk.
void chair(cairo_t* cr) {
    // The chair back is 104 px wide with a rounded top rail and an oxblood pad inset. Six brass
    // studs sit in three columns 20 px apart and two rows 28 px apart.
    const double x = 470, top = 318, w = 104;
    groundShadow(cr, x + w / 2, 450, 60, 12, 0.5);
    cairo_move_to(cr, x, top + 110);
    cairo_line_to(cr, x + 4, top + 10);
    cairo_curve_to(cr, x + 20, top - 10, x + w - 20, top - 10, x + w - 4, top + 10);
    cairo_line_to(cr, x + w, top + 110);
    cairo_close_path(cr);
    fillWood(cr, x, top - 10, w, 120, 0x0F80, pal::kWoodDark, pal::kWoodLight, true);
    ink(cr, 1.8);
    cairo_move_to(cr, x + 14, top + 20);
    cairo_curve_to(cr, x + 30, top + 6, x + w - 30, top + 6, x + w - 14, top + 20);
    cairo_line_to(cr, x + w - 16, top + 90);
    cairo_line_to(cr, x + 16, top + 90);
    cairo_close_path(cr);
    setSourceRgb(cr, pal::kOxblood);
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 2; ++k) {
            cairo_arc(cr, x + 32 + i * 20, top + 38 + k * 28, 2, 0, 2 * M_PI);
            setSourceRgb(cr, pal::kBrass);
            cairo_fill(cr);
        }
}

// The big desk: leather-topped, two pedestals, the right-hand drawer pulled
// half out and rifled, ledgers and the green-shaded lamp on it.
void desk(cairo_t* cr) {
    // The desk top runs from 268–770 at the back (y 432) to 220–820 at the front (y 500), widening
    // toward the viewer. The leather inset keeps 30 to 40 px of wood around it.
    const double backY = 432, frontY = 500, bottom = 700;
    const double bl = 268, br = 770, fl = 220, fr = 820;
    // Top.
    quad(cr, bl, backY, br, backY, fr, frontY, fl, frontY);
    fillWood(cr, fl, backY, fr - fl, frontY - backY, 0x0F90, rgbHex(0x2c1a0e), rgbHex(0x8a5a34));
    ink(cr, 2);
    quad(cr, bl + 30, backY + 6, br - 30, backY + 6, fr - 40, frontY - 8, fl + 40, frontY - 8);
    setSourceRgb(cr, rgbHex(0x2f4a36));
    cairo_fill_preserve(cr);
    ink(cr, 1.2, 0.7);
    brushTexture(cr, fl + 40, backY + 6, fr - fl - 80, frontY - backY - 14, rgbHex(0x2f4a36), 0.2, 90, 20, 0x0F91,
                 0.25);
    // Front: two pedestals of drawers and the knee hole between them.
    cairo_rectangle(cr, fl, frontY, fr - fl, 14);
    fillWood(cr, fl, frontY, fr - fl, 14, 0x0F92, pal::kWoodDark, pal::kWoodLight);
    ink(cr, 1.8);
    // Both pedestal rectangles are laid first, so one fillWood call grains them together. The knee
    // hole between them starts at x 408 and is 224 px wide.
    cairo_rectangle(cr, fl + 8, frontY + 14, 180, bottom - frontY);
    cairo_rectangle(cr, fr - 188, frontY + 14, 180, bottom - frontY);
    fillWood(cr, fl, frontY + 14, fr - fl, bottom - frontY, 0x0F93, rgbHex(0x1e120a), rgbHex(0x5a3a22), true);
    ink(cr, 1.8);
    cairo_rectangle(cr, fl + 188, frontY + 14, fr - fl - 376, bottom - frontY);
    setSourceRgb(cr, rgbHex(0x120a06));
    cairo_fill(cr);
    // Each pedestal has three drawer fronts, 46 px apart from y 524, each with a brass knob at its
    // middle.
    for (const double px : {fl + 8, fr - 188})
        for (int d = 0; d < 3; ++d) {
            const double dy = frontY + 24 + d * 46;
            cairo_rectangle(cr, px + 10, dy, 160, 38);
            ink(cr, 1.3, 0.7);
            cairo_arc(cr, px + 90, dy + 19, 4, 0, 2 * M_PI);
            setSourceRgb(cr, pal::kBrass);
            cairo_fill_preserve(cr);
            ink(cr, 0.8);
        }
    // The top right drawer, pulled out towards us, papers spilling over its edge.
    const double dx = fr - 178, dw = 160, dTop = frontY + 24;
    // The pulled drawer at x 642 shows its inside as a trapezoid widening 30 px toward the viewer,
    // with papers in it. Its front is drawn below at dTop + 30, with a shadow under that.
    quad(cr, dx, dTop, dx + dw, dTop, dx + dw + 22, dTop + 30, dx - 8, dTop + 30);
    setSourceRgb(cr, rgbHex(0x140b06));
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    for (int i = 0; i < 4; ++i) {
        const double sx = dx + 10 + i * 34;
        quad(cr, sx, dTop + 6 + i * 2, sx + 40, dTop + 2, sx + 44, dTop + 20, sx + 4, dTop + 24);
        // The paper shade deepens sheet by sheet, with mix factors 0, 0.3, 0.6 and 0.9.
        setSourceRgb(cr, mixRgb(pal::kPaper, pal::kPaperShade, i * 0.3));
        cairo_fill_preserve(cr);
        ink(cr, 0.9);
    }
    cairo_rectangle(cr, dx - 8, dTop + 30, dw + 30, 40);
    fillWood(cr, dx - 8, dTop + 30, dw + 30, 40, 0x0F94, rgbHex(0x2a1a0e), rgbHex(0x7a5230));
    ink(cr, 1.8);
    cairo_arc(cr, dx + dw / 2 + 7, dTop + 50, 4.5, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill_preserve(cr);
    ink(cr, 0.8);
    groundShadow(cr, dx + dw / 2, dTop + 76, dw / 2 + 10, 6, 0.5);

    // Ledgers stacked at the back left, one lying open in the middle.
    const Rgb bindings[] = {pal::kOxblood, pal::kBottleGreen, rgbHex(0x5a3a22), pal::kSlateBlue};
    for (int i = 0; i < 4; ++i) {
        // Ledgers stack upward 11 px each from y 420, shifted 4 px on alternate books so the pile
        // looks uneven. The small paper strip near each end is its page edge.
        const double lx = 300 + (i % 2) * 4, ly = 420 - i * 11;
        cairo_rectangle(cr, lx, ly, 96, 11);
        setSourceRgb(cr, bindings[i]);
        cairo_fill_preserve(cr);
        ink(cr, 1.3);
        cairo_rectangle(cr, lx + 88, ly + 1, 6, 9);
        setSourceRgb(cr, pal::kPaper);
        cairo_fill(cr);
    }
    groundShadow(cr, 350, 434, 56, 6, 0.5);
    // Open ledger: two ruled pages.
    quad(cr, 440, 446, 600, 444, 612, 486, 430, 488);
    setSourceRgb(cr, rgbHex(0x3a2418));
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    quad(cr, 446, 448, 520, 447, 522, 484, 438, 484);
    quad(cr, 524, 447, 598, 446, 606, 482, 524, 484);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        const double y = 454 + i * 5;
        cairo_move_to(cr, 446 - i * 1.2, y);
        cairo_line_to(cr, 518, y);
        cairo_move_to(cr, 528, y);
        cairo_line_to(cr, 598 + i * 1.2, y);
    }
    setSourceRgb(cr, pal::kSepia, 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, 522, 447);
    cairo_line_to(cr, 524, 484);
    ink(cr, 1.2);
    // Papers pushed aside, askew, one slid half off the edge.
    struct Sheet {
        double x, y, turn;
    };
    // Each sheet holds its centre and turn. The one at x 232 straddles the top's slanting left
    // edge.
    const Sheet sheets[] = {{640, 460, 0.35}, {676, 474, -0.25}, {232, 488, 0.6}, {720, 496, 0.9}};
    // Each sheet is drawn twice in the same transform, where halving y flattens it onto the desk.
    // Ink is applied after each restore so strokes keep their normal width, and the second pass
    // adds five lines of writing.
    for (const Sheet& s : sheets) {
        cairo_save(cr);
        cairo_translate(cr, s.x, s.y);
        cairo_rotate(cr, s.turn);
        cairo_scale(cr, 1, 0.5);
        cairo_rectangle(cr, -26, -34, 52, 68);
        setSourceRgb(cr, pal::kPaper);
        cairo_fill_preserve(cr);
        cairo_restore(cr);
        ink(cr, 1.0);
        cairo_save(cr);
        cairo_translate(cr, s.x, s.y);
        cairo_rotate(cr, s.turn);
        cairo_scale(cr, 1, 0.5);
        for (int k = 0; k < 5; ++k) {
            cairo_move_to(cr, -20, -24 + k * 10);
            cairo_line_to(cr, 16 - (k % 2) * 10, -24 + k * 10);
        }
        cairo_restore(cr);
        ink(cr, 0.8, 0.45);
    }
    // A wastepaper basket in the knee hole, screwed-up sheets in and beside it.
    const double wx = 520, wTop = 556;
    groundShadow(cr, wx, 620, 44, 8, 0.6);
    // The wastepaper basket tapers from 80 px at the rim to 64 at the foot. Five staves join
    // matching points along the rim and the foot.
    quad(cr, wx - 40, wTop, wx + 40, wTop, wx + 32, 622, wx - 32, 622);
    fillWood(cr, wx - 40, wTop, 80, 66, 0x0F95, rgbHex(0x4a3a20), rgbHex(0xa08050), true);
    ink(cr, 1.6);
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, wx - 40 + i * 13.3, wTop);
        cairo_line_to(cr, wx - 32 + i * 10.7, 622);
    }
    ink(cr, 1.0, 0.5);
    // Each crumpled ball holds its centre and radius.
    const double balls[][3] = {{504, 552, 12}, {530, 548, 14}, {552, 556, 10}, {590, 606, 11}, {452, 600, 10}};
    for (const auto& b : balls) {
        cairo_move_to(cr, b[0] - b[2], b[1]);
        // The outline has seven points whose radius alternates between 0.8 and 1.0 of the ball's
        // radius, squashed to 0.85 in height.
        for (int k = 1; k <= 7; ++k) {
            const double a = k * 2 * M_PI / 7, r = b[2] * (k % 2 ? 0.8 : 1.0);
            cairo_line_to(cr, b[0] - r * std::cos(a), b[1] - r * std::sin(a) * 0.85);
        }
        cairo_close_path(cr);
        setSourceRgb(cr, pal::kPaper);
        cairo_fill_preserve(cr);
        ink(cr, 1.0);
        cairo_move_to(cr, b[0] - b[2] * 0.5, b[1] - 2);
        cairo_line_to(cr, b[0] + b[2] * 0.3, b[1] + 3);
        ink(cr, 0.7, 0.5);
    }
    // A sheet fallen to the floor in front of the desk.
    quad(cr, 840, 586, 900, 574, 916, 600, 852, 612);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill_preserve(cr);
    ink(cr, 1.0);
}

// The green-shaded lamp on the desk and its pool of light.
void lamp(cairo_t* cr) {
    // The wide glow is laid first so the lamp body covers its own light. The base is a brass
    // ellipse, 22 by 6, made from a scaled unit circle.
    const double cx = 262, base = 464;
    addGlow(cr, cx, base - 10, 240, pal::kCandleGlow, 0.28);
    groundShadow(cr, cx + 6, base + 2, 26, 6, 0.55);
    cairo_save(cr);
    cairo_translate(cr, cx, base);
    cairo_scale(cr, 22, 6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    cairo_rectangle(cr, cx - 3, base - 70, 6, 70);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill_preserve(cr);
    ink(cr, 1.2);
    // Glass chimney with the flame, under the shade.
    cairo_rectangle(cr, cx - 7, base - 92, 14, 24);
    setSourceRgb(cr, rgbHex(0xfff0c8), 0.8);
    cairo_fill_preserve(cr);
    ink(cr, 1.0);
    // The flame glow sits in the chimney and is partly covered by the shade. A lit rim follows
    // along the shade's lower edge, and a last glow is thrown down onto the desk.
    addGlow(cr, cx, base - 80, 30, pal::kCandle, 0.8);
    cairo_move_to(cr, cx - 34, base - 74);
    cairo_curve_to(cr, cx - 30, base - 96, cx - 14, base - 108, cx, base - 108);
    cairo_curve_to(cr, cx + 14, base - 108, cx + 30, base - 96, cx + 34, base - 74);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - 34, 0, cx + 34, 0);
    addStop(g, 0, rgbHex(0x1c4a2c));
    addStop(g, 0.4, rgbHex(0x3f8a58));
    addStop(g, 1, rgbHex(0x143020));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 1.6);
    cairo_move_to(cr, cx - 34, base - 74);
    cairo_line_to(cr, cx + 34, base - 74);
    setSourceRgb(cr, pal::kCandle, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    addGlow(cr, cx, base - 40, 90, pal::kCandle, 0.3);
}

// Painting runs back to front, so later calls cover earlier ones: furniture overlaps the walls and
// the lamp sits over the desk. The room lights and haze come after everything so they tint all of
// it, and paintedFinish goes on last.
void paintOffice(cairo_t* cr) {
    walls(cr);
    window(cr);
    chart(cr);
    instruments(cr);
    fireplace(cr);
    pigeonholes(cr);
    floorClutter(cr);
    chair(cr);
    desk(cr);
    lamp(cr);
    // Grey daylight from the window across the left, firelight on the right,
    // and the warm haze of the room under the ceiling.
    addGlow(cr, 270, 200, 260, rgbHex(0xd8dcd8), 0.12);
    addGlow(cr, 760, 380, 300, kFireGlow, 0.1);
    fogBank(cr, 20, 90, rgbHex(0x6a5440), 0.2, 0x0FA0);
    paintedFinish(cr, 0x0FA1, 0.65);
}

// Foreground: the coat stand with the oilskin by the window, and a stool in the
// near right corner.
void frontCoatStand(cairo_t* cr) { coatStand(cr); }

// The legs splay outward: each starts at 0.7 of its offset under the seat and reaches the full
// offset at y 700. The seat, an ellipse 56 by 16, is drawn over their tops.
void frontStool(cairo_t* cr) {
    const double cx = 960, top = 560;
    for (const double lx : {-34.0, 30.0}) {
        cairo_move_to(cr, cx + lx * 0.7, top + 10);
        cairo_line_to(cr, cx + lx, 700);
    }
    setSourceRgb(cr, pal::kWoodDark);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, 56, 16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillWood(cr, cx - 56, top - 16, 112, 32, 0x0FF1, pal::kWoodDark, pal::kWoodLight);
    ink(cr, 2);
}

// The fire in the grate: three tongues of flame rising and sinking out of step.
constexpr int kFireLoop = 2400;
// This is the flame sprite's size. The animation's screen is as wide as the fire opening, 94 px,
// and twice the sprite height, 84 px.
constexpr int kFlameWidth = 24, kFlameHeight = 42;

// Draws one flame sprite and writes it as Flame.png. Then it writes an XML scene in which three
// copies of that sprite rise and sink over kFireLoop, each on its own height table. A failed PNG
// write returns false before any XML is built.
bool writeFlames(const std::string& folder, const std::string& fileName) {
    SurfacePtr sprite = makeSurface(kFlameWidth, kFlameHeight);
    {
        // The context lives only inside this block, so it is released before the surface is
        // written out.
        ContextPtr c = makeContext(sprite.get());
        cairo_t* cr = c.get();
        const double w = kFlameWidth, h = kFlameHeight;
        // A tongue of flame: a round foot narrowing to a wavering tip, its
        // yellow heart inside an orange skin.
        const struct {
            double inset, top;
            Rgb tip, foot;
            double alpha;
        } layers[] = {{0, 0, rgbHex(0xf08a2c), rgbHex(0xb0401a), 0.85},
                      {w * 0.22, h * 0.3, pal::kCandle, rgbHex(0xffc060), 0.9}};
        // There are two layers. The orange skin fills the full width from the sprite top, while
        // the yellow heart is inset 22 percent each side (5.28 px) and starts 30 percent down
        // (12.6 px). Each gradient runs from transparent at the layer's top to 80 percent of its
        // alpha at 0.3 and full alpha at the foot, so the tip fades out.
        for (const auto& l : layers) {
            const double left = l.inset, right = w - l.inset;
            cairo_move_to(cr, w / 2, h - 1);
            cairo_curve_to(cr, left - 1, h - 1, left, h * 0.62, w * 0.42, l.top + (h - l.top) * 0.3);
            cairo_curve_to(cr, w * 0.48, l.top + (h - l.top) * 0.15, w * 0.44, l.top + 4, w * 0.56, l.top + 1);
            cairo_curve_to(cr, w * 0.6, l.top + (h - l.top) * 0.3, right + 1, h * 0.6, right, h * 0.8);
            cairo_curve_to(cr, right, h - 2, w * 0.7, h - 1, w / 2, h - 1);
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, l.top, 0, h);
            addStop(g, 0, l.tip, 0.0);
            addStop(g, 0.3, l.tip, l.alpha * 0.8);
            addStop(g, 1, l.foot, l.alpha);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    }
    if (!writePng(sprite.get(), folder + "Flame.png")) return false;
    TiXmlDocument doc;
    startXmlDocument(doc);
    TiXmlElement scene("Scene");
    scene.SetAttribute("name", "OfficeFire");
    scene.SetAttribute("loop", 1);
    scene.SetAttribute("length", kFireLoop);
    TiXmlElement screen("Screen");
    screen.SetAttribute("Width", int(kFireRight - kFireLeft));
    screen.SetAttribute("Height", kFlameHeight * 2);
    scene.InsertEndChild(screen);
    // Each flame: where it stands in the opening, and its own heights through the loop.
    struct Flame {
        double x;
        int heights[6];  // percent of the sprite's height
    };
    const Flame flames[] = {{10, {70, 95, 60, 85, 105, 70}},
                            {36, {100, 75, 115, 90, 70, 100}},
                            {62, {60, 85, 70, 100, 80, 60}}};
    // This is the flame foot line, 6 px above the screen's bottom, at y 78.
    const int base = kFlameHeight * 2 - 6;
    for (const Flame& f : flames) {
        TiXmlElement object("Object");
        object.SetAttribute("file", "Flame.png");
        object.SetAttribute("type", 0);
        // Seven keys cover six heights, 400 apart. Through i % 6, the key at 2400 repeats the
        // first, so the loop closes.
        for (int i = 0; i <= 6; ++i) {
            // With the sprite scaled about its centre, its foot lies at top + 21 + 42 * scale /
            // 200, and solving for top keeps that at base. For scale 100, top is 36; for 60, it is
            // 44.4. Both feet land at 78.
            const int scale = f.heights[i % 6];
            // The sprite scales about its centre: keep its foot on the coals.
            const double top = base - kFlameHeight / 2.0 - kFlameHeight * scale / 200.0;
            TiXmlElement key("KeyFrame");
            char number[32];
            key.SetAttribute("TimeStamp", i * kFireLoop / 6);
            key.SetAttribute("TypeInterpolator", 0);
            key.SetAttribute("Type", 0);
            // x and y are written as text with one decimal because y is fractional, and the
            // integer overload of SetAttribute would drop the fraction.
            std::snprintf(number, sizeof number, "%.1f", f.x);
            key.SetAttribute("x", number);
            std::snprintf(number, sizeof number, "%.1f", top);
            key.SetAttribute("y", number);
            key.SetAttribute("z", 1);
            // Taller flames are also a little wider and brighter, using integer division. Scale
            // 115 gives ScaleX 101 and Alpha 207; scale 60 gives 96 and 180.
            key.SetAttribute("ScaleX", 90 + scale / 10);
            key.SetAttribute("ScaleY", scale);
            key.SetAttribute("Angle", 0);
            key.SetAttribute("Red", 255);
            key.SetAttribute("Green", 255);
            key.SetAttribute("Blue", 255);
            key.SetAttribute("Alpha", 150 + scale / 2);
            object.InsertEndChild(key);
        }
        scene.InsertEndChild(object);
    }
    doc.InsertEndChild(scene);
    return writeXml(doc, folder + fileName);
}

}  // namespace

// Returns the office scene's plan. It is built once, on the first call, into a function-local
// static that every later call shares.
const ScenePlan& harbourOfficeScene() {
    // Every named item has two placements except KEY, which has five. In the tallies KEY is paired
    // with 3 and every other name with 1. The fire entry places Fire.xml at (716, 314), so the
    // animation's foot line at 78 lands on kFireBed, 392.
    static const ScenePlan plan = {
        4, "04_HarbourOffice", rgbHex(0xffe8cc), paintOffice,
        {
            {"KEY", "key", 560, 470, 36, 30, 1.0},
            {"KEY", "key", 698, 220, 34, -60, 0.85},
            {"KEY", "key", 938, 196, 34, 80, 0.8},
            {"KEY", "key", 330, 580, 38, -20, 0.85},
            {"KEY", "key", 770, 548, 36, 10, 0.9},
            {"INKWELL", "inkwell", 410, 460, 34, 0, 1.0},
            {"INKWELL", "inkwell", 900, 440, 30, 0, 0.8},
            {"QUILL", "quill", 620, 490, 44, 40, 1.0},
            {"QUILL", "quill", 330, 292, 40, 75, 0.85},
            {"MAGNIFYING_GLASS", "magnifying_glass", 690, 470, 40, 20, 1.0},
            {"MAGNIFYING_GLASS", "magnifying_glass", 130, 404, 36, -30, 0.8},
            {"TELESCOPE", "telescope", 270, 300, 64, -8, 0.85},
            {"TELESCOPE", "telescope", 520, 584, 60, 170, 0.8},
            {"COMPASS", "compass", 760, 214, 30, 0, 0.85},
            {"COMPASS", "compass", 128, 470, 32, 10, 0.8},
            {"DIVIDERS", "dividers", 505, 168, 34, 30, 0.85},
            {"DIVIDERS", "dividers", 740, 456, 34, -60, 1.0},
            {"RUBBER_STAMP", "rubber_stamp", 372, 480, 30, -10, 1.0},
            {"RUBBER_STAMP", "rubber_stamp", 954, 334, 26, 0, 0.8},
            {"SEALING_WAX", "sealing_wax", 470, 498, 34, 20, 1.0},
            {"SEALING_WAX", "sealing_wax", 812, 220, 30, -10, 0.85},
            {"OIL_CAN", "oil_can", 196, 560, 40, 0, 0.85},
            {"OIL_CAN", "oil_can", 206, 396, 34, -10, 0.8},
            {"MATCHBOX", "matchbox", 724, 226, 26, 0, 0.9},
            {"MATCHBOX", "matchbox", 650, 520, 28, 20, 1.0},
            {"TOBACCO_TIN", "tobacco_tin", 300, 472, 30, 0, 1.0},
            {"TOBACCO_TIN", "tobacco_tin", 420, 580, 30, 20, 0.9},
            {"PIPE", "pipe", 900, 548, 34, 10, 0.9},
            {"PIPE", "pipe", 232, 290, 30, -20, 0.8},
            {"SPECTACLES", "spectacles", 540, 436, 30, -10, 1.0},
            {"SPECTACLES", "spectacles", 972, 258, 26, 0, 0.8},
        },
        {
            {nullptr, "hint_token", 380, 300, 30, 0, 1.0},
            {nullptr, "hint_token", 822, 596, 32, 0, 1.0},
        },
        {{"coat_stand", frontCoatStand}, {"stool", frontStool}},
        {{"KEY", 3}, {"INKWELL", 1}, {"QUILL", 1}, {"MAGNIFYING_GLASS", 1}, {"TELESCOPE", 1}, {"COMPASS", 1},
         {"DIVIDERS", 1}, {"RUBBER_STAMP", 1}, {"SEALING_WAX", 1}, {"OIL_CAN", 1}, {"MATCHBOX", 1},
         {"TOBACCO_TIN", 1}, {"PIPE", 1}, {"SPECTACLES", 1}},
        {{"Fire.xml", kFireLeft, kFireBed - kFlameHeight * 2 + 6, writeFlames}},
    };
    return plan;
}

}  // namespace scenes
