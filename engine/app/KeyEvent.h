#pragma once

#include <cstdint>

// A key press or release as every screen receives it. All fields 0 by default.
struct KeyEvent {
    uint32_t key = 0;        // SDL 1.2 key symbol
    uint32_t modifiers = 0;  // SDL modifier mask
    int type = 0;            // 0 pressed, 1 released
    uint32_t unicode = 0;    // 16-bit character code, widened
    // Latin-1 code: the low byte of `unicode` when its high byte is 0, else 0.
    // Unsigned, so that letters such as 0xE9 do not turn negative.
    uint8_t character = 0;

    enum Type { Pressed = 0, Released = 1 };
};
