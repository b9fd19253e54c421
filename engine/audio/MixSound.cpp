/*
 * Loads a sample through RWFromZip and plays it on a free mixer channel. It remembers that channel
 * so that later fades, stops and playing queries touch it only while it still plays this sample.
 * load releases first, so reloading frees the old chunk.
 */
#include "engine/audio/MixSound.h"

#include <SDL/SDL_mixer.h>

#include <cstdio>

#include "engine/audio/MixDevice.h"
#include "engine/render/RWFromZip.h"

MixSound::MixSound(const std::string& path) {
    this->path = path;
    load();
}

MixSound::~MixSound() { release(); }

void MixSound::release() {
    // Freeing the sample also silences any channel still playing it.
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
    channel = -1;
}

void MixSound::load() {
    release();
    SDL_RWops* source = RWFromZip(path.c_str(), "rb");
    if (!source) {
        std::printf("Mix_LoadWAV: Couldn't open %s\n", path.c_str());
        return;
    }
    // The 1 hands the stream to the mixer, which closes it.
    chunk = Mix_LoadWAV_RW(source, 1);
    if (!chunk) std::printf("Mix_LoadWAV: %s\n", Mix_GetError());
}

void MixSound::play() { play(0); }

void MixSound::play(int loops) {
    // A silent sound has no channel: the mixer would only report an error.
    channel = chunk && mixDeviceOpen() ? Mix_PlayChannel(-1, chunk, loops) : -1;
}

void MixSound::fadeIn(int loops, int ms) {
    channel = chunk && mixDeviceOpen() ? Mix_FadeInChannel(-1, chunk, loops, ms) : -1;
}

void MixSound::fadeOut(int ms) {
    if (stillOwnsChannel()) Mix_FadeOutChannel(channel, ms);
}

void MixSound::stop() {
    if (stillOwnsChannel()) Mix_HaltChannel(channel);
}

bool MixSound::isPlaying() const { return stillOwnsChannel(); }

bool MixSound::stillOwnsChannel() const {
    return channel != -1 && chunk && mixDeviceOpen() && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}
