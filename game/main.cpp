#include <cstdio>

#include <SDL/SDL.h>

#include "engine/app/Platform.h"
#include "game/CorvaneAndVoskApp.h"

#ifndef CV_INSTALLED_DATA
#define CV_INSTALLED_DATA "../share/corvane-and-vosk"
#endif

int main(int, char**) {
    // Content paths are relative: run from the folder that holds content/, which
    // for an installed copy is under share/ beside its bin/.
    Platform::enterContentRoot(CV_INSTALLED_DATA);
    CorvaneAndVoskApp app;
    app.init();
    if (!app.hasWindow()) {
        std::printf("Unable to open the window: %s\n", SDL_GetError());
        return 1;
    }
    app.run();
    return 0;
}
