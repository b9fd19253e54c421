#include <cmath>
#include <filesystem>
#include <system_error>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/art/Palette.h"
#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/CairoHandles.h"
#include "tools/contentgen/fonts/TextMask.h"
#include "tools/contentgen/writers/BmpWriter.h"
#include "tools/contentgen/writers/PngWriter.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool makeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

// A sepia "C&V" monogram on a paper seal, with a brass magnifying glass over it,
// on a dark-wood tile (the icon has no transparency, so it fills its square).
// Drawn on a 32-unit grid scaled to `size`, so every size is drawn, not resampled.
SurfacePtr drawIcon(int size) {
    SurfacePtr surface = makeSurface(size, size);
    ContextPtr c = makeContext(surface.get());
    cairo_t* cr = c.get();
    const double s = size;
    const double k = s / kIconSize;

    SurfacePtr wood = makeWood(size, size, 0x1C0Du);
    useMaterial(cr, wood.get(), 0, 0);
    cairo_paint(cr);
    cairo_pattern_t* vignette = cairo_pattern_create_radial(s / 2, s / 2, s * 0.2, s / 2, s / 2, s * 0.75);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);

    // The paper seal.
    SurfacePtr paper = makePaper(size, size, 0x5EA1u);
    cairo_arc(cr, 15.0 * k, 14.5 * k, 13.0 * k, 0, 2 * kPi);
    useMaterial(cr, paper.get(), 0, 0);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, palette::kSepia);
    cairo_set_line_width(cr, 1.2 * k);
    cairo_stroke(cr);

    TextMask monogram =
        renderTextMask("opentype/linux-libertine/LinLibertine_RB.otf", int(std::lround(13 * k)), "C&V");
    if (!monogram.mask) return nullptr;
    const double mw = cairo_image_surface_get_width(monogram.mask.get());
    setSourceRgb(cr, rgbHex(0x5a3a1e));
    cairo_mask_surface(cr, monogram.mask.get(), std::round(15.0 * k - mw / 2.0),
                       std::round(18.0 * k - monogram.baseline));

    // The magnifying glass, small enough to leave the letters readable: its lens
    // rests on the V and the handle runs to the corner.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 25.5 * k, 25.5 * k);
    cairo_line_to(cr, 30.0 * k, 30.0 * k);
    setSourceRgb(cr, palette::kInk);
    cairo_set_line_width(cr, 4.4 * k);
    cairo_stroke_preserve(cr);
    setSourceRgb(cr, palette::kWoodLight);
    cairo_set_line_width(cr, 2.6 * k);
    cairo_stroke(cr);
    cairo_arc(cr, 21.5 * k, 21.5 * k, 5.2 * k, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.75, 0.85, 0.95, 0.15);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, palette::kInk);
    cairo_set_line_width(cr, 3.0 * k);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* ring = cairo_pattern_create_linear(16 * k, 16 * k, 27 * k, 27 * k);
    addStop(ring, 0, palette::kBrassLight);
    addStop(ring, 0.5, palette::kBrass);
    addStop(ring, 1, palette::kBrassDark);
    cairo_set_source(cr, ring);
    cairo_set_line_width(cr, 1.8 * k);
    cairo_stroke(cr);
    cairo_pattern_destroy(ring);
    // Glint on the glass.
    cairo_arc(cr, 21.5 * k, 21.5 * k, 3.2 * k, kPi * 1.1, kPi * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 0.9 * k);
    cairo_stroke(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace

bool writeIcon(const std::string& contentRoot) {
    SurfacePtr icon = drawIcon(kIconSize);
    return icon && writeBmp24(icon.get(), contentRoot + "/icon/CVIcon.bmp");
}

bool writeDesktopIcons(const std::string& folder, const std::string& name) {
    for (int size : kDesktopIconSizes) {
        SurfacePtr icon = drawIcon(size);
        const std::string dir = folder + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        if (!icon || !makeFolders(dir) || !writePng(icon.get(), dir + "/" + name + ".png")) return false;
    }
    return true;
}
