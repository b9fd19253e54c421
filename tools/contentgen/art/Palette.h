/*
 * Colours are three channels in [0, 1]. The named palette is built at compile time from 0xRRGGBB
 * values, and the helpers blend or scale an Rgb, or hand it to Cairo with an alpha as a source or
 * a gradient stop.
 */
#pragma once

#include <cairo.h>

// The shared colours of the game's art: ink and sepia on warm paper, dark wood,
// brass and candle light, with muted accents.
struct Rgb {
    double r, g, b;
};

// Each byte is divided by 255, so 0xff8000 gives (1.0, about 0.502, 0.0); any bits above the low
// 24 are dropped.
constexpr Rgb rgbHex(unsigned hex) {
    return Rgb{((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

namespace palette {
inline constexpr Rgb kInk = rgbHex(0x1d1915);
inline constexpr Rgb kInkSoft = rgbHex(0x3b3028);
inline constexpr Rgb kSepia = rgbHex(0x74512f);
inline constexpr Rgb kSepiaLight = rgbHex(0xa8825a);
inline constexpr Rgb kPaper = rgbHex(0xf0e3c6);
inline constexpr Rgb kPaperShade = rgbHex(0xd6bf91);
inline constexpr Rgb kWoodDark = rgbHex(0x2e1b10);
inline constexpr Rgb kWood = rgbHex(0x56341e);
inline constexpr Rgb kWoodLight = rgbHex(0x845533);
inline constexpr Rgb kBrassDark = rgbHex(0x6b4f1d);
inline constexpr Rgb kBrass = rgbHex(0xb48c3e);
inline constexpr Rgb kBrassLight = rgbHex(0xecd08a);
inline constexpr Rgb kCandle = rgbHex(0xffd98a);
inline constexpr Rgb kCandleGlow = rgbHex(0xffb04a);
inline constexpr Rgb kBottleGreen = rgbHex(0x2f5b3e);
inline constexpr Rgb kOxblood = rgbHex(0x6d211d);
inline constexpr Rgb kSlateBlue = rgbHex(0x485c74);
}  // namespace palette

// t = 0 gives a and t = 1 gives b; t is not clamped, so values outside [0, 1] extrapolate.
inline Rgb mixRgb(Rgb a, Rgb b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb scaleRgb(Rgb a, double k) { return Rgb{a.r * k, a.g * k, a.b * k}; }

inline void setSourceRgb(cairo_t* cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

inline void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}
