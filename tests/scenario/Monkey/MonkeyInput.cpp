/*
 * Builds raw SDL mouse and key events and pushes each onto SDL's event queue, for the game to read
 * as a player's input.
 */
#include "tests/scenario/Monkey/MonkeyInput.h"

namespace MonkeyInput {

void move(int x, int y, bool leftHeld) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = leftHeld ? SDL_BUTTON(SDL_BUTTON_LEFT) : 0;
    // Coordinates are cut to 16 bits, the width of these SDL event fields.
    e.motion.x = Uint16(x);
    e.motion.y = Uint16(y);
    SDL_PushEvent(&e);
}

void button(int x, int y, uint8_t sdlButton, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = sdlButton;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = Uint16(x);
    e.button.y = Uint16(y);
    SDL_PushEvent(&e);
}

void key(SDLKey sym, SDLMod modifiers, uint16_t unicode) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = modifiers;
    e.key.keysym.unicode = unicode;
    SDL_PushEvent(&e);
    // The release reuses the press with its character cleared, so one call types the character
    // once.
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.keysym.unicode = 0;
    SDL_PushEvent(&e);
}

}  // namespace MonkeyInput
