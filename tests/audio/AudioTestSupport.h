#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/RandomSource.h"

// A 16-bit 44.1 kHz WAV file holding a sine tone that fills the whole file.
std::string toneWav(double hz, int ms, double amplitude, int channels = 1);
// The same tone as an Ogg/Vorbis file, written with the content generator's encoder.
bool writeToneOgg(const std::string& path, double hz, int ms, double amplitude);

// Answers a fixed sequence of numbers, over and over, instead of random ones;
// installed as the shared source for its lifetime.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values);
    ~ScriptedRandom() override;
    int next() override;

private:
    std::vector<int> values;
    size_t position = 0;
};

// SDL audio opened with the mixer as the game opens it (44100 Hz, signed 16-bit
// stereo, 1024-frame chunks, 16 channels), on a chosen SDL audio driver. With
// the disk driver everything the mixer outputs lands in a file, and a count of
// mixed frames ties what the test did to where it shows in that file.
class MixerSession final {
public:
    // "dummy", or "disk" recording into `outputFile`.
    explicit MixerSession(const std::string& driver, const std::string& outputFile = std::string());
    ~MixerSession();
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    bool isOpen() const { return open; }

    // Runs `change` between two mixer chunks and answers the number of frames
    // mixed before it: output from that frame on reflects the change.
    long atFrame(const std::function<void()>& change);
    // Lets the driver run until `frame` frames are mixed; false when it stalls.
    bool waitUntil(long frame);

    // Closes the device and answers its recorded output, frame 0 being the first
    // frame counted by atFrame (disk driver only).
    std::vector<int16_t> finishRecording();

private:
    static void countFrames(void* session, uint8_t* stream, int length);
    void close();

    bool open = false;
    std::string file;
    std::atomic<long> mixedFrames{0};
    std::string savedDriver;
    bool hadDriver = false;
};

// Measures of interleaved stereo output between two frames (end excluded).
int peakOf(const std::vector<int16_t>& pcm, long from, long to);
double rmsOf(const std::vector<int16_t>& pcm, long from, long to);
// Amplitude of one frequency in the left channel (Goertzel), in sample units.
double toneAmplitude(const std::vector<int16_t>& pcm, long from, long to, double hz);
