#include "engine/audio/MixMusic.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cstdio>
#include <cstring>

#include "engine/render/ContentBytes.h"

namespace {

// Far above any piece the game ships; a larger file is damaged or hostile.
const size_t kMaxMusicBytes = 64u * 1024u * 1024u;

// Only the two formats the content uses; anything else stays silent rather than
// reaching decoders nothing here exercises.
bool detectType(const std::vector<uint8_t>& bytes, Mix_MusicType& type) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        type = MUS_OGG;
        return true;
    }
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
        std::memcmp(bytes.data() + 8, "WAVE", 4) == 0) {
        type = MUS_WAV;
        return true;
    }
    return false;
}

}  // namespace

MixMusic* MixMusic::current = nullptr;

MixMusic::MixMusic(const std::string& path) {
    this->path = path;
    load();
}

MixMusic::~MixMusic() { release(); }

void MixMusic::release() {
    if (current == this) current = nullptr;
    // Freeing a playing music halts it first, so the stream is unused afterwards.
    if (music) Mix_FreeMusic(music);
    if (stream) SDL_RWclose(stream);
    music = nullptr;
    stream = nullptr;
    bytes.clear();
    bytes.shrink_to_fit();
    loaded = false;
}

void MixMusic::load() {
    release();
    Mix_MusicType type = MUS_NONE;
    if (!readContentBytes(path, kMaxMusicBytes, bytes) || !detectType(bytes, type)) {
        std::printf("Mix_LoadMUS: Couldn't read %s\n", path.c_str());
        bytes.clear();
        return;
    }
    stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (stream) music = Mix_LoadMUSType_RW(stream, type, 0);
    if (!music) {
        std::printf("Mix_LoadMUS: %s\n", Mix_GetError());
        release();
        return;
    }
    loaded = true;
}

void MixMusic::play(int loops) {
    Mix_HaltMusic();
    current = this;
    if (music) Mix_PlayMusic(music, loops);
}

void MixMusic::stop() {
    if (current == this) Mix_HaltMusic();
}

bool MixMusic::isPlaying() const { return current == this && music && Mix_PlayingMusic(); }
