// The logo sequence and the intro: a studio mark animated in the keyframe
// format, four ink-and-wash pictures of the harbour town at night, a fog layer,
// a harbour ambience loop and a narration phrase, and IntroSettings.xml naming them.
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/art/Palette.h"
#include "tools/contentgen/audio/Dsp.h"
#include "tools/contentgen/audio/OggVorbisWriter.h"
#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/CairoHandles.h"
#include "tools/contentgen/core/Files.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/writers/JpegWriter.h"
#include "tools/contentgen/writers/PngWriter.h"
#include "tools/contentgen/writers/XmlWriter.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The size of every intro picture and of the logo animation's stage. It is the same 1024×768
// screen that config.xml asks for.
constexpr int kW = 1024;
constexpr int kH = 768;

// The sky gradient runs from kNightTop down to kNightLow. kNightLow is also the base fill under
// each picture and the colour of the clouds across the moon.
const Rgb kNightTop = rgbHex(0x070a12);
const Rgb kNightLow = rgbHex(0x27344a);
const Rgb kSilhouette = rgbHex(0x0d0c0e);
const Rgb kWater = rgbHex(0x101824);

// ---- painting helpers -------------------------------------------------------

void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double a = 1.0) {
    // Fills and consumes the current path. A caller that has built a path and not filled it would
    // get that path filled together with the rectangle.
    cairo_rectangle(cr, x, y, w, h);
    setSourceRgb(cr, c, a);
    cairo_fill(cr);
}

// A radial fade: full alpha a at the centre, 45% of a at 35% of the radius, and zero at r. It is
// painted only inside the circle of radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(p, 0, c, a);
    addStop(p, 0.35, c, a * 0.45);
    addStop(p, 1, c, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Paints the sky gradient down to the horizon and 90 stars in its upper 80%. Each star's position,
// radius and brightness come from hashing its index with a different second argument. A moonX of 0
// or less draws no moon; streetByTheQuay passes 0.
void nightSky(cairo_t* cr, double horizon, uint32_t seed, double moonX, double moonY) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
    addStop(sky, 0, kNightTop);
    addStop(sky, 1, kNightLow);
    cairo_rectangle(cr, 0, 0, kW, horizon);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    const ValueNoise noise(seed);
    for (int i = 0; i < 90; ++i) {
        const double x = noise.hash(i, 11) * kW, y = noise.hash(i, 12) * horizon * 0.8;
        cairo_arc(cr, x, y, 0.6 + noise.hash(i, 13) * 0.9, 0, 2 * kPi);
        setSourceRgb(cr, palette::kPaper, 0.25 + 0.5 * noise.hash(i, 14));
        cairo_fill(cr);
    }
    if (moonX > 0) {
        glow(cr, moonX, moonY, 150, palette::kPaperShade, 0.35);
        cairo_arc(cr, moonX, moonY, 34, 0, 2 * kPi);
        setSourceRgb(cr, palette::kPaper);
        cairo_fill(cr);
        // Ink clouds drawn across the moon.
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            // The arc is added under a 0.18 vertical scale, and the scale is restored before the
            // fill. The path therefore keeps its flattened shape: an ellipse 160 wide and about 29
            // tall. Cloud i sits 70·i to the right of and 14·i below the first one.
            cairo_translate(cr, moonX - 90 + i * 70, moonY + 10 + i * 14);
            cairo_scale(cr, 1.0, 0.18);
            cairo_arc(cr, 0, 0, 80, 0, 2 * kPi);
            cairo_restore(cr);
            setSourceRgb(cr, kNightLow, 0.75);
            cairo_fill(cr);
        }
    }
}

// A row of warehouses and houses along `ground`, windows lit here and there.
void townRow(cairo_t* cr, double ground, double scale, uint32_t seed, Rgb body) {
    // Lays buildings from x = -20 until x passes kW + 20, so the row runs past both edges. Each
    // building's width, wall height and roof height come from noise keyed by its index and are
    // multiplied by scale.
    const ValueNoise noise(seed);
    double x = -20;
    for (int i = 0; x < kW + 20; ++i) {
        const double w = (70 + noise.hash(i, 1) * 90) * scale;
        const double h = (90 + noise.hash(i, 2) * 120) * scale;
        const double roof = (20 + noise.hash(i, 3) * 40) * scale;
        cairo_move_to(cr, x, ground);
        cairo_line_to(cr, x, ground - h);
        cairo_line_to(cr, x + w / 2, ground - h - roof);
        cairo_line_to(cr, x + w, ground - h);
        cairo_line_to(cr, x + w, ground);
        cairo_close_path(cr);
        setSourceRgb(cr, body);
        cairo_fill_preserve(cr);
        setSourceRgb(cr, palette::kInk, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        if (noise.hash(i, 4) > 0.4) {  // chimney
            // A chimney is drawn only on buildings whose hash exceeds 0.4.
            fillRect(cr, x + w * 0.7, ground - h - roof * 0.9, 9 * scale, roof * 0.7, body);
        }
        // The window grid is the floor of the building's size over the cell pitch. Example at
        // scale 1: w = 140 gives 5 columns (140/26 ≈ 5.4) and h = 150 gives 4 rows (150/34 ≈ 4.4).
        const int cols = int(w / (26 * scale)), rows = int(h / (34 * scale));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const double wx = x + 10 * scale + c * 26 * scale, wy = ground - h + 14 * scale + r * 34 * scale;
                // A window is lit when its hash passes 0.72. The key i·31 + c, r + 7 gives each
                // window of each building its own hash.
                const bool lit = noise.hash(i * 31 + c, r + 7) > 0.72;
                // The glow is painted before the pane, so the pane sits on top of its own halo.
                if (lit) glow(cr, wx + 6 * scale, wy + 9 * scale, 26 * scale, palette::kCandleGlow, 0.35);
                fillRect(cr, wx, wy, 12 * scale, 18 * scale, lit ? palette::kCandle : rgbHex(0x1a1a22),
                         lit ? 0.95 : 0.9);
            }
        // The next building starts after this one's width plus a small noise-driven gap.
        x += w + (2 + noise.hash(i, 5) * 12) * scale;
    }
}

// Dark water with broken reflections of the lights above it.
void water(cairo_t* cr, double top, uint32_t seed) {
    // The water runs from top to the bottom of the picture. The 260 short strokes are reflections:
    // those whose hash passes 0.75 are candle-coloured, the rest slate blue.
    fillRect(cr, 0, top, kW, kH - top, kWater);
    const ValueNoise noise(seed);
    for (int i = 0; i < 260; ++i) {
        const double x = noise.hash(i, 21) * kW, y = top + 4 + noise.hash(i, 22) * (kH - top);
        const double len = 8 + noise.hash(i, 23) * 40;
        const bool warm = noise.hash(i, 24) > 0.75;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        setSourceRgb(cr, warm ? palette::kCandle : palette::kSlateBlue, warm ? 0.35 : 0.45);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

// A vertical spar with two crossbars, at 72% and 45% of its height, spanning 44% and 30% of the
// height. The rigging runs from the top to the base line, 0.6·height to the right and 0.5·height
// to the left. Its stroke keeps the silhouette colour set for the first stroke.
void mast(cairo_t* cr, double x, double base, double height) {
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x, base - height);
    cairo_move_to(cr, x - height * 0.22, base - height * 0.72);
    cairo_line_to(cr, x + height * 0.22, base - height * 0.72);
    cairo_move_to(cr, x - height * 0.15, base - height * 0.45);
    cairo_line_to(cr, x + height * 0.15, base - height * 0.45);
    setSourceRgb(cr, kSilhouette);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Rigging.
    cairo_move_to(cr, x, base - height);
    cairo_line_to(cr, x + height * 0.6, base);
    cairo_move_to(cr, x, base - height);
    cairo_line_to(cr, x - height * 0.5, base);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The deck line rises slightly from left to right (30 then 36 above base). The bottom curves down
// to a keel 6 below base.
void hull(cairo_t* cr, double x, double base, double w) {
    cairo_move_to(cr, x, base - 30);
    cairo_line_to(cr, x + w, base - 36);
    cairo_curve_to(cr, x + w * 0.95, base, x + w * 0.8, base + 6, x + w * 0.5, base + 6);
    cairo_line_to(cr, x + w * 0.12, base + 4);
    cairo_close_path(cr);
    setSourceRgb(cr, kSilhouette);
    cairo_fill(cr);
}

// The glow goes down first so that the post and the lamp head cover it. The post is 5% of the
// height wide. The head is a trapezoid 14% of the height tall, sitting on top of the post.
void gasLamp(cairo_t* cr, double x, double ground, double height) {
    glow(cr, x, ground - height, height * 0.9, palette::kCandleGlow, 0.45);
    fillRect(cr, x - height * 0.025, ground - height, height * 0.05, height, kSilhouette);
    cairo_move_to(cr, x - height * 0.08, ground - height);
    cairo_line_to(cr, x + height * 0.08, ground - height);
    cairo_line_to(cr, x + height * 0.06, ground - height - height * 0.14);
    cairo_line_to(cr, x - height * 0.06, ground - height - height * 0.14);
    cairo_close_path(cr);
    setSourceRgb(cr, palette::kCandle);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, kSilhouette);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A standing figure in a long coat; `bowler` gives the round hat, otherwise a top hat.
void silhouette(cairo_t* cr, double cx, double feet, double height, bool bowler, double girth) {
    // Every measure is a tenth of the height; a 230-tall figure has u = 23. The coat runs from the
    // feet to 8.2u and the head is a circle at 8.8u. Girth widens only the coat's hem and sides,
    // not its shoulders.
    const double u = height / 10;
    cairo_move_to(cr, cx - u * 1.2 * girth, feet);
    cairo_line_to(cr, cx - u * 1.5 * girth, feet - u * 5);
    cairo_curve_to(cr, cx - u * 1.6 * girth, feet - u * 7.6, cx - u * 1.2, feet - u * 8.2, cx, feet - u * 8.2);
    cairo_curve_to(cr, cx + u * 1.2, feet - u * 8.2, cx + u * 1.6 * girth, feet - u * 7.6, cx + u * 1.5 * girth,
                   feet - u * 5);
    cairo_line_to(cr, cx + u * 1.2 * girth, feet);
    cairo_close_path(cr);
    cairo_arc(cr, cx, feet - u * 8.8, u * 0.75, 0, 2 * kPi);
    setSourceRgb(cr, kSilhouette);
    cairo_fill(cr);
    // A bowler is a half disc with a thin brim at 9.35u. A top hat is a crown rising to 10.6u
    // above a brim at 9.3u.
    if (bowler) {
        cairo_arc(cr, cx, feet - u * 9.3, u * 0.8, kPi, 2 * kPi);
        cairo_fill(cr);
        fillRect(cr, cx - u * 1.1, feet - u * 9.35, u * 2.2, u * 0.2, kSilhouette);
    } else {
        fillRect(cr, cx - u * 0.65, feet - u * 10.6, u * 1.3, u * 1.4, kSilhouette);
        fillRect(cr, cx - u * 1.1, feet - u * 9.3, u * 2.2, u * 0.2, kSilhouette);
    }
}

// Warm paper grain, a sepia wash and a dark vignette: the house style over every picture.
void inkFinish(cairo_t* cr, uint32_t seed) {
    // The vignette is clear out to 35% of the height from the centre and darkens to 75% ink at 75%
    // of the width.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(kW / 2.0, kH / 2.0, kH * 0.35, kW / 2.0, kH / 2.0, kW * 0.75);
    addStop(vignette, 0, palette::kInk, 0);
    addStop(vignette, 1, palette::kInk, 0.75);
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_set_source(cr, vignette);
    cairo_fill(cr);
    cairo_pattern_destroy(vignette);
    fillRect(cr, 0, 0, kW, kH, palette::kSepia, 0.10);
    cairo_surface_t* s = cairo_get_target(cr);
    // Pending drawing is flushed before the pixels are read directly, and the surface is marked
    // dirty after editing so that cairo uses the changed pixels.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const ValueNoise noise(seed);
    for (int y = 0; y < kH; ++y) {
        // Rows are addressed by the surface's stride, not by kW × 4. Each pixel is one 32-bit
        // word, and the code keeps its top byte unchanged as alpha.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < kW; ++x) {
            // Fine per-pixel grain plus a broad fbm mottle at a 90-pixel scale. Example: hash 0.6
            // and fbm 0.5 give int(1.4 + 0) = 1.
            const int grain = int((noise.hash(x, y) - 0.5) * 14 + (noise.fbm(x / 90.0, y / 90.0, 3) - 0.5) * 18);
            uint32_t p = row[x];
            int r = int((p >> 16) & 0xFF) + grain, g = int((p >> 8) & 0xFF) + grain, b = int(p & 0xFF) + grain;
            auto clamp = [](int v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); };
            // The same grain is added to red, green and blue, and each channel is clamped to
            // 0..255 so that dark or bright pixels do not wrap.
            row[x] = (p & 0xFF000000u) | clamp(r) << 16 | clamp(g) << 8 | clamp(b);
        }
    }
    cairo_surface_mark_dirty(s);
}

// ---- the four intro pictures ----------------------------------------------

void harbourFromTheWater(cairo_t* cr) {
    // One horizon value, 430, is passed to the sky, the town's ground and the water's top, so the
    // three meet in a single line.
    nightSky(cr, 430, 101, 780, 150);
    townRow(cr, 430, 0.8, 102, rgbHex(0x1b1a1f));
    water(cr, 430, 103);
    hull(cr, 120, 470, 300);
    mast(cr, 210, 445, 260);
    mast(cr, 320, 445, 220);
    hull(cr, 620, 520, 200);
    mast(cr, 700, 500, 170);
    glow(cr, 600, 440, 40, palette::kCandle, 0.5);  // a lantern on the quay
}

void streetByTheQuay(cairo_t* cr) {
    nightSky(cr, 380, 201, 0, 0);
    townRow(cr, 470, 1.2, 202, rgbHex(0x221d1c));
    // Cobbles in perspective.
    fillRect(cr, 0, 470, kW, kH - 470, rgbHex(0x17151a));
    const ValueNoise noise(203);
    for (int r = 0; r < 16; ++r) {
        // Row spacing grows with r² to suggest perspective. Row 0 is at 478 with 6-pixel cobbles;
        // row 10 is at 478 + 125 + 80 = 683 with 28-pixel cobbles.
        const double y = 478 + r * r * 1.25 + r * 8;
        const double size = 6 + r * 2.2;
        // Each row starts at its own noise offset, so the cobbles of neighbouring rows stagger.
        // The step is 1.8 × the cobble size.
        for (double x = -size + noise.hash(r, 1) * size; x < kW; x += size * 1.8) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // Each cobble is an ellipse 1.4·size wide and 0.63·size tall.
            cairo_scale(cr, size, size * 0.45);
            cairo_arc(cr, 0, 0, 0.7, 0, 2 * kPi);
            cairo_restore(cr);
            setSourceRgb(cr, rgbHex(0x3b3640), 0.8);
            cairo_fill(cr);
        }
    }
    gasLamp(cr, 230, 640, 300);
    gasLamp(cr, 760, 560, 200);
    // A wide, faint glow at the foot of the nearer lamp lights the ground around it.
    glow(cr, 230, 650, 220, palette::kCandleGlow, 0.18);  // lamp light on the wet stones
    silhouette(cr, 520, 560, 120, false, 1.0);
}

void theQuayEdge(cairo_t* cr) {
    nightSky(cr, 330, 301, 180, 110);
    townRow(cr, 330, 0.5, 302, rgbHex(0x1b1a1f));
    water(cr, 330, 303);
    // The planks of the quay in the foreground.
    cairo_move_to(cr, 0, 520);
    cairo_line_to(cr, kW, 470);
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x2a1d14));
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        const double y = 540 + i * 28;
        cairo_move_to(cr, 0, y);
        // Plank line i runs from (0, 540 + 28i) to (kW, 490 + 30i), following the slope of the
        // quay's top edge.
        cairo_line_to(cr, kW, y - 50 + i * 2);
        setSourceRgb(cr, palette::kInk, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // A bollard with its rope.
    fillRect(cr, 800, 420, 60, 110, rgbHex(0x141216));
    cairo_save(cr);
    // The bollard's top is an ellipse 80 wide and 24 tall, centred on the top edge of its 60-wide
    // post.
    cairo_translate(cr, 830, 420);
    cairo_scale(cr, 1, 0.3);
    cairo_arc(cr, 0, 0, 40, 0, 2 * kPi);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0x242026));
    cairo_fill(cr);
    // A lantern left on the planks and, in its light, the wet hat and the letter.
    glow(cr, 430, 560, 260, palette::kCandleGlow, 0.35);
    fillRect(cr, 405, 520, 40, 56, palette::kBrassDark);
    fillRect(cr, 412, 528, 26, 40, palette::kCandle);
    cairo_save(cr);
    cairo_translate(cr, 560, 600);
    cairo_scale(cr, 1, 0.32);
    cairo_arc(cr, 0, 0, 70, 0, 2 * kPi);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0x121014));
    cairo_fill(cr);
    // The hat's crown is a closed curve over the brim ellipse, with a faint candle-coloured rim
    // where the lantern light catches it.
    cairo_move_to(cr, 520, 600);
    cairo_curve_to(cr, 515, 540, 605, 540, 600, 600);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x1a171b));
    cairo_fill_preserve(cr);
    setSourceRgb(cr, palette::kCandle, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    // The letter is tilted by -0.25 radians. Its four text strokes shorten from 60 to 36 pixels.
    cairo_translate(cr, 640, 650);
    cairo_rotate(cr, -0.25);
    fillRect(cr, 0, 0, 90, 60, palette::kPaperShade);
    for (int i = 0; i < 4; ++i) fillRect(cr, 10, 12 + i * 11, 60 - i * 8, 2, palette::kInkSoft, 0.8);
    cairo_restore(cr);
}

void theDetectives(cairo_t* cr) {
    nightSky(cr, 520, 401, 860, 130);
    townRow(cr, 520, 1.0, 402, rgbHex(0x1e1b1d));
    fillRect(cr, 0, 520, kW, kH - 520, rgbHex(0x141317));
    gasLamp(cr, 512, 650, 380);
    glow(cr, 512, 660, 300, palette::kCandleGlow, 0.2);
    // Both figures stand on the same ground line, 660, on either side of the lamp at x = 512.
    silhouette(cr, 430, 660, 230, false, 0.9);  // Corvane, tall in a top hat
    silhouette(cr, 600, 660, 190, true, 1.3);   // Vosk, broad in a bowler
}

bool writeIntroPictures(const std::string& root) {
    // Index i gives the file name HarbourNight(i + 1) and the grain seed 500 + i.
    // writeIntroSettings lists the same four names.
    void (*const painters[])(cairo_t*) = {harbourFromTheWater, streetByTheQuay, theQuayEdge, theDetectives};
    for (int i = 0; i < 4; ++i) {
        SurfacePtr surface = makeSurface(kW, kH);
        ContextPtr cr = makeContext(surface.get());
        // An opaque base fill first, so the picture starts opaque before any layer is painted on
        // it.
        fillRect(cr.get(), 0, 0, kW, kH, kNightLow);
        painters[i](cr.get());
        inkFinish(cr.get(), 500 + uint32_t(i));
        if (!writeJpeg(surface.get(), root + "/images/intro/HarbourNight" + std::to_string(i + 1) + ".jpg", 88))
            return false;
    }
    return true;
}

// Soft banks of mist, wider than the screen is tall, meant to tile sideways.
bool writeFog(const std::string& root) {
    // A full-width strip 320 tall. Its pixels are written directly, with no cairo drawing.
    const int w = kW, h = 320;
    SurfacePtr surface = makeSurface(w, h);
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const ValueNoise noise(601);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        // sin(π·y/h) is 0 at the top and bottom rows and 1 in the middle, so the mist fades out at
        // both edges.
        const double fall = std::sin(kPi * y / h);  // thin at the top and the bottom edge
        for (int x = 0; x < w; ++x) {
            // Noise at x blended with noise one width back, so the right edge meets the left.
            const double t = double(x) / w;
            // The noise at x is blended toward the noise one width to the left as x crosses the
            // strip. At x = 0 it is noise(0). As x nears w it approaches noise((w - w)/150) =
            // noise(0), so the right edge meets the left edge seamlessly.
            const double n = noise.fbm(x / 150.0, y / 55.0, 4) * (1 - t) + noise.fbm((x - w) / 150.0, y / 55.0, 4) * t;
            // Noise below 0.38 gives no mist. Example: n = 0.5 in the middle row gives (0.12 ×
            // 2.2) × 1 × 0.6 ≈ 0.158, so av = 40.
            const double alpha = std::max(0.0, std::min(1.0, (n - 0.38) * 2.2)) * fall * 0.6;
            const uint32_t av = uint32_t(alpha * 255);
            const uint32_t shade = uint32_t(0.85 * av);  // premultiplied pale grey-blue
            // The colour channels are fractions of the alpha, as premultiplied pixels need. With
            // av = 40 they are 34, 35 and 36.
            row[x] = av << 24 | shade << 16 | uint32_t(0.88 * av) << 8 | uint32_t(0.92 * av);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return writePng(surface.get(), root + "/images/intro/Fog.png");
}

// ---- the studio logo --------------------------------------------------------

// The studio: Lanternquay Works, a lantern over crossed quills.
bool writeLogoImages(const std::string& folder) {
    {
        // A 600×380 paper card with a heavy outer border and a thin inner border.
        SurfacePtr card = makeSurface(600, 380);
        ContextPtr cr = makeContext(card.get());
        cairo_rectangle(cr.get(), 6, 6, 588, 368);
        setSourceRgb(cr.get(), palette::kPaper);
        cairo_fill_preserve(cr.get());
        setSourceRgb(cr.get(), palette::kSepia);
        cairo_set_line_width(cr.get(), 4);
        cairo_stroke(cr.get());
        cairo_rectangle(cr.get(), 18, 18, 564, 344);
        cairo_set_line_width(cr.get(), 1.5);
        cairo_stroke(cr.get());
        if (!writePng(card.get(), folder + "Card.png")) return false;
    }
    {
        SurfacePtr mark = makeSurface(200, 220);
        ContextPtr context = makeContext(mark.get());
        cairo_t* cr = context.get();
        // Crossed quills behind.
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, 100, 200);
            cairo_rotate(cr, side * 0.55);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, -18, -80, -10, -150, 0, -185);
            cairo_curve_to(cr, 10, -150, 18, -80, 0, 0);
            setSourceRgb(cr, palette::kSepiaLight);
            cairo_fill_preserve(cr);
            setSourceRgb(cr, palette::kInk);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        // The lantern: a brass cage round a flame.
        glow(cr, 100, 110, 70, palette::kCandleGlow, 0.5);
        cairo_rectangle(cr, 70, 70, 60, 85);
        setSourceRgb(cr, palette::kCandle);
        cairo_fill_preserve(cr);
        setSourceRgb(cr, palette::kBrassDark);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        // Two cage bars, 3 wide, centred on x = 90 and x = 110. They split the 60-wide lantern
        // body into thirds.
        for (int i = 1; i < 3; ++i) fillRect(cr, 70 + i * 20 - 1.5, 70, 3, 85, palette::kBrassDark);
        cairo_move_to(cr, 62, 70);
        cairo_line_to(cr, 100, 40);
        cairo_line_to(cr, 138, 70);
        cairo_close_path(cr);
        setSourceRgb(cr, palette::kBrass);
        cairo_fill(cr);
        cairo_arc(cr, 100, 32, 10, 0, 2 * kPi);
        setSourceRgb(cr, palette::kBrassDark);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        fillRect(cr, 64, 155, 72, 10, palette::kBrass);
        cairo_move_to(cr, 100, 95);
        cairo_curve_to(cr, 88, 115, 92, 135, 100, 138);
        cairo_curve_to(cr, 108, 135, 112, 115, 100, 95);
        setSourceRgb(cr, palette::kCandleGlow);
        cairo_fill(cr);
        if (!writePng(mark.get(), folder + "Mark.png")) return false;
    }
    {
        SurfacePtr name = makeSurface(560, 110);
        ContextPtr cr = makeContext(name.get());
        // The studio name and its motto are lettered with the same horizontal centre, 280, in two
        // faces.
        drawLettering(cr.get(), "Lanternquay Works", 280, 58, 52, palette::kInkSoft, palette::kInk);
        drawLettering(cr.get(), "stories told in ink", 280, 98, 24, palette::kSepia, palette::kSepia,
                      "opentype/linux-libertine/LinLibertine_RI.otf");
        if (!writePng(name.get(), folder + "Name.png")) return false;
    }
    return true;
}

// One keyframe for the logo animation. Time is in the same units as the scene length, and ScaleX
// and ScaleY always get the same value. Interpolator, type, angle and colour are fixed, so only
// position, depth, scale and alpha vary between frames.
TiXmlElement* keyFrame(int time, double x, double y, int z, int scale, int alpha) {
    auto* k = new TiXmlElement("KeyFrame");
    k->SetAttribute("TimeStamp", time);
    k->SetAttribute("TypeInterpolator", 0);
    k->SetAttribute("Type", 0);
    k->SetDoubleAttribute("x", x);
    k->SetDoubleAttribute("y", y);
    k->SetAttribute("z", z);
    k->SetAttribute("ScaleX", scale);
    k->SetAttribute("ScaleY", scale);
    k->SetAttribute("Angle", 0);
    k->SetAttribute("Red", 255);
    k->SetAttribute("Green", 255);
    k->SetAttribute("Blue", 255);
    k->SetAttribute("Alpha", alpha);
    return k;
}

// The sprites come in one after another, hold, and leave together.
bool writeLogoAnimation(const std::string& folder) {
    // Every sprite is fully shown by its inEnd, holds to 3600, fades out by 4300, and the scene
    // ends at 4400.
    constexpr int kLength = 4400, kOutStart = 3600, kOutEnd = 4300;
    TiXmlDocument doc;
    startXmlDocument(doc);
    auto* scene = new TiXmlElement("Scene");
    scene->SetAttribute("name", "Lanternquay Works");
    scene->SetAttribute("loop", 0);
    scene->SetAttribute("length", kLength);
    doc.LinkEndChild(scene);
    auto* stage = new TiXmlElement("Screen");
    stage->SetAttribute("Width", kW);
    stage->SetAttribute("Height", kH);
    scene->LinkEndChild(stage);
    struct Sprite {
        const char* file;
        double x, y;
        int z, inStart, inEnd, fromScale;
    };
    // Each sprite is centred horizontally on the 1024-wide stage. Example: the 600×380 card at
    // (212, 194) has its centre at (512, 384). The 200-wide mark at 412 and the 560-wide name at
    // 232 are both centred on x = 512.
    const Sprite sprites[] = {
        {"Card.png", 212, 194, 0, 0, 700, 100},
        {"Mark.png", 412, 214, 1, 400, 1300, 80},
        {"Name.png", 232, 440, 2, 1100, 1900, 100},
    };
    for (const Sprite& s : sprites) {
        auto* object = new TiXmlElement("Object");
        object->SetAttribute("file", s.file);
        object->SetAttribute("type", 0);
        object->LinkEndChild(keyFrame(0, s.x, s.y, s.z, s.fromScale, 0));
        // A keyframe holding the starting scale at alpha 0 until inStart delays the fade-in. It is
        // skipped when inStart is 0 because the frame at time 0 already serves.
        if (s.inStart > 0) object->LinkEndChild(keyFrame(s.inStart, s.x, s.y, s.z, s.fromScale, 0));
        // From inStart to inEnd the sprite fades in and grows to scale 100. Example: the mark
        // grows from 80 and fades in between 400 and 1300.
        object->LinkEndChild(keyFrame(s.inEnd, s.x, s.y, s.z, 100, 255));
        object->LinkEndChild(keyFrame(kOutStart, s.x, s.y, s.z, 100, 255));
        object->LinkEndChild(keyFrame(kOutEnd, s.x, s.y, s.z, 100, 0));
        scene->LinkEndChild(object);
    }
    return writeXml(doc, folder + "StudioLogo.xml");
}

// ---- sounds -------------------------------------------------------------------

// Night on the quay: lapping water, a low wind and a distant buoy bell, looping cleanly.
synth::Samples harbourLoop() {
    using namespace synth;
    // The ambience lasts eight seconds.
    const int n = samplesFor(8.0);
    Samples out(size_t(n), 0.0f);
    Rng rng(701);
    Biquad wind = Biquad::lowPass(380, 0.7);
    Biquad lap = Biquad::bandPass(520, 1.2);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        // Swells at whole cycles of the loop, so the end meets the start.
        const double swell = 0.55 + 0.45 * std::sin(2 * kPi * t / 4.0);
        const double waves = 0.5 + 0.5 * std::sin(2 * kPi * t / 2.0 + 1.0);
        // Wind is low-passed noise that rises and falls with the swell. Lapping is band-passed
        // noise weighted by waves², which sharpens the peaks of each wave.
        out[size_t(i)] = float(wind.process(float(rng.bipolar())) * 0.6 * swell +
                               lap.process(float(rng.bipolar())) * 0.35 * waves * waves);
    }
    const std::vector<Mode> bell = {{1.0, 1.0, 3.5}, {2.76, 0.4, 2.0}, {5.4, 0.2, 1.2}};
    // Two bell strikes at 392 Hz, at 1 s and 5 s. The second is softer.
    addStrike(out, samplesFor(1.0), 392.0, 0.12, bell, 0.003);
    addStrike(out, samplesFor(5.0), 392.0, 0.09, bell, 0.003);
    normalizeTo(out, 0.45f);
    // The 20 ms fades at both ends keep the loop point from clicking.
    fadeEnds(out, samplesFor(0.02), samplesFor(0.02));
    return out;
}

// The narration is a phrase on a plucked string: a slow minor line that falls
// and rests, spoken under the first text.
synth::Samples narrationPhrase() {
    using namespace synth;
    // An 11-second buffer. The last note starts at 9.0 s and is 2.0 s long, so it ends at 11 s.
    Samples out(size_t(samplesFor(11.0)), 0.0f);
    Rng rng(702);
    struct Note {
        double at, hz, length;
    };
    // Each note has a start in seconds, a pitch in Hz and a length in seconds. The phrase starts
    // and ends on 220 Hz.
    const Note notes[] = {{0.2, 220.0, 1.4}, {1.0, 261.6, 1.2}, {1.8, 329.6, 1.6}, {3.0, 293.7, 1.2},
                          {3.8, 261.6, 1.4}, {4.8, 246.9, 1.4}, {5.8, 220.0, 2.4}, {7.4, 164.8, 1.6},
                          {8.2, 196.0, 1.6}, {9.0, 220.0, 2.0}};
    for (const Note& note : notes) {
        addPluck(out, rng, samplesFor(note.at), note.hz, 0.5, note.length, 0.35);
        // Under every pluck, a quiet partial an octave down (half the frequency) lasts half again
        // as long as the note.
        addPartial(out, samplesFor(note.at), note.hz / 2, 0.12, note.length * 1.5, 0.05);
    }
    normalizeTo(out, 0.6f);
    // The short fade-in and the 0.4 s fade-out at the end let the phrase die away rather than
    // stop.
    fadeEnds(out, samplesFor(0.01), samplesFor(0.4));
    return out;
}

bool writeIntroSounds(const std::string& root) {
    // The narration is written only if the loop was written successfully.
    return synth::writeOggVorbis(root + "/sfx/intro/IntroLoop.ogg", harbourLoop(), 1, 0.4f) &&
           synth::writeOggVorbis(root + "/sfx/intro/IntroNarration.ogg", narrationPhrase(), 1, 0.4f);
}

// Lists the files the other intro writers produce, as paths relative to the game's working folder
// with the "content/" prefix. The files themselves are written under the content root.
bool writeIntroSettings(const std::string& root) {
    TiXmlDocument doc;
    startXmlDocument(doc);
    auto* settings = new TiXmlElement("IntroSettings");
    doc.LinkEndChild(settings);
    auto* parts = new TiXmlElement("BackgroundParts");
    // The part paths HarbourNight1 to HarbourNight4 match writeIntroPictures' i + 1 naming.
    for (int i = 1; i <= 4; ++i) {
        auto* part = new TiXmlElement("Part");
        part->SetAttribute("path", "content/images/intro/HarbourNight" + std::to_string(i) + ".jpg");
        parts->LinkEndChild(part);
    }
    settings->LinkEndChild(parts);
    auto* fog = new TiXmlElement("Fog");
    fog->SetAttribute("path", "content/images/intro/Fog.png");
    settings->LinkEndChild(fog);
    auto* timings = new TiXmlElement("Timings");
    auto* total = new TiXmlElement("TotalDuration");
    // Both durations are written as text attributes. The total of 24 seconds leaves room for three
    // 7-second texts.
    total->SetAttribute("seconds", "24");
    timings->LinkEndChild(total);
    auto* single = new TiXmlElement("SingleTextDuration");
    single->SetAttribute("seconds", "7");
    timings->LinkEndChild(single);
    settings->LinkEndChild(timings);
    auto* sounds = new TiXmlElement("Sounds");
    auto* loop = new TiXmlElement("LoopSfx");
    loop->SetAttribute("path", "content/sfx/intro/IntroLoop.ogg");
    sounds->LinkEndChild(loop);
    auto* voice = new TiXmlElement("VoiceOver");
    voice->SetAttribute("path", "content/sfx/intro/IntroNarration.ogg");
    sounds->LinkEndChild(voice);
    settings->LinkEndChild(sounds);
    return writeXml(doc, root + "/config/IntroSettings.xml");
}

}  // namespace

bool writeIntroContent(const std::string& contentRoot) {
    // The trailing slash matters because writeLogoImages and writeLogoAnimation append file names
    // to this folder directly.
    const std::string logos = contentRoot + "/images/logos/";
    // Every output folder is created before anything is written.
    for (const char* dir : {"/images/logos", "/images/intro", "/sfx/intro"})
        if (!makeDirectories(contentRoot + dir)) return false;
    // The parts run in this order and stop at the first failure, so a failed write leaves later
    // files unwritten.
    return writeLogoImages(logos) && writeLogoAnimation(logos) && writeIntroPictures(contentRoot) &&
           writeFog(contentRoot) && writeIntroSounds(contentRoot) && writeIntroSettings(contentRoot);
}
