#pragma once

#include <cstdint>

// Where the game clock reads milliseconds from. The application uses SDL's tick
// counter; tests substitute a source they advance by hand.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual uint32_t ticks() = 0;
};

// A tick source that only moves when told to: deterministic time for tests and
// scripted runs.
class ManualTickSource final : public TickSource {
public:
    uint32_t ticks() override { return now; }
    void advance(uint32_t ms) { now += ms; }
    void set(uint32_t ms) { now = ms; }

private:
    uint32_t now = 0;
};
