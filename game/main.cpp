#include <SDL/SDL.h>

#include <string>

#include "engine/app/Config.h"
#include "engine/app/DiagnosticLogs.h"
#include "engine/app/Platform.h"
#include "engine/core/Warnings.h"
#include "game/CorvaneAndVoskApp.h"

#ifndef CV_INSTALLED_DATA
#define CV_INSTALLED_DATA "../share/corvane-and-vosk"
#endif

int main(int, char**) {
    // The logs live in the save folder, which the configuration names.
    DiagnosticLogs::hold();
    Platform::catchTerminationSignals();
    // Content paths are relative: run from the folder that holds content/, which
    // for an installed copy is under share/ beside its bin/.
    Platform::enterContentRoot(CV_INSTALLED_DATA);
    CorvaneAndVoskApp app;
    DiagnosticLogs::moveTo(Config::instance().storeFolder());
    app.init();
    if (!app.hasWindow()) {
        Warnings::write(std::string("Unable to open the window: ") + SDL_GetError());
        return 1;
    }
    app.run();
    return 0;
}
