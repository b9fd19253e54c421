#include "engine/audio/SDLSoundSystem.h"

#include <SDL/SDL_mixer.h>

#include <algorithm>

#include "engine/audio/MixDevice.h"

namespace {

// The mixer takes a negative volume as a question and changes nothing, so a
// negative setting would leave the sound at its old level instead of silent.
int mixerVolume(int volume) { return std::clamp(volume, 0, MIX_MAX_VOLUME); }

}  // namespace

void SDLSoundSystem::setMusicVolume(int volume) { Mix_VolumeMusic(mixerVolume(volume)); }

void SDLSoundSystem::setChannelVolume(int channel, int volume) {
    if (mixDeviceOpen()) Mix_Volume(channel, mixerVolume(volume));
}
