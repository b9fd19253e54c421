#pragma once

#include <string>

#include "engine/core/Sound.h"
#include "engine/render/DeferableResource.h"

struct Mix_Chunk;

// A sound effect decoded whole by SDL_mixer, read through the content streams so
// it may sit in an archive. A file that cannot be read or decoded (or no audio
// device) leaves a silent sound that accepts every call.
class MixSound final : public Sound, public DeferableResource {
public:
    explicit MixSound(const std::string& path);
    ~MixSound() override;
    MixSound(const MixSound&) = delete;
    MixSound& operator=(const MixSound&) = delete;

    void load() override;
    void play() override;
    void play(int loops) override;
    void fadeIn(int loops, int ms) override;
    void fadeOut(int ms) override;
    void stop() override;
    bool isPlaying() const override;

    bool isLoaded() const { return chunk != nullptr; }
    // The channel this sound last started on, -1 when it never started.
    int getChannel() const { return channel; }

private:
    void release();
    // The remembered channel may have finished and been handed to another sound;
    // only while it still plays this sample is it ours to fade or stop.
    bool stillOwnsChannel() const;

    Mix_Chunk* chunk = nullptr;
    int channel = -1;
};
