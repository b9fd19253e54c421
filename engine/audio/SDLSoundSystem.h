#pragma once

#include "engine/audio/SoundSystem.h"

// Volumes through SDL_mixer. Harmless without an open audio device.
class SDLSoundSystem final : public SoundSystem {
public:
    void setMusicVolume(int volume) override;
    void setChannelVolume(int channel, int volume) override;
};
