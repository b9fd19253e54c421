/*
 * A four-byte RGBA value with equality and two constants; a colour built from three components is
 * opaque.
 */
#pragma once

#include <cstdint>

// An RGBA colour of four bytes. Opaque white draws images untinted.
struct Color {
    // The default constructor leaves every channel zero, which is transparent black.
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}

    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }

    static const Color white;
    static const Color black;
};

inline constexpr Color Color::white{255, 255, 255, 255};
inline constexpr Color Color::black{0, 0, 0, 255};
