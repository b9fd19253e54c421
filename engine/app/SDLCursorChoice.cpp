#include "engine/app/SDLCursorChoice.h"

#include <SDL/SDL.h>

#include "engine/app/Config.h"
#include "engine/app/SDLGameApp.h"

namespace {

// SDL 1.2 refuses cursors whose width is not a multiple of 8, so the blank
// cursor is 8 x 1 rather than 1 x 1.
constexpr int kBlankWidth = 8;
constexpr int kBlankHeight = 1;

}  // namespace

SDLCursorChoice::~SDLCursorChoice() {
    // A blank cursor still in use is freed by SDL when video shuts down.
    if (blankCursor && SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCursor() != blankCursor) SDL_FreeCursor(blankCursor);
}

bool SDLCursorChoice::apply(SDLGameApp& app, bool hardware) {
    if (!systemCursor) systemCursor = SDL_GetCursor();
    if (hardware) {
        app.setCursorImage(nullptr);
        showSystemCursor();
        return false;
    }
    if (!systemCursor || !Config::instance().setCursor(0)) {
        showSystemCursor();
        return false;
    }
    if (!blankCursor) {
        Uint8 zeros[kBlankWidth / 8 * kBlankHeight] = {};
        blankCursor = SDL_CreateCursor(zeros, zeros, kBlankWidth, kBlankHeight, 0, 0);
    }
    if (blankCursor) SDL_SetCursor(blankCursor);
    return true;
}

void SDLCursorChoice::showSystemCursor() {
    if (systemCursor) SDL_SetCursor(systemCursor);
    if (blankCursor) {
        SDL_FreeCursor(blankCursor);
        blankCursor = nullptr;
    }
}
