#pragma once

// Mixer volumes, 0..128. Channel -1 addresses every channel.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    virtual void setMusicVolume(int volume) = 0;
    virtual void setChannelVolume(int channel, int volume) = 0;
};
