/*
 * Procedural textures for the art. Each maker builds a shade(x, y) colour function from seeded
 * value noise, and shadeSurface fills a new opaque surface with it one pixel at a time.
 * useMaterial then sets any of these surfaces as a repeating source placed at (x, y).
 */
#include "tools/contentgen/art/Materials.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/art/Noise.h"

namespace {

// Clamped to 0–1, scaled and rounded: 0.5 gives 128.
unsigned char toByte(double v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// Calls shade(x, y) -> Rgb for every pixel of a new opaque surface.
template <typename Shade>
SurfacePtr shadeSurface(int width, int height, Shade shade) {
    SurfacePtr surface = makeSurface(width, height);
    // Flushed before writing raw pixels and marked dirty after, as cairo needs for direct pixel
    // access.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(stride) * size_t(y));
        for (int x = 0; x < width; ++x) {
            const Rgb c = shade(x, y);
            // Packs alpha 255 in the top byte, then red, green and blue, into one 32-bit word per
            // pixel.
            row[x] = 0xFF000000u | uint32_t(toByte(c.r)) << 16 | uint32_t(toByte(c.g)) << 8 | toByte(c.b);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace

SurfacePtr makePaper(int width, int height, uint32_t seed, Rgb base) {
    const ValueNoise noise(seed);
    // A second noise field from a changed seed, so the fibres do not follow the blotches.
    const ValueNoise fibres(seed ^ 0x5bd1e995u);
    const Rgb shade = mixRgb(base, palette::kPaperShade, 1.0);
    return shadeSurface(width, height, [&](int x, int y) {
        const double blotch = noise.fbm(x / 110.0, y / 110.0, 4);
        const double grain = noise.hash(x, y) - 0.5;
        // A field stretched down (x/2.5, y/45) times one stretched across, so streaks run both
        // ways; only products above 0.55 darken.
        const double fibre = fibres.at(x / 2.5, y / 45.0) * fibres.at(x / 41.0, y / 3.0);
        // Blotches shade only above 0.42 and go at most 0.55 of the way to the shade colour:
        // blotch 0.6 gives 0.18 × 1.1 × 0.55 ≈ 0.11.
        double t = std::clamp((blotch - 0.42) * 1.1, 0.0, 1.0) * 0.55;
        Rgb c = mixRgb(base, shade, t);
        // Grain moves brightness by up to ±2.25%; a fibre value of 1 darkens by 0.45 × 0.18 ≈ 8%.
        const double k = 1.0 + grain * 0.045 - (fibre > 0.55 ? (fibre - 0.55) * 0.18 : 0.0);
        return scaleRgb(c, k);
    });
}

SurfacePtr makeWood(int width, int height, uint32_t seed, Rgb dark, Rgb light) {
    const ValueNoise noise(seed);
    const ValueNoise streaks(seed * 2654435761u + 7u);
    return shadeSurface(width, height, [&](int x, int y) {
        // The sine in y makes bands along x, shifted by low-frequency noise scaled by 46 pixels so
        // the bands wander.
        const double warp = noise.fbm(x / 260.0, y / 38.0, 3) * 46.0;
        const double ring = 0.5 + 0.5 * std::sin((y + warp) / 4.2 + noise.at(x / 90.0, y / 14.0) * 3.0);
        // Cubing sharpens the bands: a ring of 0.5 gives 0.125.
        const double band = std::pow(ring, 3.0);
        const double fine = streaks.at(x / 70.0, y * 1.3);
        const double body = noise.fbm(x / 150.0, y / 60.0, 3);
        double t = 0.18 + band * 0.32 + (body - 0.5) * 0.45 + (fine - 0.5) * 0.22;
        Rgb c = mixRgb(dark, light, std::clamp(t, 0.0, 1.0));
        return scaleRgb(c, 1.0 + (noise.hash(x, y) - 0.5) * 0.05);
    });
}

SurfacePtr makeBrass(int width, int height, uint32_t seed) {
    const ValueNoise noise(seed);
    // At least 1, so a one-row surface does not divide by zero.
    const double h = std::max(1, height - 1);
    return shadeSurface(width, height, [&](int x, int y) {
        const double v = y / h;
        // Light falls from above: a bright band near the top, darker towards the base.
        double t = 0.78 - v * 0.55 + 0.22 * std::exp(-std::pow((v - 0.22) * 5.0, 2.0));
        const double brushed = noise.at(x / 90.0, y * 0.9) - 0.5;
        t += brushed * 0.16 + (noise.hash(x, y) - 0.5) * 0.04;
        t = std::clamp(t, 0.0, 1.0);
        // Two ramps: 0–0.5 goes dark to mid brass, 0.5–1 mid to light.
        Rgb c = t < 0.5 ? mixRgb(palette::kBrassDark, palette::kBrass, t * 2.0)
                        : mixRgb(palette::kBrass, palette::kBrassLight, (t - 0.5) * 2.0);
        // A faint patina in the hollows.
        const double patina = std::clamp((noise.fbm(x / 30.0, y / 30.0, 3) - 0.68) * 1.5, 0.0, 0.18);
        return mixRgb(c, rgbHex(0x5f6f4c), patina);
    });
}

SurfacePtr makeCloth(int width, int height, uint32_t seed, Rgb colour) {
    const ValueNoise noise(seed);
    const double pi = 3.14159265358979323846;
    return shadeSurface(width, height, [&](int x, int y) {
        // A checker of 3-pixel cells decides which thread is on top; the sine over the cell rounds
        // each thread, 0.5 at its edges and 1 in the middle pixel.
        const bool warpOnTop = ((x / 3) + (y / 3)) % 2 == 0;
        const double thread = warpOnTop ? std::sin((x % 3 + 0.5) * pi / 3.0) : std::sin((y % 3 + 0.5) * pi / 3.0);
        const double mottle = noise.fbm(x / 50.0, y / 50.0, 3);
        const double slub = noise.at(warpOnTop ? x / 3.0 : x / 40.0, warpOnTop ? y / 40.0 : y / 3.0);
        const double k = 0.72 + thread * 0.26 + (mottle - 0.5) * 0.22 + (slub - 0.5) * 0.1;
        return scaleRgb(colour, k);
    });
}

void useMaterial(cairo_t* cr, cairo_surface_t* texture, double x, double y) {
    cairo_set_source_surface(cr, texture, x, y);
    // Repeat tiles the texture, so an area larger than it still fills.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
}
