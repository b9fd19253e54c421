/*
 * Checks, against the samples SDL's disk driver records, that looping music keeps sounding until
 * it is stopped and that music and effects mix at the volumes set. Each change goes through the
 * session's atFrame, which answers the mixed-frame count at that moment. The test then waits for
 * the driver to mix further frames and reads the recording back. Tone strength is measured per
 * frequency in frame windows, so overlapping tones of different pitch can be told apart.
 */
#include <gtest/gtest.h>

#include <SDL/SDL_mixer.h>

#include <string>
#include <vector>

#include "engine/audio/MixMusic.h"
#include "engine/audio/MixSound.h"
#include "engine/audio/SDLSoundSystem.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

// Frames per second of output, matching the 44100 Hz rate the session opens the mixer at.
constexpr long kSecond = 44100;
constexpr double kFull = 0.5 * 32767;  // every test tone is at half full scale

// What the mixer really outputs, recorded by SDL's disk driver.
class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mixer.isOpen()) << Mix_GetError(); }
    std::string wav(const std::string& name, double hz, int ms, int channels = 1) {
        EXPECT_TRUE(ZipWriter::writeFile(dir.at(name), toneWav(hz, ms, channels)));
        return dir.at(name);
    }
    std::string ogg(const std::string& name, double hz, int ms) {
        EXPECT_TRUE(writeToneOgg(dir.at(name), hz, ms));
        return dir.at(name);
    }
    void runUntil(long frame) { ASSERT_TRUE(mixer.waitUntil(frame)) << "the disk driver stalled"; }
    // Vorbis is lossy, so amplitudes are compared loosely.
    void expectTone(long from, long to, double hz, double amplitude, const char* what) {
        // With kFull about 16384, the allowed error is about 1967, roughly 12% of a full tone.
        EXPECT_NEAR(toneAmplitude(out, from, to, hz), amplitude, 0.12 * kFull + 1) << what;
    }

    // The folder is declared before the session because the session's output file lives in it;
    // members are built in declaration order and destroyed in reverse, so the device closes before
    // the folder goes.
    TempDir dir{"cv-heard"};
    MixerSession mixer{"disk", dir.at("output.raw")};
    std::vector<int16_t> out;
};

TEST_F(AudioOutputTest, LoopingMusicSoundsPastItsLengthUntilStopped) {
    MixMusic music(ogg("theme.ogg", 440, 250));
    const long start = mixer.atFrame([&] { music.play(-1); });
    runUntil(start + kSecond);
    const long stop = mixer.atFrame([&] { music.stop(); });
    runUntil(stop + 8192);
    out = mixer.finishRecording();

    EXPECT_EQ(peakOf(out, 0, start), 0) << "sound before the music started";
    // A quarter-second piece, heard in every window of the second it played.
    for (long from = start + 1024; from + 4096 <= stop; from += 4096) expectTone(from, from + 4096, 440, kFull, "music");
    EXPECT_EQ(peakOf(out, stop, stop + 8192), 0) << "sound after the music stopped";
}

TEST_F(AudioOutputTest, EffectsAndMusicSoundTogetherAtTheirVolumes) {
    SDLSoundSystem volumes;
    MixMusic music(ogg("theme.ogg", 440, 300));
    MixSound bell(wav("bell.wav", 1320, 100));
    MixSound click(wav("click.wav", 1760, 100));
    const int steps[] = {128, 64, 0, 128};
    std::vector<long> starts;
    for (int volume : steps) {
        starts.push_back(mixer.atFrame([&] {
            volumes.setMusicVolume(volume);
            volumes.setChannelVolume(-1, volume);
            // starts grows only after the lambda returns, so it is empty only on the first step,
            // which is also the only step that starts the music and the looping bell.
            if (!starts.empty()) return;
            music.play(-1);
            bell.play(-1);
        }));
        runUntil(starts.back() + 8192);
    }
    const long clickStart = mixer.atFrame([&] { click.play(); });
    runUntil(clickStart + kSecond / 5);
    out = mixer.finishRecording();

    for (size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(steps[i]);
        // The decoder may run a chunk ahead of a volume change; skip that one.
        const long from = starts[i] + 2048, to = starts[i] + 8192;
        // At volume 64 the expected amplitude is 64 / 128 * kFull, about 8192; at 0 it is zero.
        expectTone(from, to, 440, steps[i] / 128.0 * kFull, "music");
        expectTone(from, to, 1320, steps[i] / 128.0 * kFull, "looping effect");
        expectTone(from, to, 1760, 0, "effect not yet played");
        if (steps[i] == 0) {
            // At volume 0 the output must be exactly silent, not merely weak.
            EXPECT_EQ(peakOf(out, from, to), 0);
        }
    }
    // kSecond / 10 is 4410 frames, the click's 100 ms; the music is still at volume 128 from the
    // last step.
    const long clickEnd = clickStart + kSecond / 10;
    expectTone(clickStart, clickEnd, 1760, kFull, "effect");
    expectTone(clickEnd, clickEnd + 4096, 1760, 0, "effect after its end");
    expectTone(clickEnd, clickEnd + 4096, 440, kFull, "music after the effect");
}

}  // namespace
