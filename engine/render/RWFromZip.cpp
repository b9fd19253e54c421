#include "engine/render/RWFromZip.h"

#include <SDL/SDL.h>

SDL_RWops* RWFromZip(const char* path, const char* mode) { return SDL_RWFromFile(path, mode); }
