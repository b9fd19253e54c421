#include "engine/audio/MixDevice.h"

#include <SDL/SDL_mixer.h>

// Mix_QuerySpec returns zero while no audio device is open.
bool mixDeviceOpen() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}
