#include "tests/support/TestApp.h"

#include "engine/app/GameClock.h"

TestApp::TestApp(int w, int h) {
    width = w;
    height = h;
    clock->setTickSource(&ticks);
    clock->start();
}

TestApp::~TestApp() { exitAllStates(); }

char TestApp::unicodeToChar(uint32_t unicode) { return (unicode & 0xFF00) ? 0 : char(unicode & 0xFF); }
