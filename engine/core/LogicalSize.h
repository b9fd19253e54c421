#pragma once

// The size every screen is laid out and drawn at, whatever the window is.
struct LogicalSize {
    static constexpr int width = 1024;
    static constexpr int height = 768;
};
