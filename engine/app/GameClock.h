#pragma once

#include <cstdint>

class TickSource;

// Game time in milliseconds. It stands still while paused (the window lost focus),
// so every animation and timer driven by it stands still too.
class GameClock {
public:
    // Reads SDL ticks unless another source is given (not owned).
    explicit GameClock(TickSource* source = nullptr);

    void start();
    void pause();
    void resume();
    uint32_t now() const;
    bool isPaused() const { return paused != 0; }

    void setTickSource(TickSource* source);

private:
    uint32_t ticks() const;

    TickSource* source;
    int paused = 1;
    uint32_t pauseStart = 0;
    uint32_t base = 0;
};
