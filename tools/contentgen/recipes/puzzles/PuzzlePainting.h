#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "tools/contentgen/art/Palette.h"

// Small painting steps the puzzle pictures share.
namespace puzzlepaint {

// Faces for lettering, all from the fonts the generator already relies on.
inline constexpr const char* kHandFace = "opentype/ebgaramond/EBGaramond12-Italic.otf";
inline constexpr const char* kPrintFace = "opentype/ebgaramond/EBGaramond12-Regular.otf";
inline constexpr const char* kPrintBoldFace = "opentype/ebgaramond/EBGaramond12-Bold.otf";
inline constexpr const char* kCapitalsFace = "opentype/linux-libertine/LinLibertine_RB.otf";

// Paints one line of Latin-1 text with its left end at x and its baseline at y,
// under the context's transform. Returns the width painted (0 if the face is missing).
double paintText(cairo_t* cr, const char* face, int pixelSize, const std::string& text, double x, double baseline,
                 Rgb colour, double alpha = 1.0);
// Same, centred on x.
double paintTextCentred(cairo_t* cr, const char* face, int pixelSize, const std::string& text, double x,
                        double baseline, Rgb colour, double alpha = 1.0);

// Darkens the edges of a w x h area, as candle light falls off.
void paintVignette(cairo_t* cr, double w, double h, double strength);
// A warm pool of light centred on (cx, cy), added over what is there.
void paintCandleLight(cairo_t* cr, double cx, double cy, double radius, double strength);
// A soft elliptic shadow, for something standing or lying on a surface.
void paintContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double opacity);
// One object of the drawn-object library by id, its 100-unit box placed at
// (x, y) with the given side, turned by `degrees` about the box centre. Unknown
// ids draw nothing.
void paintObject(cairo_t* cr, const char* id, double x, double y, double side, double degrees = 0.0);
// The same object lying on a surface: a soft shadow first, then the object.
void paintObjectOnSurface(cairo_t* cr, const char* id, double x, double y, double side, double degrees = 0.0);

}  // namespace puzzlepaint
