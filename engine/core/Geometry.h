#pragma once

#include <cmath>
#include <cstdint>

// Integer point in logical screen pixels.
struct Point {
    int32_t x = 0, y = 0;
    constexpr Point() = default;
    constexpr Point(int32_t px, int32_t py) : x(px), y(py) {}
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

struct PointF {
    float x = 0.0f, y = 0.0f;
    constexpr PointF() = default;
    constexpr PointF(float px, float py) : x(px), y(py) {}
    constexpr PointF(const Point& p) : x(float(p.x)), y(float(p.y)) {}
};

// Float rectangle by its edges. A left edge greater than the right one (or a top
// below the bottom) selects a mirrored region; the size is always positive.
struct RectF {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    constexpr RectF() = default;
    constexpr RectF(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    float width() const { return std::fabs(right - left); }
    float height() const { return std::fabs(bottom - top); }
};
