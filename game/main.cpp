#include <cstdio>

#include <SDL/SDL.h>

#include "engine/app/Platform.h"
#include "game/CorvaneAndVoskApp.h"

int main(int, char**) {
    // Content paths are relative: run from the folder that holds content/.
    Platform::enterContentRoot();
    CorvaneAndVoskApp app;
    app.init();
    if (!app.hasWindow()) {
        std::printf("Unable to open the window: %s\n", SDL_GetError());
        return 1;
    }
    app.run();
    return 0;
}
