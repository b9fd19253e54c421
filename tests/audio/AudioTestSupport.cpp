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

constexpr int kRate = 44100;
constexpr int kBytesPerFrame = 4;

synth::Samples tone(double hz, int ms, double amplitude) {
    synth::Samples samples(size_t(kRate) * size_t(ms) / 1000);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(amplitude * std::sin(2.0 * synth::kPi * hz * double(i) / kRate));
    return samples;
}

}  // namespace

std::string toneWav(double hz, int ms, double amplitude, int channels) {
    const synth::Samples mono = tone(hz, ms, amplitude);
    std::vector<int16_t> pcm;
    for (float sample : mono)
        for (int c = 0; c < channels; ++c) pcm.push_back(int16_t(std::lround(sample * 32767.0f)));
    const std::vector<uint8_t> bytes = synth::encodeWav16(pcm, channels, kRate);
    return std::string(bytes.begin(), bytes.end());
}

bool writeToneOgg(const std::string& path, double hz, int ms, double amplitude) {
    return synth::writeOggVorbis(path, tone(hz, ms, amplitude), 1, 0.4f);
}

ScriptedRandom::ScriptedRandom(std::vector<int> sequence) : values(std::move(sequence)) {
    RandomSource::replace(this);
}

ScriptedRandom::~ScriptedRandom() { RandomSource::replace(nullptr); }

int ScriptedRandom::next() {
    if (values.empty()) return 0;
    const int value = values[position % values.size()];
    ++position;
    return value;
}

MixerSession::MixerSession(const std::string& driver, const std::string& outputFile) : file(outputFile) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
        hadDriver = true;
        savedDriver = old;
    }
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    if (driver == "disk") {
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    }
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
    if (hadDriver)
        setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

void MixerSession::close() {
    if (!open) return;
    // Counting goes on until the driver has stopped, so every chunk written after
    // the first counted one is counted.
    Mix_CloseAudio();
    Mix_SetPostMix(nullptr, nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

void MixerSession::countFrames(void* session, uint8_t*, int length) {
    static_cast<MixerSession*>(session)->mixedFrames += length / kBytesPerFrame;
}

long MixerSession::atFrame(const std::function<void()>& change) {
    // The mixer runs its chunks under the audio lock, so nothing is mixed between
    // reading the count and the change.
    SDL_LockAudio();
    const long frame = mixedFrames;
    change();
    SDL_UnlockAudio();
    return frame;
}

bool MixerSession::waitUntil(long frame) {
    // Only the driver's own pace is waited for, with a bound in case it stalls.
    const Uint32 giveUp = SDL_GetTicks() + 5000;
    while (mixedFrames < frame) {
        if (SDL_GetTicks() > giveUp) return false;
        SDL_Delay(1);
    }
    return true;
}

std::vector<int16_t> MixerSession::finishRecording() {
    close();
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The driver writes silence on its own before the mixer is first called; every
    // later write is one counted chunk, so the lead-in is what the count leaves over.
    const long counted = mixedFrames * kBytesPerFrame;
    if (long(bytes.size()) < counted) return {};
    const size_t leadIn = bytes.size() - size_t(counted);
    std::vector<int16_t> pcm(size_t(counted) / 2);
    for (size_t i = 0; i < pcm.size(); ++i) {
        const uint8_t lo = uint8_t(bytes[leadIn + 2 * i]);
        const uint8_t hi = uint8_t(bytes[leadIn + 2 * i + 1]);
        pcm[i] = int16_t(uint16_t(lo | (hi << 8)));
    }
    return pcm;
}

int peakOf(const std::vector<int16_t>& pcm, long from, long to) {
    int peak = 0;
    for (long i = from * 2; i < to * 2 && i < long(pcm.size()); ++i) peak = std::max(peak, std::abs(int(pcm[size_t(i)])));
    return peak;
}

double rmsOf(const std::vector<int16_t>& pcm, long from, long to) {
    double sum = 0;
    long count = 0;
    for (long i = from * 2; i < to * 2 && i < long(pcm.size()); ++i, ++count) sum += double(pcm[size_t(i)]) * pcm[size_t(i)];
    return count ? std::sqrt(sum / double(count)) : 0.0;
}

double toneAmplitude(const std::vector<int16_t>& pcm, long from, long to, double hz) {
    const double w = 2.0 * synth::kPi * hz / kRate;
    const double coefficient = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    long n = 0;
    for (long frame = from; frame < to && frame * 2 < long(pcm.size()); ++frame, ++n) {
        const double s0 = double(pcm[size_t(frame * 2)]) + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    if (n == 0) return 0.0;
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return 2.0 * std::sqrt(std::max(power, 0.0)) / double(n);
}
