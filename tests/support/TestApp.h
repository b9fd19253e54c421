#pragma once

#include "engine/app/GameApp.h"
#include "engine/app/TickSource.h"

// An application without a window whose clock only moves when the test says so.
// Logic tests (actions, screens, widgets) run against it.
class TestApp : public GameApp {
public:
    TestApp(int w = 1024, int h = 768);
    ~TestApp() override;

    void init() override {}
    uint8_t unicodeToChar(uint32_t unicode) override;
    void run() override {}
    Point getMousePosition() override { return mouse; }
    void setMousePosition(const Point& p) override { mouse = p; }

    // Moves game time forward (the clock must not be paused to see it).
    void advance(uint32_t ms) { ticks.advance(ms); }
    // What the main loop does once a frame is drawn: removed states are deleted.
    void endFrame() { deleteRetiredStates(); }

    ManualTickSource ticks;
    Point mouse;
};
