#pragma once

#include <cstdint>

#include "engine/core/Color.h"

// A real SDL 1.2 OpenGL window (with an 8-bit stencil buffer) for tests that read
// drawn pixels back. Needs a display: the test runner provides Xvfb.
class GLTestWindow {
public:
    GLTestWindow(int width = 1024, int height = 768);
    ~GLTestWindow();

    bool isOpen() const { return open; }
    int stencilBits() const;

    // Pixel at (x, y) in top-left window coordinates, read from the back buffer.
    Color readPixel(int x, int y) const;
    // The same for the current GL window when a test did not open it here (an
    // application under test opened its own), `windowHeight` pixels high.
    static Color readWindowPixel(int x, int y, int windowHeight);
    // Scissor box as GL reports it: x, y (bottom-left origin), w, h.
    void scissorBox(int box[4]) const;

    int width;
    int height;

private:
    bool open = false;
};
