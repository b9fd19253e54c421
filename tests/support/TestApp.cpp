/*
 * Starts the headless app's clock on the manual tick source, so game time moves only through
 * advance.
 */
#include "tests/support/TestApp.h"

#include "engine/app/GameClock.h"

TestApp::TestApp(int w, int h) {
    width = w;
    height = h;
    clock->setTickSource(&ticks);
    clock->start();
}

TestApp::~TestApp() { exitAllStates(); }

uint8_t TestApp::unicodeToChar(uint32_t unicode) { return unicode < 0x100 ? uint8_t(unicode) : 0; }
