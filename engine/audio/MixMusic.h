#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Music.h"
#include "engine/render/DeferableResource.h"

// SDL_mixer's Mix_Music is a typedef of this struct.
struct _Mix_Music;
struct SDL_RWops;

// A music file (Ogg Vorbis or WAV) streamed by SDL_mixer. The file is read whole
// through the content streams, so it may sit in an archive, and the mixer
// decodes it from memory on its own thread. A file that cannot be read or decoded
// leaves a silent music.
class MixMusic final : public Music, public DeferableResource {
public:
    explicit MixMusic(const std::string& path);
    ~MixMusic() override;
    MixMusic(const MixMusic&) = delete;
    MixMusic& operator=(const MixMusic&) = delete;

    void load() override;
    void play(int loops) override;
    void stop() override;
    bool isPlaying() const override;

    bool isLoaded() const { return loaded; }

private:
    void release();

    // The mixer streams from these bytes for as long as the music exists.
    std::vector<uint8_t> bytes;
    SDL_RWops* stream = nullptr;
    _Mix_Music* music = nullptr;
    bool loaded = false;

    // The music last started; the mixer itself cannot say which one plays.
    static MixMusic* current;
};
