#include <cmath>

#include "tools/contentgen/art/Palette.h"
#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/CairoHandles.h"
#include "tools/contentgen/writers/PngWriter.h"

namespace {

// The pointer's tip sits on pixel (1, 1): the game puts the image's top-left
// corner on the mouse position.
void arrowPath(cairo_t* cr) {
    cairo_move_to(cr, 1.5, 1.5);
    cairo_line_to(cr, 1.5, 23);
    cairo_line_to(cr, 7, 17.8);
    cairo_line_to(cr, 11, 27);
    cairo_line_to(cr, 14.6, 25.4);
    cairo_line_to(cr, 10.7, 16.4);
    cairo_line_to(cr, 18, 16.2);
    cairo_close_path(cr);
}

void softShadow(cairo_t* cr, void (*path)(cairo_t*)) {
    for (int i = 3; i >= 1; --i) {
        cairo_save(cr);
        cairo_translate(cr, 1.2, 1.8);
        path(cr);
        cairo_set_source_rgba(cr, 0.05, 0.03, 0.02, 0.12);
        cairo_set_line_width(cr, i * 1.6);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

SurfacePtr drawPointer() {
    SurfacePtr surface = makeSurface(kCursorSize, kCursorSize);
    ContextPtr c = makeContext(surface.get());
    cairo_t* cr = c.get();
    softShadow(cr, arrowPath);
    arrowPath(cr);
    cairo_pattern_t* brass = cairo_pattern_create_linear(2, 2, 14, 24);
    addStop(brass, 0.0, palette::kBrassLight);
    addStop(brass, 0.55, palette::kBrass);
    addStop(brass, 1.0, palette::kBrassDark);
    cairo_set_source(cr, brass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(brass);
    setSourceRgb(cr, palette::kInk);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
    // An ink spine down the middle of the arrow, like a pen nib's slit.
    cairo_move_to(cr, 3.2, 5.5);
    cairo_line_to(cr, 9.2, 14.2);
    setSourceRgb(cr, palette::kInk, 0.85);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, 2.6, 4.5);
    cairo_line_to(cr, 2.6, 19.5);
    setSourceRgb(cr, palette::kCandle, 0.7);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

// A gloved hand pointing up-left with its index finger; the fingertip is the hot spot.
void handPath(cairo_t* cr) {
    const double pi = 3.14159265358979323846;
    cairo_new_path(cr);
    // Index finger, from its tip down to the palm.
    cairo_arc(cr, 5.0, 4.0, 2.8, pi, 2 * pi);
    cairo_line_to(cr, 7.8, 12.5);
    // Folded middle, ring and little fingers across the top of the palm.
    cairo_arc(cr, 10.2, 13.2, 2.4, pi, 2 * pi);
    cairo_arc(cr, 15.0, 14.0, 2.4, pi, 2 * pi);
    cairo_arc(cr, 19.6, 15.2, 2.3, pi, 2 * pi);
    cairo_line_to(cr, 22.0, 21.0);
    // Palm heel and wrist.
    cairo_curve_to(cr, 22.0, 25.0, 19.5, 27.5, 16.0, 27.5);
    cairo_line_to(cr, 10.0, 27.5);
    cairo_curve_to(cr, 7.5, 27.5, 6.0, 25.5, 5.0, 23.5);
    // Thumb folded in on the left.
    cairo_line_to(cr, 1.6, 17.5);
    cairo_curve_to(cr, 0.8, 15.8, 2.6, 14.6, 3.8, 15.6);
    cairo_line_to(cr, 2.2, 16.0);
    cairo_line_to(cr, 2.2, 4.0);
    cairo_close_path(cr);
}

SurfacePtr drawHand() {
    SurfacePtr surface = makeSurface(kCursorSize, kCursorSize);
    ContextPtr c = makeContext(surface.get());
    cairo_t* cr = c.get();
    softShadow(cr, handPath);
    handPath(cr);
    cairo_pattern_t* glove = cairo_pattern_create_linear(0, 0, 22, 28);
    addStop(glove, 0.0, rgbHex(0xfbf3e0));
    addStop(glove, 1.0, palette::kPaperShade);
    cairo_set_source(cr, glove);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glove);
    setSourceRgb(cr, palette::kInk);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Creases between the folded fingers.
    setSourceRgb(cr, palette::kSepia, 0.9);
    cairo_set_line_width(cr, 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x : {12.6, 17.3}) {
        cairo_move_to(cr, x, 13.5);
        cairo_line_to(cr, x, 17.0);
    }
    cairo_stroke(cr);
    // A brass cuff button at the wrist.
    cairo_rectangle(cr, 9.5, 24.8, 9.0, 2.4);
    setSourceRgb(cr, palette::kBrass);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, palette::kBrassDark);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace

bool writeCursors(const std::string& contentRoot) {
    const std::string dir = contentRoot + "/images/cursors/";
    SurfacePtr pointer = drawPointer();
    SurfacePtr hand = drawHand();
    return writePng(pointer.get(), dir + "pointer.png") && writePng(hand.get(), dir + "hand.png");
}
