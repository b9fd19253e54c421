#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/RandomSource.h"

// A 16-bit 44.1 kHz WAV file, or an Ogg/Vorbis file made with the content
// generator's encoder, holding a sine tone of half full scale.
std::string toneWav(double hz, int ms, int channels = 1);
bool writeToneOgg(const std::string& path, double hz, int ms);

// The shared random source answers these numbers, in turn, while this exists.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values) : values(std::move(values)) { replace(this); }
    ~ScriptedRandom() override { replace(nullptr); }
    int next() override { return values.empty() ? 0 : values[position++ % values.size()]; }

private:
    std::vector<int> values;
    size_t position = 0;
};

// SDL audio and the mixer opened as the game opens them, on a chosen driver.
// With "disk" the mixer's output lands in `outputFile`, and a count of mixed
// frames ties what the test did to where it shows in that output.
class MixerSession final {
public:
    explicit MixerSession(const std::string& driver, const std::string& outputFile = std::string());
    ~MixerSession();
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    bool isOpen() const { return open; }
    // Runs `change` between two mixer chunks and answers the frames mixed before
    // it: output from that frame on reflects the change.
    long atFrame(const std::function<void()>& change);
    // Lets the driver run until `frame` frames are mixed; false when it stalls.
    bool waitUntil(long frame);
    // Closes the device and answers the recorded stereo samples, frame 0 being
    // the first one atFrame counts.
    std::vector<int16_t> finishRecording();

private:
    static void countFrames(void* session, uint8_t* stream, int length);
    void close();

    bool open = false;
    std::string file;
    std::atomic<long> mixedFrames{0};
};

// Largest sample, and amplitude of one frequency in the left channel (Goertzel),
// between two frames of recorded output.
int peakOf(const std::vector<int16_t>& pcm, long from, long to);
double toneAmplitude(const std::vector<int16_t>& pcm, long from, long to, double hz);
