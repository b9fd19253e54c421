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

    std::string writeFile(const std::string& relative, const std::string& bytes) {
        EXPECT_TRUE(ZipWriter::writeFile(dir.at(relative), bytes));
        return dir.at(relative);
    }
    std::string tone(const std::string& relative) { return writeFile(relative, toneWav(440, 200, 0.5)); }

    MixerSession mixer{"dummy"};
    TempDir dir{"cv-mixer"};
};

TEST_F(MixerTest, SoundsLoadFromPlainOrArchivedFilesAndBadOnesStaySilent) {
    const std::string wav = toneWav(660, 100, 0.5);
    ZipWriter zip;
    zip.add("click.wav", wav, true);
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("content/sfx.zip"), ZipWriter::scramble(zip.bytes(), 0x3C, 0x07)));
    writeFile("plain.wav", wav);
    writeFile("stereo.wav", toneWav(660, 100, 0.5, 2));
    writeFile("truncated.wav", wav.substr(0, 30));
    writeFile("huge-size.wav", wav.substr(0, 40) + "\xff\xff\xff\x7f" + wav.substr(44));
    writeFile("empty.wav", "");
    writeFile("text.wav", "not a sound at all");

    const struct {
        const char* file;
        bool loads;
    } cases[] = {
        {"plain.wav", true},      {"stereo.wav", true},     {"content/sfx/click.wav", true},
        {"missing.wav", false},   {"truncated.wav", false}, {"huge-size.wav", false},
        {"empty.wav", false},     {"text.wav", false},      {"content/sfx/other.wav", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        MixSound sound(dir.at(c.file));
        EXPECT_EQ(sound.isLoaded(), c.loads);
        sound.play(-1);
        EXPECT_EQ(sound.isPlaying(), c.loads);
        EXPECT_EQ(sound.getChannel() != -1, c.loads);
        sound.fadeOut(50);
        sound.stop();
        EXPECT_FALSE(sound.isPlaying());
        sound.fadeIn(0, 20);
        sound.play();
    }
    Mix_HaltChannel(-1);
}

TEST_F(MixerTest, StopAndFadeLeaveAloneSoundsThatAreNotTheirs) {
    Mix_AllocateChannels(1);
    MixSound first(tone("first.wav"));
    MixSound second(tone("second.wav"));
    ASSERT_TRUE(first.isLoaded() && second.isLoaded());

    // Never played: nothing to stop, whatever else plays.
    second.play(-1);
    ASSERT_EQ(second.getChannel(), 0);
    first.stop();
    first.fadeOut(10);
    EXPECT_EQ(first.getChannel(), -1);
    EXPECT_TRUE(second.isPlaying());
    second.stop();

    // The first ends and the second takes its channel: the first's stop and fade
    // must not silence the second, nor may the first claim to play.
    first.play(-1);
    ASSERT_EQ(first.getChannel(), 0);
    Mix_HaltChannel(0);
    second.play(-1);
    ASSERT_EQ(second.getChannel(), 0);
    first.stop();
    first.fadeOut(10);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    EXPECT_EQ(Mix_FadingChannel(0), MIX_NO_FADING);

    second.stop();
    EXPECT_FALSE(second.isPlaying());
    EXPECT_EQ(Mix_Playing(0), 0);
}

TEST_F(MixerTest, SecondMusicHaltsTheFirstAndStopsOnlyItself) {
    ASSERT_TRUE(writeToneOgg(dir.at("a.ogg"), 440, 300, 0.5));
    ZipWriter zip;
    zip.add("b.wav", toneWav(880, 300, 0.5, 2));
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("content/music.zip"), ZipWriter::scramble(zip.bytes(), 0x44)));

    MixMusic first(dir.at("a.ogg"));
    auto second = std::make_unique<MixMusic>(dir.at("content/music/b.wav"));
    ASSERT_TRUE(first.isLoaded() && second->isLoaded());

    first.play(-1);
    EXPECT_TRUE(first.isPlaying());
    second->play(-1);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second->isPlaying());
    first.stop();
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    // Letting go of the playing music silences it and forgets it.
    second.reset();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    first.play(0);
    EXPECT_TRUE(first.isPlaying());
    first.stop();
    EXPECT_FALSE(first.isPlaying());
}

TEST_F(MixerTest, BadMusicFilesStaySilent) {
    const std::string ogg = [&] {
        EXPECT_TRUE(writeToneOgg(dir.at("good.ogg"), 440, 300, 0.5));
        std::ifstream in(dir.at("good.ogg"), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    const struct {
        const char* why;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "no music in here"},
        {"a format the game never ships", std::string("MThd\0\0\0\6\0\1\0\1\0\x60", 14)},
        {"ogg cut short", ogg.substr(0, 60)},
        {"ogg header only", ogg.substr(0, 4)},
        {"wav cut short", toneWav(440, 100, 0.5).substr(0, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        MixMusic music(writeFile("bad.music", c.bytes));
        EXPECT_FALSE(music.isLoaded());
        music.play(-1);
        EXPECT_FALSE(music.isPlaying());
        music.stop();
    }
    MixMusic missing(dir.at("missing.ogg"));
    EXPECT_FALSE(missing.isLoaded());
}

TEST_F(MixerTest, VolumesOutsideTheMixerScaleAreClamped) {
    SDLSoundSystem sound;
    const struct {
        int set;
        int expected;
    } cases[] = {{128, 128}, {64, 64}, {0, 0}, {500, 128}, {-5, 0}};
    for (const auto& c : cases) {
        sound.setMusicVolume(100);
        sound.setChannelVolume(-1, 100);
        sound.setMusicVolume(c.set);
        sound.setChannelVolume(-1, c.set);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.expected) << c.set;
        EXPECT_EQ(Mix_Volume(3, -1), c.expected) << c.set;
    }
}

// The sound-effect catalogue is a process-wide object that may outlive the
// mixer; its sounds must still go away cleanly.
TEST(MixerShutdown, SoundsAndMusicOutlivingTheDeviceAreFreedSafely) {
    TempDir dir("cv-mixer");
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("a.wav"), toneWav(440, 100, 0.5)));
    std::unique_ptr<MixSound> sound;
    std::unique_ptr<MixMusic> music;
    {
        MixerSession mixer("dummy");
        ASSERT_TRUE(mixer.isOpen());
        sound = std::make_unique<MixSound>(dir.at("a.wav"));
        music = std::make_unique<MixMusic>(dir.at("a.wav"));
        ASSERT_TRUE(sound->isLoaded() && music->isLoaded());
        sound->play(-1);
        music->play(-1);
    }
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(music->isPlaying());
    sound->stop();
    sound->fadeOut(10);
    sound->play();
    sound->fadeIn(0, 10);
    music->stop();
    music->play(0);
    sound.reset();
    music.reset();
}

}  // namespace
