// The generated sound effects, music and their catalogues, checked as the game
// will meet them: through the catalogue files, the bytes on disk and SDL_mixer.
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tools/contentgen/scenes/SceneKit.h"

namespace {

// Reads the content folder from the CV_CONTENT environment variable; an unset or empty value falls
// back to "../content", taken relative to the working directory the tests run in.
std::string contentRoot() {
    const char* env = std::getenv("CV_CONTENT");
    return env && *env ? env : "../content";
}

// Catalogue paths start with "content/", relative to the folder holding it.
std::string gameFolder() {
    // Drops the last path part, so "../content" gives "..", and a bare "content" with no slash
    // gives "."; joining a catalogue path such as "content/sfx/x.wav" onto ".." lands back at
    // "../content/sfx/x.wav".
    std::string root = contentRoot();
    const size_t slash = root.find_last_of('/');
    return slash == std::string::npos ? "." : root.substr(0, slash);
}

// A file that cannot be opened yields an empty vector, which the callers' size checks then reject:
// fewer than 44 bytes for a WAV, fewer than 58 for an Ogg stream.
std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Assembles a little-endian value, the byte order of both RIFF and Ogg headers: bytes 24 08 00 00
// give 0x824 = 2084. The top byte is widened to unsigned before its shift by 24. The caller must
// keep at + 3 inside the buffer.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
// Callers that need a signed sample cast the result to int16_t, so 0xFFFF reads as -1.
uint16_t le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// A RandomSound yields one entry per child Sound, and all of those entries carry the RandomSound's
// name.
struct SfxEntry {
    std::string name;
    std::string path;  // as the game builds it: defaultPath + path
};

// Reads sfx.xml the way the game's catalogue does.
std::vector<SfxEntry> readSfxCatalogue(bool* ok) {
    std::vector<SfxEntry> entries;
    TiXmlDocument doc;
    *ok = doc.LoadFile((contentRoot() + "/config/sfx.xml").c_str());
    // A failed load leaves *ok false and skips the root lookup; a document that loads but has no
    // SFX element also ends with *ok false.
    const TiXmlElement* root = *ok ? doc.FirstChildElement("SFX") : nullptr;
    if (!root) {
        *ok = false;
        return entries;
    }
    // defaultPath is prepended as plain text, so it must carry its own trailing slash; without the
    // attribute the paths stand as written.
    const char* base = root->Attribute("defaultPath");
    const std::string prefix = base ? base : "";
    for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* name = e->Attribute("name");
        // Elements with no name are skipped, and so are Sound elements with no path and any
        // element that is neither Sound nor RandomSound.
        if (!name || !*name) continue;
        if (e->ValueStr() == "Sound") {
            const char* path = e->Attribute("path");
            if (path && *path) entries.push_back({name, prefix + path});
        } else if (e->ValueStr() == "RandomSound") {
            for (const TiXmlElement* s = e->FirstChildElement("Sound"); s; s = s->NextSiblingElement("Sound")) {
                const char* path = s->Attribute("path");
                if (path && *path) entries.push_back({name, prefix + path});
            }
        }
    }
    return entries;
}

class SoundContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Overwrite flag 0 keeps any SDL_AUDIODRIVER already set in the environment; otherwise the
        // dummy driver lets the mixer open with no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        audioOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        Mix_Init(MIX_INIT_OGG);
        // Mix_Init's result is not consulted. audioOpen ends true only when both the audio
        // subsystem and Mix_OpenAudio succeed, at 44100 Hz, 16-bit little-endian stereo, with a
        // 1024-sample buffer.
        audioOpen = audioOpen && Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) == 0;
    }
    static void TearDownTestSuite() {
        if (audioOpen) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Shared by every test in the suite. When it is false, the SDL_mixer load steps are skipped
    // and only the byte-level checks run.
    static bool audioOpen;
};

bool SoundContent::audioOpen = false;

// Every effect name the game plays through the catalogue.
const char* const kPlayedEffects[] = {
    "BUTTON_OVER", "BUTTON_PRESS", "CHECKBOX_CHECK", "CHECKBOX_UNCHECK", "TEXT_INPUT",
    "SCENE_START", "SCENE_ITEM_COLLECTED", "SCENE_HINT_COLLECTED", "SCENE_ITEM_MISSED", "SCENE_HINT_USED",
    "SCENE_END", "MG_MEMORY_FLIP", "MG_MEMORY_HIT", "MG_POTIONS_LIQUID", "MG_LETTER_PICK", "MG_LETTER_PLACE",
    "MG_FINGERPRINTS_SLIDE", "MG_DOLL_DRESS_SELECT", "MG_FOOTPRINTS_ROTATE", "MG_CHAINPIECES_PICK",
    "MG_CHAINPIECES_CONNECT", "MG_DEFLECTOR_ROTATE", "MG_DEFLECTOR_RAY", "MG_DIFFERENCES_FIND",
    "MG_MUSICBOX_ROTATE", "MG_MUSICBOX_WON", "MG_DOLLSTAGE_PLACE", "MG_FACECOMPARE_CONNECT", "MG_PATH_CONNECT",
    "MG_DOORLOCK_UNSCREW", "MG_DOORLOCK_WHEEL_ROTATE", "MG_DOORLOCK_WHEEL_ROTATE_LONG",
    "MG_DOORLOCK_SMALL_WHEEL_ROTATE", "MG_DOORLOCK_LATCH_CLICK",
};

TEST_F(SoundContent, CatalogueNamesEveryPlayedEffect) {
    bool ok = false;
    const std::vector<SfxEntry> entries = readSfxCatalogue(&ok);
    ASSERT_TRUE(ok) << "sfx.xml missing or without an SFX root";
    // Names go into a set, so an effect counts as present however many entries carry its name.
    std::set<std::string> names;
    for (const SfxEntry& e : entries) names.insert(e.name);
    for (const char* id : kPlayedEffects) EXPECT_TRUE(names.count(id)) << id << " would play nothing";
}

// Each file parsed chunk by chunk: sizes that disagree make some loaders refuse
// the file and others read past its end; a first or last sample far from zero
// clicks; a peak at full scale clips once the mixer adds other sounds.
TEST_F(SoundContent, EveryEffectIsConsistentQuietPcmThatTheMixerLoads) {
    bool ok = false;
    std::vector<SfxEntry> entries = readSfxCatalogue(&ok);
    ASSERT_TRUE(ok);
    // The main menu's hover sound is added by its full path rather than through defaultPath, so it
    // gets the same checks as the catalogue's own entries.
    entries.push_back({"SFX_MAIN_BTN_HOVER", "content/sfx/button_hover.wav"});
    for (const SfxEntry& e : entries) {
        SCOPED_TRACE(e.name + " " + e.path);
        const std::string path = gameFolder() + "/" + e.path;
        const std::vector<uint8_t> b = readBytes(path);
        // 44 bytes is the smallest canonical WAV: a 12-byte RIFF header, a 24-byte fmt chunk and
        // an 8-byte data chunk header.
        ASSERT_GE(b.size(), 44u) << "missing or truncated";
        ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        // The RIFF size leaves out the "RIFF" tag and the size field itself, so a 1,044-byte file
        // must state 1,036.
        EXPECT_EQ(le32(b, 4), b.size() - 8) << "RIFF size";
        ASSERT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
        size_t at = 12, dataAt = 0, dataSize = 0;
        int channels = 0, bits = 0;
        bool sawFmt = false;
        // Chunks are walked by tag and size from offset 12 instead of assuming fmt sits at 12 and
        // data at 36, so extra chunks are stepped over.
        while (at + 8 <= b.size()) {
            const std::string tag(b.begin() + at, b.begin() + at + 4);
            const uint32_t size = le32(b, at + 4);
            ASSERT_LE(at + 8 + size, b.size()) << "chunk " << tag << " runs past the end";
            if (tag == "fmt ") {
                ASSERT_GE(size, 16u);
                EXPECT_EQ(le16(b, at + 8), 1) << "not PCM";
                channels = le16(b, at + 10);
                const uint32_t rate = le32(b, at + 12);
                bits = le16(b, at + 22);
                EXPECT_TRUE(channels == 1 || channels == 2);
                EXPECT_EQ(rate, 44100u);
                EXPECT_EQ(bits, 16);
                // With 16-bit samples the block align is channels * 2, which is 4 for stereo. The
                // byte rate is then 44100 * 4 = 176,400 for stereo and 88,200 for mono.
                EXPECT_EQ(le16(b, at + 20), channels * 2) << "block align";
                EXPECT_EQ(le32(b, at + 16), rate * channels * 2) << "byte rate";
                sawFmt = true;
            } else if (tag == "data") {
                dataAt = at + 8;
                dataSize = size;
            }
            // A chunk of odd size is followed by one pad byte: a 17-byte chunk at offset 12 puts
            // the next chunk at 12 + 8 + 17 + 1 = 38.
            at += 8 + size + (size & 1);
        }
        ASSERT_TRUE(sawFmt);
        ASSERT_GT(dataSize, 0u);
        // The data must hold whole frames, which means a multiple of 4 bytes for stereo and 2 for
        // mono.
        ASSERT_EQ(dataSize % (channels * 2), 0u);
        int peak = 0;
        // Every sample of every channel is scanned. Read as unsigned and cast to int16_t, 0x8000
        // becomes -32768 and its magnitude 32768.
        for (size_t i = 0; i < dataSize; i += 2) peak = std::max(peak, std::abs(static_cast<int16_t>(le16(b, dataAt + i))));
        // In numbers, the peak must stay below 24,575.25 and rise above 655; the lower bound comes
        // from integer division of 32767 by 50.
        EXPECT_LT(peak, 32767 * 0.75) << "too close to full scale";
        EXPECT_GT(peak, 32767 / 50) << "practically silent";
        // This is the first channel's first sample and the last channel's last sample. Each must
        // stay under 64 of 32767, about 0.2% of full scale.
        const int first = std::abs(static_cast<int16_t>(le16(b, dataAt)));
        const int last = std::abs(static_cast<int16_t>(le16(b, dataAt + dataSize - 2)));
        EXPECT_LT(first, 64) << "starts on a step";
        EXPECT_LT(last, 64) << "stops on a step";

        if (audioOpen) {
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            EXPECT_NE(chunk, nullptr) << Mix_GetError();
            if (chunk) Mix_FreeChunk(chunk);
        }
    }
    // Reported once after the loop, so a device that did not open fails the test while the byte
    // checks still run for every file.
    EXPECT_TRUE(audioOpen) << "the dummy audio device did not open: " << Mix_GetError();
}

// Length and rate from the Ogg container alone: the last page's granule position
// is the stream's length in samples, the identification header holds the rate.
struct OggFacts {
    // Set only when a page header was found near the end. rate and channels may already be filled
    // while ok stays false.
    bool ok = false;
    uint32_t rate = 0;
    int channels = 0;
    uint64_t samples = 0;
};

// The 58-byte minimum is the 27-byte page header, a one-entry segment table and the 30-byte Vorbis
// identification header.
OggFacts oggFacts(const std::vector<uint8_t>& b) {
    OggFacts f;
    if (b.size() < 58 || std::string(b.begin(), b.begin() + 4) != "OggS") return f;
    // Byte 26 of the first page header is its segment count, and the first packet starts right
    // after the segment table, at 27 + segments.
    const size_t segments = b[26];
    const size_t packet = 27 + segments;
    // The identification packet starts with type 1 and "vorbis". After a 4-byte version come the
    // channel count at offset 11 and the rate at 12..15, which the +16 bound covers.
    if (packet + 16 > b.size() || b[packet] != 1 || std::string(b.begin() + packet + 1, b.begin() + packet + 7) != "vorbis")
        return f;
    f.channels = b[packet + 11];
    f.rate = le32(b, packet + 12);
    // Scans backwards for the last "OggS" capture pattern. Bytes 6..13 of that page header hold
    // the 64-bit granule position, read as two little-endian halves. For example, 2,646,000
    // samples at 44100 Hz make 60 seconds.
    for (size_t at = b.size() - 4; at > 0; --at)
        if (b[at] == 'O' && b[at + 1] == 'g' && b[at + 2] == 'g' && b[at + 3] == 'S' && at + 14 <= b.size()) {
            f.samples = le32(b, at + 6) | (static_cast<uint64_t>(le32(b, at + 10)) << 32);
            f.ok = true;
            break;
        }
    return f;
}

TEST_F(SoundContent, SceneMusicNamesLoopsThatExistAndLoad) {
    TiXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile((contentRoot() + "/config/scene/music.xml").c_str()));
    const TiXmlElement* root = doc.FirstChildElement("SceneMusic");
    ASSERT_NE(root, nullptr);
    const char* folder = root->Attribute("path");
    // The path attribute is joined textually onto each file name.
    const std::string prefix = folder ? folder : "";
    std::set<int> scenes;
    std::vector<std::string> files;
    for (const TiXmlElement* s = root->FirstChildElement("Scene"); s; s = s->NextSiblingElement("Scene")) {
        const char* index = s->Attribute("index");
        ASSERT_NE(index, nullptr);
        for (const TiXmlElement* m = s->FirstChildElement("Music"); m; m = m->NextSiblingElement("Music")) {
            const char* file = m->Attribute("file");
            ASSERT_NE(file, nullptr);
            // A scene number is recorded only when that scene holds a Music element, so a Scene
            // with none drops out of the set and fails the comparison. atoi turns a non-numeric
            // index into 0.
            scenes.insert(std::atoi(index));
            files.push_back(prefix + file);
        }
    }
    // Chapter one's five numbers and every painted scene, each with a piece.
    std::set<int> expected = {1, 2, 3, 4, 5};
    for (const scenes::ScenePlan* plan : scenes::paintedScenes()) expected.insert(plan->id);
    EXPECT_EQ(scenes, expected) << "every scene needs a piece, and no piece names a scene that does not exist";
    // The menu theme is loaded by path from the global catalogue.
    files.push_back("content/music/CV_MainTheme.ogg");
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string path = gameFolder() + "/" + file;
        const OggFacts facts = oggFacts(readBytes(path));
        ASSERT_TRUE(facts.ok) << "not an Ogg/Vorbis stream";
        EXPECT_EQ(facts.rate, 44100u);
        const double seconds = static_cast<double>(facts.samples) / facts.rate;
        EXPECT_GE(seconds, 45.0);
        EXPECT_LE(seconds, 90.0);
        if (audioOpen) {
            Mix_Music* music = Mix_LoadMUS(path.c_str());
            EXPECT_NE(music, nullptr) << Mix_GetError();
            if (music) Mix_FreeMusic(music);
        }
    }
}

}  // namespace
