/*
 * Exercises MixSound, MixMusic and SDLSoundSystem on the dummy driver. It covers loading from
 * plain files and from a scrambled archive, and refusing cut, oversized or foreign data. It checks
 * that stop and fade keep to a sound's own playback when its channel is reused, that only one
 * music plays at a time, that volumes are clamped, and that objects outliving the device stay
 * quiet. Each fixture test gets a fresh session and temporary folder.
 */
#include <gtest/gtest.h>

#include <SDL/SDL_mixer.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/audio/MixMusic.h"
#include "engine/audio/MixSound.h"
#include "engine/audio/SDLSoundSystem.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

// Sounds and music on SDL's dummy driver: the mixer runs, nothing is heard.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mixer.isOpen()) << Mix_GetError(); }
    std::string write(const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(ZipWriter::writeFile(dir.at(name), bytes));
        return dir.at(name);
    }

    MixerSession mixer{"dummy"};
    TempDir dir{"cv-mixer"};
};

TEST_F(MixerTest, PlainAndArchivedFilesLoadAndBadOnesStaySilent) {
    const std::string wav = toneWav(660, 100);
    ASSERT_TRUE(writeToneOgg(dir.at("good.ogg"), 440, 200));
    std::ifstream in(dir.at("good.ogg"), std::ios::binary);
    const std::string ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ZipWriter zip;
    zip.add("zipped.wav", wav, true);
    zip.add("zipped.ogg", ogg);
    // Entries are reached as content/audio/<name>, the archive's stem standing in the path as a
    // folder.
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("content/audio.zip"), ZipWriter::scramble(zip.bytes(), 0x3C, 0x07)));
    const struct {
        std::string file, bytes;  // no bytes: the file is there already or missing
        bool loads;
    } cases[] = {
        {"plain.wav", wav, true}, {"stereo.wav", toneWav(660, 100, 2), true}, {"good.ogg", "", true},
        {"content/audio/zipped.wav", "", true}, {"content/audio/zipped.ogg", "", true},
        {"missing.wav", "", false}, {"content/audio/missing.ogg", "", false}, {"empty", " ", false},
        {"text", "not a sound at all", false}, {"cut.wav", wav.substr(0, 30), false}, {"cut.ogg", ogg.substr(0, 60), false},
        {"huge.wav", wav.substr(0, 40) + "\xff\xff\xff\x7f" + wav.substr(44), false},
        {"midi", std::string("MThd\0\0\0\6\0\1\0\1\0\x60", 14), false},  // a format the game never ships
    };
    // "empty" is written as a single space because empty bytes would mean nothing is written.
    // huge.wav puts 0x7fffffff in bytes 40 to 43, where a 44-byte WAV header holds the data
    // length. The midi string needs its explicit length of 14 because of the NULs inside it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        if (!c.bytes.empty()) write(c.file, c.bytes);
        // .ogg files and the MIDI header go through MixMusic only, plain.wav goes through both
        // loaders, and the rest go through MixSound only.
        const bool isMusic = c.file.find(".ogg") != std::string::npos || c.file == "midi";
        if (isMusic || c.file == "plain.wav") {
            MixMusic music(dir.at(c.file));
            EXPECT_EQ(music.isLoaded(), c.loads);
            music.play(-1);
            // A file that failed to load must not report playing, and the stop, fade and fadeIn
            // calls that follow must have no effect on it.
            EXPECT_EQ(music.isPlaying(), c.loads);
            music.stop();
        }
        if (isMusic) continue;
        MixSound sound(dir.at(c.file));
        EXPECT_EQ(sound.isLoaded(), c.loads);
        sound.play(-1);
        EXPECT_EQ(sound.isPlaying(), c.loads);
        sound.fadeOut(50);
        sound.stop();
        sound.fadeIn(0, 20);
    }
}

TEST_F(MixerTest, StopAndFadeLeaveAloneSoundsThatAreNotTheirs) {
    // With a single channel both sounds must use channel 0, so the channel reuse below is certain.
    Mix_AllocateChannels(1);
    MixSound first(write("first.wav", toneWav(440, 200)));
    MixSound second(write("second.wav", toneWav(880, 200)));

    // Never played: nothing to stop, whatever else plays.
    second.play(-1);
    ASSERT_EQ(second.getChannel(), 0);
    first.stop();
    first.fadeOut(10);
    // A sound that was never played has no channel.
    EXPECT_EQ(first.getChannel(), -1);
    EXPECT_TRUE(second.isPlaying());
    second.stop();

    // The first ends and the second takes its channel: the first's stop and fade
    // must not touch the second, nor may the first claim to play.
    first.play(-1);
    // Halting from outside leaves first still holding channel 0 as its own.
    Mix_HaltChannel(0);
    second.play(-1);
    ASSERT_EQ(first.getChannel(), second.getChannel());
    first.stop();
    first.fadeOut(10);
    // first's remembered channel is busy with second, yet first must not report playing.
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    // first.fadeOut must not have started a fade on the channel second now uses.
    EXPECT_EQ(Mix_FadingChannel(0), MIX_NO_FADING);
}

TEST_F(MixerTest, SecondMusicHaltsTheFirstAndStopsOnlyItself) {
    ASSERT_TRUE(writeToneOgg(dir.at("a.ogg"), 440, 300));
    MixMusic first(dir.at("a.ogg"));
    auto second = std::make_unique<MixMusic>(write("b.wav", toneWav(880, 300, 2)));
    first.play(-1);
    EXPECT_TRUE(first.isPlaying());
    second->play(-1);
    // The mixer has a single music stream, so starting the second halts the first.
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second->isPlaying());
    first.stop();
    EXPECT_TRUE(second->isPlaying());
    // Letting go of the playing music silences it and forgets it.
    second.reset();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(MixerTest, VolumesOutsideTheMixerScaleAreClamped) {
    SDLSoundSystem sound;
    const struct {
        int set, expected;
    } cases[] = {{128, 128}, {64, 64}, {0, 0}, {500, 128}, {-5, 0}};
    for (const auto& c : cases) {
        // Each case first sets 100, so a setter that ignored its argument would leave 100 instead
        // of the expected value.
        sound.setMusicVolume(100);
        sound.setChannelVolume(-1, 100);
        sound.setMusicVolume(c.set);
        sound.setChannelVolume(-1, c.set);
        // A volume of -1 queries without changing it; reading channel 3 shows that setting channel
        // -1 reached every channel.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.expected) << c.set;
        EXPECT_EQ(Mix_Volume(3, -1), c.expected) << c.set;
    }
}

// The sound-effect catalogue is process-wide and may outlive the mixer.
TEST(MixerShutdown, SoundsMusicAndVolumesOutlivingTheDeviceStayQuiet) {
    TempDir dir("cv-mixer");
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("a.wav"), toneWav(440, 100)));
    // Held outside the session's scope so they outlive the device that closes at its end.
    std::unique_ptr<MixSound> sound;
    std::unique_ptr<MixMusic> music;
    {
        MixerSession mixer("dummy");
        sound = std::make_unique<MixSound>(dir.at("a.wav"));
        music = std::make_unique<MixMusic>(dir.at("a.wav"));
        ASSERT_TRUE(sound->isLoaded() && music->isLoaded());
        sound->play(-1);
        music->play(-1);
    }
    // From here on there is no device: plays, fades, volume changes and finally destruction must
    // all pass quietly.
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(music->isPlaying());
    sound->stop();
    sound->fadeOut(10);
    sound->play();
    sound->fadeIn(0, 10);
    music->play(0);
    SDLSoundSystem volumes;
    volumes.setChannelVolume(-1, 64);
    volumes.setMusicVolume(64);
    sound.reset();
    music.reset();
}

}  // namespace
