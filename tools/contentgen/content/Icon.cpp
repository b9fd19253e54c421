#include <cmath>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/art/Palette.h"
#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/CairoHandles.h"
#include "tools/contentgen/fonts/TextMask.h"
#include "tools/contentgen/writers/BmpWriter.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// A sepia "C&V" monogram on a paper seal, with a brass magnifying glass over it,
// on a dark-wood tile (the icon has no transparency, so it fills its square).
bool writeIcon(const std::string& contentRoot) {
    SurfacePtr surface = makeSurface(kIconSize, kIconSize);
    ContextPtr c = makeContext(surface.get());
    cairo_t* cr = c.get();
    const double s = kIconSize;

    SurfacePtr wood = makeWood(kIconSize, kIconSize, 0x1C0Du);
    useMaterial(cr, wood.get(), 0, 0);
    cairo_paint(cr);
    cairo_pattern_t* vignette = cairo_pattern_create_radial(s / 2, s / 2, s * 0.2, s / 2, s / 2, s * 0.75);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);

    // The paper seal.
    SurfacePtr paper = makePaper(kIconSize, kIconSize, 0x5EA1u);
    cairo_arc(cr, 15.0, 14.5, 13.0, 0, 2 * kPi);
    useMaterial(cr, paper.get(), 0, 0);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, palette::kSepia);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    TextMask monogram = renderTextMask("opentype/linux-libertine/LinLibertine_RB.otf", 13, "C&V");
    if (!monogram.mask) return false;
    const double mw = cairo_image_surface_get_width(monogram.mask.get());
    setSourceRgb(cr, rgbHex(0x5a3a1e));
    cairo_mask_surface(cr, monogram.mask.get(), std::round(15.0 - mw / 2.0), std::round(18.0 - monogram.baseline));

    // The magnifying glass, small enough to leave the letters readable: its lens
    // rests on the V and the handle runs to the corner.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 25.5, 25.5);
    cairo_line_to(cr, 30.0, 30.0);
    setSourceRgb(cr, palette::kInk);
    cairo_set_line_width(cr, 4.4);
    cairo_stroke_preserve(cr);
    setSourceRgb(cr, palette::kWoodLight);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    cairo_arc(cr, 21.5, 21.5, 5.2, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.75, 0.85, 0.95, 0.15);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, palette::kInk);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* ring = cairo_pattern_create_linear(16, 16, 27, 27);
    addStop(ring, 0, palette::kBrassLight);
    addStop(ring, 0.5, palette::kBrass);
    addStop(ring, 1, palette::kBrassDark);
    cairo_set_source(cr, ring);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_pattern_destroy(ring);
    // Glint on the glass.
    cairo_arc(cr, 21.5, 21.5, 3.2, kPi * 1.1, kPi * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_surface_flush(surface.get());
    return writeBmp24(surface.get(), contentRoot + "/icon/CVIcon.bmp");
}
