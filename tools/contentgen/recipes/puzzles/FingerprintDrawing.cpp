#include "tools/contentgen/recipes/puzzles/FingerprintDrawing.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/art/Noise.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Ridges are this share of r apart.
constexpr double kSpacing = 1.0 / 13.0;
// The fingertip is narrower than it is tall.
constexpr double kWidthShare = 0.74;

void stroke(cairo_t* cr, Rgb ink, double width, double alpha) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSourceRgb(cr, ink, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A little unevenness along a ridge, the same for the same seed.
double wobble(const ValueNoise& noise, double u, int ridge, double r) {
    return (noise.at(u * 3.0, ridge * 0.7) - 0.5) * r * 0.035;
}

void whorl(cairo_t* cr, double r, const ValueNoise& noise, Rgb ink, double width, double alpha) {
    const double s = r * kSpacing;
    for (int k = 1; k * s < r * 1.15; ++k) {
        cairo_new_path(cr);
        const double rr = k * s;
        for (int i = 0; i <= 90; ++i) {
            const double a = i * 2 * kPi / 90;
            // Noise read round a circle, so the ridge closes without a seam.
            const double w = rr + (noise.at(std::cos(a) * 1.5 + k * 3.0, std::sin(a) * 1.5) - 0.5) * r * 0.035;
            const double x = std::cos(a) * w * 0.92, y = std::sin(a) * w * 1.05 - r * 0.05;
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        stroke(cr, ink, width, alpha);
    }
}

void arches(cairo_t* cr, double r, const ValueNoise& noise, Rgb ink, double width, double alpha, double fromY,
            double tent) {
    const double s = r * kSpacing;
    int k = 0;
    for (double y0 = fromY; y0 < r * 1.1; y0 += s, ++k) {
        cairo_new_path(cr);
        for (int i = 0; i <= 60; ++i) {
            const double x = -r + 2 * r * i / 60.0;
            // The ridges rise in the middle; the tent is steepest at the centre.
            const double rise = tent * std::exp(-x * x / (r * r * 0.18)) * std::max(0.0, 1.0 - std::abs(y0) / (r * 1.2));
            const double y = y0 - rise + wobble(noise, x / r, k, r);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        stroke(cr, ink, width, alpha);
    }
}

void loop(cairo_t* cr, double r, const ValueNoise& noise, Rgb ink, double width, double alpha) {
    const double s = r * kSpacing;
    const double coreX = r * 0.12, coreY = -r * 0.12;
    const int hairpins = 7;
    // Nested hairpins around the core, their legs running down to the left.
    for (int k = 0; k < hairpins; ++k) {
        const double rr = s * (k + 0.6);
        cairo_new_path(cr);
        const double legX = -r * 0.55, legY = r * 1.2;
        cairo_move_to(cr, coreX - rr + legX, coreY + legY);
        cairo_line_to(cr, coreX - rr, coreY + wobble(noise, 0.1, k, r));
        for (int i = 0; i <= 30; ++i) {
            const double a = kPi + kPi * i / 30.0;
            cairo_line_to(cr, coreX + std::cos(a) * rr, coreY + std::sin(a) * rr * 1.15 + wobble(noise, a, k, r));
        }
        cairo_line_to(cr, coreX + rr + legX, coreY + legY);
        stroke(cr, ink, width, alpha);
    }
    // Beyond the loop the ridges flow over it as gentle arches.
    const double top = coreY - s * (hairpins + 0.6) * 1.15;
    for (double y0 = top; y0 > -r * 1.2; y0 -= s) {
        cairo_new_path(cr);
        for (int i = 0; i <= 60; ++i) {
            const double x = -r + 2 * r * i / 60.0;
            const double y = y0 + (x - coreX) * (x - coreX) / (r * 6.0) + wobble(noise, x / r, int(y0), r);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        stroke(cr, ink, width, alpha);
    }
    // And the ridges on the open side sweep down past the legs.
    for (int k = 0; k < 8; ++k) {
        const double rr = s * (hairpins + 0.6 + k);
        cairo_new_path(cr);
        cairo_move_to(cr, coreX + rr - r * 0.55, coreY + r * 1.2);
        cairo_line_to(cr, coreX + rr, coreY);
        cairo_curve_to(cr, coreX + rr, coreY - rr * 0.9, coreX + rr * 0.4, coreY - rr * 1.15, coreX - r * 0.2,
                       coreY - rr * 1.15);
        stroke(cr, ink, width, alpha);
    }
}

}  // namespace

void drawFingerprint(cairo_t* cr, double cx, double cy, double r, const PrintTraits& traits, uint32_t seed, Rgb ink,
                     double alpha) {
    const ValueNoise noise(seed);
    const double width = std::max(1.0, r * 0.03);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The fingertip: an egg, round at the top, the ridges faded at its rim.
    cairo_save(cr);
    cairo_scale(cr, kWidthShare, 1.0);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_clip(cr);
    cairo_push_group(cr);
    switch (traits.pattern) {
    case PrintTraits::Whorl:
        whorl(cr, r, noise, ink, width, 1.0);
        break;
    case PrintTraits::Loop:
        loop(cr, r, noise, ink, width, 1.0);
        break;
    default:
        arches(cr, r, noise, ink, width, 1.0, -r * 1.1, r * 0.28);
        break;
    }
    if (traits.fork) {
        // A ridge that splits in two beside the core, drawn a little bolder so
        // a careful look finds it.
        const double fx = r * 0.30, fy = r * 0.18, len = r * 0.34;
        cairo_new_path(cr);
        cairo_move_to(cr, fx - len * 0.2, fy + len * 0.9);
        cairo_line_to(cr, fx, fy);
        cairo_line_to(cr, fx - len * 0.45, fy - len * 0.75);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + len * 0.45, fy - len * 0.75);
        stroke(cr, ink, width * 1.8, 1.0);
    }
    if (traits.scar) {
        // An old cut: the ridges break along a pale line across the lower left.
        cairo_new_path(cr);
        cairo_move_to(cr, -r * 0.75, r * 0.05);
        cairo_curve_to(cr, -r * 0.4, r * 0.2, -r * 0.1, r * 0.45, r * 0.15, r * 0.8);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_set_line_width(cr, width * 3.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_pop_group_to_source(cr);
    // Pressed harder in the middle than at the rim.
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, r * 0.55, 0, 0, r * 1.02);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, alpha * 0.25);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}
