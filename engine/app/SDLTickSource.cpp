/*
 * Reads milliseconds from SDL_GetTicks; one shared instance serves every caller.
 */
#include "engine/app/SDLTickSource.h"

#include <SDL/SDL.h>

uint32_t SDLTickSource::ticks() { return SDL_GetTicks(); }

SDLTickSource& SDLTickSource::shared() {
    static SDLTickSource source;
    return source;
}
