// The footprints puzzle: the cart's tracks and the boot prints on the shingle
// by the boathouse, and the torn photograph of the Kestrel Line's officers on
// Vosk's rotator (its disc and rings, the brass fence over their seams and the
// instrument around them), with the turning arrows of each.
#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "game/minigames/footprints/FootprintsArt.h"
#include "tools/contentgen/art/Buttons.h"
#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/recipes/Motifs.h"
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

namespace pal = palette;
using namespace puzzlepaint;
using namespace FootprintsArt;

namespace {

constexpr double kPi = 3.14159265358979;
const std::string kShingleFolder = "content/images/minigames/2_1_footprints/";
const std::string kRotatorFolder = "content/images/minigames/3_1_rotator/";
constexpr int kPhotoRadius = 220;

// Deterministic numbers from a seed: the raw engine output, scaled by hand so
// every standard library draws the same picture.
class Dice {
public:
    explicit Dice(uint32_t seed) : engine(seed) {}
    double unit() { return double(engine()) / 4294967296.0; }
    double between(double a, double b) { return a + (b - a) * unit(); }

private:
    std::mt19937 engine;
};

// ---- The shingle ---------------------------------------------------------

// Pebbles lit from the upper left: a shadow to the lower right of each, so
// every part of the beach shows which way is up.
void paintPebbles(cairo_t* cr, double w, double h, uint32_t seed, double wetFrom) {
    Dice dice(seed);
    for (int i = 0; i < 2600; ++i) {
        const double x = dice.unit() * w, y = dice.unit() * h;
        const double rx = dice.between(2.5, 8.5), ry = rx * dice.between(0.55, 0.95);
        const double turn = dice.between(-0.6, 0.6);
        const double tone = dice.between(0.42, 0.78);
        const bool wet = y > wetFrom;
        const Rgb stone = wet ? mixRgb(rgbHex(0x4c4a46), rgbHex(0x6d6659), tone) : mixRgb(rgbHex(0x7d7264), rgbHex(0xc4b8a2), tone);
        cairo_save(cr);
        cairo_translate(cr, x + rx * 0.35, y + ry * 0.45);
        cairo_rotate(cr, turn);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.12, 0.1, 0.08, 0.45);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, turn);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        setSourceRgb(cr, stone);
        cairo_fill(cr);
        cairo_arc(cr, x - rx * 0.3, y - ry * 0.35, rx * 0.35, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 0.97, 0.9, wet ? 0.35 : 0.22);
        cairo_fill(cr);
    }
}

void paintBoathouse(cairo_t* cr, double w) {
    const double bottom = 92;
    SurfacePtr wood = makeWood(int(w), int(bottom), 0x2131u, pal::kWoodDark, pal::kWood);
    cairo_rectangle(cr, 0, 0, w, bottom);
    useMaterial(cr, wood.get(), 0, 0);
    cairo_fill(cr);
    // Weatherboards, each overlapping the one below.
    for (double y = 14; y < bottom; y += 16) {
        cairo_rectangle(cr, 0, y, w, 2.5);
        cairo_set_source_rgba(cr, 0.03, 0.02, 0.01, 0.75);
        cairo_fill(cr);
    }
    // The open door the tracks and prints lead into, dark inside.
    cairo_rectangle(cr, 186, 20, 120, bottom - 20);
    setSourceRgb(cr, rgbHex(0x110c09));
    cairo_fill(cr);
    cairo_rectangle(cr, 180, 14, 132, 8);
    setSourceRgb(cr, pal::kWoodLight);
    cairo_fill(cr);
    for (double x : {180.0, 306.0}) {
        cairo_rectangle(cr, x, 14, 6, bottom - 14);
        setSourceRgb(cr, pal::kWoodLight);
        cairo_fill(cr);
    }
    // A painted number board over the door, upright and readable.
    cairo_rectangle(cr, 36, 24, 104, 40);
    setSourceRgb(cr, rgbHex(0xe8dcc0));
    cairo_fill(cr);
    paintTextCentred(cr, kCapitalsFace, 26, "No 4", 88, 54, pal::kOxblood);
    paintTextCentred(cr, kCapitalsFace, 20, "BOATS", 400, 48, pal::kBrassLight, 0.8);
    // The foot of the wall: a dark line and its shadow on the stones.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, bottom, 0, bottom + 26);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0.05, 0.04, 0.03, 0.7);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.05, 0.04, 0.03, 0);
    cairo_rectangle(cr, 0, bottom, w, 26);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
}

// A rut pressed into the stones along a curve: a dark groove with a lit lip.
void paintRut(cairo_t* cr, double offset) {
    auto path = [&] {
        cairo_move_to(cr, 40 + offset, 500);
        cairo_curve_to(cr, 70 + offset, 360, 210 + offset, 300, 216 + offset, 92);
    };
    path();
    cairo_set_source_rgba(cr, 0.93, 0.88, 0.78, 0.35);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    path();
    cairo_set_source_rgba(cr, 0.16, 0.13, 0.1, 0.85);
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    path();
    cairo_set_source_rgba(cr, 0.3, 0.25, 0.2, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// One hobnailed boot print, toe pointing up the picture (before `angle`).
void paintBootPrint(cairo_t* cr, double cx, double cy, double angle, bool left) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    if (left) cairo_scale(cr, -1, 1);
    auto sole = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -7, -2);
        cairo_curve_to(cr, -10, -16, -6, -26, 1, -26);
        cairo_curve_to(cr, 9, -26, 10, -14, 8, -2);
        cairo_curve_to(cr, 7, 3, -6, 3, -7, -2);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, -6, 7, 12, 11);
    };
    sole();
    cairo_set_source_rgba(cr, 0.93, 0.88, 0.78, 0.3);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    sole();
    cairo_set_source_rgba(cr, 0.14, 0.11, 0.08, 0.82);
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        const double a = -kPi / 2 + (i - 3) * 0.42;
        cairo_arc(cr, 1 + std::cos(a) * 5.5, -13 + std::sin(a) * 9, 1.2, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.85, 0.8, 0.7, 0.7);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void paintShingle(cairo_t* cr, int w, int h) {
    const double tide = h - 84;
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(ground, 0, rgbHex(0x8c806f));
    addStop(ground, 0.8, rgbHex(0x9d917d));
    addStop(ground, 0.83, rgbHex(0x5b574f));
    addStop(ground, 1, rgbHex(0x3f4346));
    cairo_set_source(cr, ground);
    cairo_fill(cr);
    paintPebbles(cr, w, h, 0x2140u, tide);
    // The tide line: a ribbon of wrack, then foam on the wet stones below.
    cairo_move_to(cr, 0, tide);
    for (int x = 0; x <= w; x += 24) cairo_line_to(cr, x, tide + 6 * std::sin(x * 0.05));
    setSourceRgb(cr, rgbHex(0x3b3a22), 0.85);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, h - 18);
    for (int x = 0; x <= w; x += 16) cairo_line_to(cr, x, h - 20 + 7 * std::sin(x * 0.09 + 1.0));
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.92, 0.94, 0.93, 0.85);
    cairo_fill(cr);
    // The cart came up from the water to the boathouse door.
    paintRut(cr, 0);
    paintRut(cr, 70);
    // A man walked up beside it, the other way round the big stone.
    const double stride = 34;
    for (int i = 0; i < 13; ++i) {
        const double t = double(i) / 12.0;
        const double x = 430 - 150 * t + 40 * std::sin(t * kPi);
        const double y = 470 - (470 - 120) * t;
        const double heading = std::atan2(-(470 - 120), -150 + 40 * kPi * std::cos(t * kPi)) + kPi / 2;
        const double side = (i % 2 ? 1 : -1) * 9;
        paintBootPrint(cr, x + side * std::cos(heading), y + side * std::sin(heading), heading, i % 2 == 0);
        (void)stride;
    }
    // A big stone the walker went round, with its shadow.
    paintContactShadow(cr, 352, 300, 34, 22, 0.6);
    cairo_save(cr);
    cairo_translate(cr, 346, 292);
    cairo_scale(cr, 30, 20);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* stone = cairo_pattern_create_radial(336, 284, 2, 346, 292, 34);
    addStop(stone, 0, rgbHex(0xb9b0a0));
    addStop(stone, 1, rgbHex(0x5d554a));
    cairo_set_source(cr, stone);
    cairo_fill(cr);
    cairo_pattern_destroy(stone);
    paintBoathouse(cr, w);
    paintVignette(cr, w, h, 0.25);
    cairo_pattern_destroy(ground);
}

// ---- The photograph on the rotator --------------------------------------

void paintOfficer(cairo_t* cr, double cx, double feet, double height, bool captain, bool bearded) {
    const double u = height / 10;
    const Rgb coat = captain ? rgbHex(0x2a211a) : rgbHex(0x3b3026);
    // Arms at the sides, hands at the hem of the coat.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * u * 1.0, feet - u * 7.3);
        cairo_line_to(cr, cx + side * u * 1.45, feet - u * 4.3);
        setSourceRgb(cr, scaleRgb(coat, 0.8));
        cairo_set_line_width(cr, u * 0.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_arc(cr, cx + side * u * 1.45, feet - u * 4.1, u * 0.3, 0, 2 * kPi);
        setSourceRgb(cr, rgbHex(0xd9b994));
        cairo_fill(cr);
    }
    motif::figure(cr, cx, feet, height, coat, false);
    const double headY = feet - u * 8.6;
    // The face: eyes, a moustache or a full beard.
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, cx + side * u * 0.3, headY - u * 0.1, u * 0.09, 0, 2 * kPi);
        setSourceRgb(cr, pal::kInk);
        cairo_fill(cr);
    }
    if (bearded) {
        cairo_move_to(cr, cx - u * 0.7, headY + u * 0.1);
        cairo_curve_to(cr, cx - u * 0.6, headY + u * 1.3, cx + u * 0.6, headY + u * 1.3, cx + u * 0.7, headY + u * 0.1);
        cairo_curve_to(cr, cx + u * 0.3, headY + u * 0.5, cx - u * 0.3, headY + u * 0.5, cx - u * 0.7, headY + u * 0.1);
        setSourceRgb(cr, rgbHex(0x5a4634));
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, cx - u * 0.45, headY + u * 0.42);
        cairo_curve_to(cr, cx - u * 0.2, headY + u * 0.25, cx + u * 0.2, headY + u * 0.25, cx + u * 0.45, headY + u * 0.42);
        setSourceRgb(cr, rgbHex(0x4a3828));
        cairo_set_line_width(cr, u * 0.16);
        cairo_stroke(cr);
    }
    // The peaked cap, its badge, and the brass buttons of the coat.
    cairo_rectangle(cr, cx - u * 0.95, headY - u * 1.35, u * 1.9, u * 0.6);
    setSourceRgb(cr, pal::kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - u * 1.15, headY - u * 0.8, u * 2.3, u * 0.22);
    cairo_fill(cr);
    cairo_arc(cr, cx, headY - u * 1.05, u * 0.17, 0, 2 * kPi);
    setSourceRgb(cr, rgbHex(0xd8c08a));
    cairo_fill(cr);
    for (int b = 0; b < 3; ++b) {
        cairo_arc(cr, cx, feet - u * 7.0 + b * u * 0.9, u * 0.14, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Shoulder boards, and the captain's braid round the cuffs.
    for (double side : {-1.0, 1.0}) {
        cairo_rectangle(cr, cx + side * u * 1.0 - u * 0.35, feet - u * 7.75, u * 0.7, u * 0.22);
        cairo_fill(cr);
    }
    if (captain) {
        cairo_rectangle(cr, cx - u * 1.0, feet - u * 4.6, u * 2.0, u * 0.2);
        cairo_fill(cr);
    }
}

void paintPhotograph(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    // Sky of the print, pale at the top, and the ship's side behind the men.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(sky, 0, rgbHex(0xeadcbc));
    addStop(sky, 1, rgbHex(0xcbb48c));
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // Masts and rigging above the hull, so the top ring reads upright.
    for (double mx : {cx - 110, cx + 90}) {
        cairo_move_to(cr, mx, 18);
        cairo_line_to(cr, mx, 150);
        setSourceRgb(cr, rgbHex(0x5a4330));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_move_to(cr, mx - 46, 60);
        cairo_line_to(cr, mx + 46, 60);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (double d : {-1.0, 1.0}) {
            cairo_move_to(cr, mx, 24);
            cairo_line_to(cr, mx + d * 70, 150);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    // The house flag at the masthead: a pennant with the line's kestrel.
    cairo_move_to(cr, cx - 110, 20);
    cairo_line_to(cr, cx - 50, 32);
    cairo_line_to(cr, cx - 110, 44);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x6e4a34));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 150, w, 120);
    setSourceRgb(cr, rgbHex(0x4a3828));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 150, w, 8);
    setSourceRgb(cr, rgbHex(0xc9b28a));
    cairo_fill(cr);
    for (int p = 0; p < 7; ++p) {
        cairo_arc(cr, 40 + p * 62, 186, 9, 0, 2 * kPi);
        setSourceRgb(cr, rgbHex(0xd9c49c));
        cairo_fill_preserve(cr);
        setSourceRgb(cr, rgbHex(0x2a1f16));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    paintTextCentred(cr, kCapitalsFace, 22, "KESTREL", cx + 120, 232, rgbHex(0xe3d2ae));
    // The quay the men stand on.
    cairo_rectangle(cr, 0, 270, w, h - 270);
    setSourceRgb(cr, rgbHex(0x9c8464));
    cairo_fill(cr);
    for (double y = 290; y < 360; y += 18) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_set_source_rgba(cr, 0.3, 0.22, 0.15, 0.4);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Five officers in a row, the captain in the middle of the picture.
    const double feet = 318;
    const double xs[] = {cx - 150, cx - 78, cx, cx + 76, cx + 148};
    const double tall[] = {150, 160, 172, 158, 146};
    for (int i = 0; i < 5; ++i) paintOfficer(cr, xs[i], feet + (i == 2 ? 8 : 0), tall[i], i == 2, i == 2 || i == 4);
    // The caption along the foot of the print.
    paintTextCentred(cr, kPrintBoldFace, 21, "OFFICERS OF THE KESTREL LINE", cx, 376, rgbHex(0x3a2a1c));
    paintTextCentred(cr, kHandFace, 18, "Corvane quay, the spring sailing", cx, 400, rgbHex(0x3a2a1c));
    // Water damage: tide marks and pale blooms where the emulsion lifted.
    Dice dice(0x3151u);
    for (int i = 0; i < 9; ++i) {
        const double x = dice.unit() * w, y = dice.unit() * h, r = dice.between(18, 48);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.42, 0.28, 0.14, 0.16);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.36, 0.22, 0.1, 0.35);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The tear: a ragged pale crack across the print.
    cairo_move_to(cr, 30, 96);
    double y = 96;
    for (double x = 30; x < w - 20; x += 14) {
        y += dice.between(-7, 9);
        cairo_line_to(cr, x, y);
    }
    cairo_set_source_rgba(cr, 0.97, 0.94, 0.86, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Sepia through and through, a little faded at the edge.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgba(cr, 0.45, 0.3, 0.15, 0.14);
    cairo_fill(cr);
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, kPhotoRadius * 0.6, cx, cy, kPhotoRadius);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0.2, 0.12, 0.05, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0.2, 0.12, 0.05, 0.35);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

std::shared_ptr<SharedPicture> photograph() {
    static const auto picture = std::make_shared<SharedPicture>(2 * kPhotoRadius, 2 * kPhotoRadius, paintPhotograph);
    return picture;
}

// Each part of the disc on its own in the atlas, clear outside the part.
void paintRotatorAtlas(cairo_t* cr, int, int) {
    cairo_surface_t* photo = photograph()->surface();
    for (int p = 0; p < kRings; ++p) {
        const double outer = kRingOuter[p], inner = p == 0 ? 0 : kRingOuter[p - 1];
        const double ox = kCellX[p] + outer, oy = kCellY[p] + outer;
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_arc(cr, ox, oy, outer, 0, 2 * kPi);
        if (inner > 0) {
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, ox, oy, inner, 2 * kPi, 0);
        }
        cairo_clip(cr);
        cairo_set_source_surface(cr, photo, ox - kPhotoRadius, oy - kPhotoRadius);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

void brassCircle(cairo_t* cr, double cx, double cy, double r, double width) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setSourceRgb(cr, pal::kBrassDark);
    cairo_set_line_width(cr, width + 2);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    addStop(sheen, 0, pal::kBrassLight);
    addStop(sheen, 0.5, pal::kBrass);
    addStop(sheen, 1, pal::kBrassDark);
    cairo_set_source(cr, sheen);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_pattern_destroy(sheen);
}

// The brass over the seams of the parts and the bezel round the disc, with
// the index mark at the top that every part is set against.
void paintFence(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    for (int p = 0; p < kRings - 1; ++p) brassCircle(cr, cx, cy, kRingOuter[p], 5);
    brassCircle(cr, cx, cy, kRingOuter[kRings - 1] + 9, 18);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 - kPi / 2;
        const double r = kRingOuter[kRings - 1] + 9;
        if (i == 0) continue;
        cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), 4, 0, 2 * kPi);
        setSourceRgb(cr, pal::kBrassDark);
        cairo_fill(cr);
    }
    // The index: a pointer at the top of the bezel.
    const double top = cy - kRingOuter[kRings - 1] - 1;
    cairo_move_to(cr, cx, top + 6);
    cairo_line_to(cr, cx - 11, top - 14);
    cairo_line_to(cr, cx + 11, top - 14);
    cairo_close_path(cr);
    setSourceRgb(cr, pal::kOxblood);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The instrument: a mahogany stand, the brass drum the disc turns in, the gear
// train at its side that couples the rings, and the maker's plate.
void paintRotatorStand(cairo_t* cr, int w, int h) {
    paintGround(cr, Ground::DarkStudy, 0x3102u, w, h);
    paintCandleLight(cr, 300, 120, 700, 0.25);
    const double cx = kDiscCentreX, cy = kDiscCentreY;
    paintDropShadow(cr, cx - 300, 70, 600, 650, 24, 18, 4, 10, 0.6);
    SurfacePtr wood = makeWood(600, 650, 0x3104u);
    roundedRectPath(cr, cx - 300, 70, 600, 650, 24);
    useMaterial(cr, wood.get(), cx - 300, 70);
    cairo_fill(cr);
    strokeBrassRim(cr, cx - 300, 70, 600, 650, 24, 5, 0.9);
    for (int i = 0; i < 3; ++i)
        motif::cog(cr, cx + 268 - i * 4, cy - 150 + i * 110, 40 - i * 6, 14 - i * 2, i * 0.3);
    for (int i = 0; i < 2; ++i) motif::cog(cr, cx - 262, cy - 90 + i * 170, 34, 12, 0.2 + i);
    cairo_arc(cr, cx, cy, kRingOuter[kRings - 1] + 30, 0, 2 * kPi);
    cairo_pattern_t* drum = cairo_pattern_create_radial(cx - 60, cy - 80, 20, cx, cy, kRingOuter[kRings - 1] + 30);
    addStop(drum, 0, pal::kBrassLight);
    addStop(drum, 1, pal::kBrassDark);
    cairo_set_source(cr, drum);
    cairo_fill(cr);
    cairo_pattern_destroy(drum);
    cairo_arc(cr, cx, cy, kRingOuter[kRings - 1] + 2, 0, 2 * kPi);
    setSourceRgb(cr, rgbHex(0x16110c));
    cairo_fill(cr);
    // The maker's plate under the arrows.
    const double px = cx - 130, py = 708;
    SurfacePtr brass = makeBrass(260, 34, 0x3105u);
    roundedRectPath(cr, px, py, 260, 34, 4);
    useMaterial(cr, brass.get(), px, py);
    cairo_fill(cr);
    paintTextCentred(cr, kCapitalsFace, 17, "V. VOSK  \xb7  ROTATOR", cx, py + 23, pal::kInk);
    paintVignette(cr, w, h, 0.5);
}

// ---- The arrows ------------------------------------------------------------

// A three-quarter circle ending in a head, turning clockwise or not.
void paintTurnGlyph(cairo_t* cr, double cx, double cy, double r, bool clockwise, Rgb colour) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (!clockwise) cairo_scale(cr, -1, 1);
    const double start = -kPi * 0.95, end = kPi * 0.45;
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, start, end);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, r * 0.34);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, r, start, end);
    setSourceRgb(cr, colour);
    cairo_set_line_width(cr, r * 0.22);
    cairo_stroke(cr);
    // The head points along the turn at the arc's end.
    const double ex = r * std::cos(end), ey = r * std::sin(end);
    const double tx = -std::sin(end), ty = std::cos(end);
    const double nx = std::cos(end), ny = std::sin(end);
    const double len = r * 0.62, half = r * 0.42;
    cairo_move_to(cr, ex + tx * len, ey + ty * len);
    cairo_line_to(cr, ex + nx * half, ey + ny * half);
    cairo_line_to(cr, ex - nx * half, ey - ny * half);
    cairo_close_path(cr);
    setSourceRgb(cr, colour);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

PictureRecipe arrows(ButtonLook look, uint32_t seed) {
    return PictureRecipe{2 * kArrowWidth, kArrowHeight, [look, seed](cairo_t* cr, int, int h) {
                             for (int side = 0; side < 2; ++side) {
                                 const double x = side * kArrowWidth;
                                 drawButtonPlate(cr, x + 5, 5, kArrowWidth - 10, h - 10, look, seed + uint32_t(side));
                                 const Rgb colour = look == ButtonLook::Over ? pal::kCandle : pal::kBrassLight;
                                 const double sink = look == ButtonLook::Pressed ? 2 : 0;
                                 paintTurnGlyph(cr, x + kArrowWidth / 2.0 + sink, h / 2.0 + sink, h * 0.25, side == 1,
                                                colour);
                             }
                         }};
}

void addArrows(RecipeRegistry& registry, const std::string& folder, uint32_t seed) {
    registry.add(folder + "Arrows.jpg", arrows(ButtonLook::Normal, seed));
    registry.add(folder + "ArrowsOver.jpg", arrows(ButtonLook::Over, seed));
    registry.add(folder + "ArrowsDown.jpg", arrows(ButtonLook::Pressed, seed));
}

}  // namespace

void addFootprintsRecipes(RecipeRegistry& registry) {
    registry.add(kShingleFolder + "Puzzle.jpg", PictureRecipe{kShingleSide, kShingleSide, paintShingle});
    addArrows(registry, kShingleFolder, 0x2150u);
    registry.add(kRotatorFolder + "Puzzle.jpg", PictureRecipe{kAtlasWidth, kAtlasHeight, paintRotatorAtlas});
    registry.add(kRotatorFolder + "PuzzleFence.jpg", PictureRecipe{kFenceSide, kFenceSide, paintFence});
    registry.add(kRotatorFolder + "Bg2.jpg", PictureRecipe{1024, 768, paintRotatorStand});
    addArrows(registry, kRotatorFolder, 0x3150u);
}
