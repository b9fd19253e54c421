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

constexpr long kSecond = 44100;
// A full-scale sine at half amplitude, as every test tone is written.
constexpr double kToneAmplitude = 0.5 * 32767;

// What the mixer really outputs, recorded by SDL's disk driver.
class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mixer.isOpen()) << Mix_GetError(); }

    std::string wav(const std::string& name, double hz, int ms, int channels = 1) {
        EXPECT_TRUE(ZipWriter::writeFile(dir.at(name), toneWav(hz, ms, 0.5, channels)));
        return dir.at(name);
    }
    std::string ogg(const std::string& name, double hz, int ms) {
        EXPECT_TRUE(writeToneOgg(dir.at(name), hz, ms, 0.5));
        return dir.at(name);
    }
    void runUntil(long frame) { ASSERT_TRUE(mixer.waitUntil(frame)) << "the disk driver stalled"; }

    TempDir dir{"cv-heard"};
    MixerSession mixer{"disk", dir.at("output.raw")};
};

// Within tolerance of the expected amplitude; Vorbis is lossy.
void expectAmplitude(double measured, double expected, const char* what) {
    EXPECT_NEAR(measured, expected, 0.12 * kToneAmplitude + 1) << what;
}

TEST_F(AudioOutputTest, LoopingMusicSoundsPastItsLengthUntilStopped) {
    MixMusic music(ogg("theme.ogg", 440, 250));
    ASSERT_TRUE(music.isLoaded());
    const long start = mixer.atFrame([&] { music.play(-1); });
    runUntil(start + kSecond);
    const long stop = mixer.atFrame([&] { music.stop(); });
    runUntil(stop + 8192);
    const std::vector<int16_t> out = mixer.finishRecording();
    ASSERT_GE(long(out.size()), (stop + 8192) * 2);

    EXPECT_EQ(peakOf(out, 0, start), 0) << "sound before the music started";
    // A quarter-second piece, heard in every window of the second it played.
    for (long from = start + 1024; from + 4096 <= stop; from += 4096)
        expectAmplitude(toneAmplitude(out, from, from + 4096, 440), kToneAmplitude, "music window");
    EXPECT_EQ(peakOf(out, stop, long(out.size()) / 2), 0) << "sound after the music stopped";
}

TEST_F(AudioOutputTest, EffectSoundsForItsLengthOverTheMusic) {
    MixMusic music(wav("theme.wav", 440, 300, 2));
    MixSound effect(wav("click.wav", 1760, 100));
    ASSERT_TRUE(music.isLoaded() && effect.isLoaded());
    const long musicStart = mixer.atFrame([&] { music.play(-1); });
    runUntil(musicStart + 8192);
    const long effectStart = mixer.atFrame([&] { effect.play(); });
    const long effectEnd = effectStart + kSecond / 10;
    runUntil(effectEnd + 8192);
    const std::vector<int16_t> out = mixer.finishRecording();

    expectAmplitude(toneAmplitude(out, musicStart + 1024, effectStart, 1760), 0, "effect before it played");
    expectAmplitude(toneAmplitude(out, effectStart, effectEnd, 1760), kToneAmplitude, "effect");
    expectAmplitude(toneAmplitude(out, effectStart, effectEnd, 440), kToneAmplitude, "music under the effect");
    expectAmplitude(toneAmplitude(out, effectEnd, effectEnd + 8192, 1760), 0, "effect after its end");
    expectAmplitude(toneAmplitude(out, effectEnd, effectEnd + 8192, 440), kToneAmplitude, "music after the effect");
}

TEST_F(AudioOutputTest, VolumesScaleMusicAndEffects) {
    SDLSoundSystem volumes;
    MixMusic music(ogg("theme.ogg", 440, 300));
    MixSound effect(wav("bell.wav", 1320, 100));
    ASSERT_TRUE(music.isLoaded() && effect.isLoaded());

    const int steps[] = {128, 64, 0, 128};
    std::vector<long> starts;
    for (int volume : steps) {
        starts.push_back(mixer.atFrame([&] {
            volumes.setMusicVolume(volume);
            volumes.setChannelVolume(-1, volume);
            if (starts.empty()) {
                music.play(-1);
                effect.play(-1);
            }
        }));
        runUntil(starts.back() + 8192);
    }
    const std::vector<int16_t> out = mixer.finishRecording();

    for (size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(steps[i]);
        // The decoder may lag one chunk behind a volume change; skip it.
        const long from = starts[i] + 2048;
        const long to = starts[i] + 8192;
        const double share = steps[i] / 128.0;
        expectAmplitude(toneAmplitude(out, from, to, 440), share * kToneAmplitude, "music");
        expectAmplitude(toneAmplitude(out, from, to, 1320), share * kToneAmplitude, "effect");
        if (steps[i] == 0) {
            EXPECT_EQ(peakOf(out, from, to), 0);
        }
    }
}

TEST_F(AudioOutputTest, SecondMusicReplacesTheFirstAtOnce) {
    MixMusic first(ogg("first.ogg", 440, 300));
    MixMusic second(wav("second.wav", 1320, 300, 2));
    ASSERT_TRUE(first.isLoaded() && second.isLoaded());
    const long firstStart = mixer.atFrame([&] { first.play(-1); });
    runUntil(firstStart + 8192);
    const long secondStart = mixer.atFrame([&] { second.play(-1); });
    runUntil(secondStart + 8192);
    const std::vector<int16_t> out = mixer.finishRecording();

    expectAmplitude(toneAmplitude(out, firstStart + 1024, secondStart, 440), kToneAmplitude, "first music");
    // Not a frame of the two together.
    expectAmplitude(toneAmplitude(out, secondStart, secondStart + 1024, 440), 0, "first music after the second began");
    expectAmplitude(toneAmplitude(out, secondStart, secondStart + 8192, 1320), kToneAmplitude, "second music");
}

TEST_F(AudioOutputTest, StoppingAnEndedSoundLeavesItsChannelsNewSoundPlaying) {
    Mix_AllocateChannels(1);
    MixSound blip(wav("blip.wav", 660, 50));
    MixSound hum(wav("hum.wav", 1320, 100));
    ASSERT_TRUE(blip.isLoaded() && hum.isLoaded());
    const long blipStart = mixer.atFrame([&] { blip.play(); });
    runUntil(blipStart + 4096);
    // The blip has ended; the hum takes the only channel, and a late stop of the
    // blip must not cut it off.
    const long humStart = mixer.atFrame([&] {
        ASSERT_FALSE(blip.isPlaying());
        hum.play(-1);
        blip.stop();
    });
    runUntil(humStart + 8192);
    const long humStop = mixer.atFrame([&] { hum.stop(); });
    runUntil(humStop + 4096);
    const std::vector<int16_t> out = mixer.finishRecording();

    expectAmplitude(toneAmplitude(out, blipStart, blipStart + kSecond / 20, 660), kToneAmplitude, "blip");
    expectAmplitude(toneAmplitude(out, humStart, humStop, 1320), kToneAmplitude, "hum after the blip's stop");
    EXPECT_EQ(peakOf(out, humStop, humStop + 4096), 0) << "hum after its own stop";
}

}  // namespace
