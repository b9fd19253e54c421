#pragma once

#include <SDL/SDL.h>

#include <cstdint>

// Raw SDL events for the random run, beyond what GameScenario sends: motion with
// a button held, any button (wheel notches and thumb buttons included) on its
// own, and keys with modifiers and any character.
namespace MonkeyInput {

void move(int x, int y, bool leftHeld);
void button(int x, int y, uint8_t sdlButton, bool down);
// A key pressed and let go; `unicode` is the character it types (0 for none).
void key(SDLKey sym, SDLMod modifiers, uint16_t unicode);

}  // namespace MonkeyInput
