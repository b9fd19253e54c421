#pragma once

#include <cstdint>

// A mouse event in window pixels. Wheel events carry no position.
struct MouseEvent {
    int32_t dx = 0, dy = 0;
    int32_t x = 0, y = 0;
    int button = 0;
    int type = Moved;
    uint32_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle

    enum Type { Pressed = 0, Released = 1, Moved = 2, WheelUp = 3, WheelDown = 4 };
    enum Button : uint32_t { Left = 1, Right = 2, Middle = 4 };
};
