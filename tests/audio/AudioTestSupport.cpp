#include "tests/audio/AudioTestSupport.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tools/contentgen/audio/Dsp.h"
#include "tools/contentgen/audio/OggVorbisWriter.h"
#include "tools/contentgen/audio/WavFile.h"

namespace {

synth::Samples tone(double hz, int ms, int channels) {
    synth::Samples samples;
    for (long i = 0; i < long(synth::kSampleRate) * ms / 1000; ++i)
        samples.insert(samples.end(), size_t(channels), float(0.5 * std::sin(2 * synth::kPi * hz * double(i) / synth::kSampleRate)));
    return samples;
}

}  // namespace

std::string toneWav(double hz, int ms, int channels) {
    const std::vector<uint8_t> bytes = synth::encodeWav16(synth::toPcm16(tone(hz, ms, channels)), channels, synth::kSampleRate);
    return std::string(bytes.begin(), bytes.end());
}

bool writeToneOgg(const std::string& path, double hz, int ms) { return synth::writeOggVorbis(path, tone(hz, ms, 1), 1, 0.4f); }

MixerSession::MixerSession(const std::string& driver, const std::string& outputFile) : file(outputFile) {
    // The suite runs with the dummy driver; each session chooses its own.
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(16);
    Mix_SetPostMix(&MixerSession::countFrames, this);
    open = true;
}

MixerSession::~MixerSession() {
    close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void MixerSession::close() {
    if (!open) return;
    // Counting goes on until the driver has stopped: every chunk written after
    // the first counted one is counted.
    Mix_CloseAudio();
    Mix_SetPostMix(nullptr, nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

void MixerSession::countFrames(void* session, uint8_t*, int length) { static_cast<MixerSession*>(session)->mixedFrames += length / 4; }

long MixerSession::atFrame(const std::function<void()>& change) {
    // Chunks are mixed under the audio lock, so none falls between the count and the change.
    SDL_LockAudio();
    const long frame = mixedFrames;
    change();
    SDL_UnlockAudio();
    return frame;
}

bool MixerSession::waitUntil(long frame) {
    // Only the driver's own pace is waited for, with a bound in case it stalls.
    const Uint32 giveUp = SDL_GetTicks() + 5000;
    while (mixedFrames < frame && SDL_GetTicks() < giveUp) SDL_Delay(1);
    return mixedFrames >= frame;
}

std::vector<int16_t> MixerSession::finishRecording() {
    close();
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The driver writes silence of its own before the mixer is first counted.
    const size_t counted = size_t(mixedFrames) * 4;
    if (bytes.size() < counted) return {};
    std::vector<int16_t> pcm(counted / 2);
    for (size_t i = 0, at = bytes.size() - counted; i < pcm.size(); ++i, at += 2)
        pcm[i] = int16_t(uint16_t(uint8_t(bytes[at]) | (uint8_t(bytes[at + 1]) << 8)));
    return pcm;
}

int peakOf(const std::vector<int16_t>& pcm, long from, long to) {
    int peak = 0;
    for (long i = from * 2; i < to * 2 && i < long(pcm.size()); ++i) peak = std::max(peak, std::abs(int(pcm[size_t(i)])));
    return peak;
}

double toneAmplitude(const std::vector<int16_t>& pcm, long from, long to, double hz) {
    const double coefficient = 2 * std::cos(2 * synth::kPi * hz / synth::kSampleRate);
    double s1 = 0, s2 = 0;
    long n = 0;
    for (long frame = from; frame < to && frame * 2 < long(pcm.size()); ++frame, ++n) {
        const double s0 = pcm[size_t(frame * 2)] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return n ? 2 * std::sqrt(std::max(s1 * s1 + s2 * s2 - coefficient * s1 * s2, 0.0)) / double(n) : 0.0;
}
