#pragma once

struct SDL_Cursor;
class SDLGameApp;

// Switches between the system pointer and the game's software cursor. The
// system pointer in use at the first switch is remembered and given back; while
// the software cursor shows, the system one is replaced by a blank cursor.
class SDLCursorChoice final {
public:
    SDLCursorChoice() = default;
    ~SDLCursorChoice();
    SDLCursorChoice(const SDLCursorChoice&) = delete;
    SDLCursorChoice& operator=(const SDLCursorChoice&) = delete;

    // Software: the first configured cursor; when it cannot be shown the system
    // pointer stays. Returns whether the software cursor is now in use.
    bool apply(SDLGameApp& app, bool hardware);

private:
    void showSystemCursor();

    SDL_Cursor* systemCursor = nullptr;
    SDL_Cursor* blankCursor = nullptr;
};
