#pragma once

#include <cstdint>

// A widget's place on screen: top-left corner, depth and size. Larger z is nearer.
struct Rect {
    int32_t x = 0, y = 0, z = 0, w = 0, h = 0;

    constexpr Rect() = default;
    constexpr Rect(int32_t px, int32_t py, int32_t pw, int32_t ph) : x(px), y(py), w(pw), h(ph) {}
    constexpr Rect(int32_t px, int32_t py, int32_t pz, int32_t pw, int32_t ph)
        : x(px), y(py), z(pz), w(pw), h(ph) {}

    bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && z == o.z && w == o.w && h == o.h;
    }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};
