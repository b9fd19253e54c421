/*
 * Checks that SfxContainer turns an SFX catalogue into numbered sound ids grouped by name, and
 * that a play picks one member of a group at random. The fixture builds each container with a
 * factory that makes RecordingSound objects. Each id therefore maps to a sound that remembers its
 * path, and each play appends a line to the fixture's log. Ids are the group name, an underscore
 * and the member's position, and idsOf(name) returns them in that order. Catalogues are plain
 * files or a scrambled archive read in place of a folder, and ScriptedRandom pins which member a
 * play picks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SfxContainer.h"
#include "engine/core/Sound.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

// Records what is asked of it, so plays can be checked without a device.
class RecordingSound final : public Sound {
public:
    // path is copied into the object; log is held by reference, so the vector must outlive the
    // sound, which is why it is a fixture member.
    RecordingSound(std::string path, std::vector<std::string>& log) : path(std::move(path)), log(log) {}
    // Plays append "play <path>"; the overload with a loop count adds " loops <n>", which is how a
    // looping play shows in the expected log.
    void play() override { log.push_back("play " + path); }
    void play(int loops) override { log.push_back("play " + path + " loops " + std::to_string(loops)); }
    // Fades, stop and state are not under test and do nothing.
    void fadeIn(int, int) override {}
    void fadeOut(int) override {}
    void stop() override {}
    bool isPlaying() const override { return false; }

    // Public so pathOf can read back which file an id was built from.
    const std::string path;

private:
    std::vector<std::string>& log;
};

class SfxContainerTest : public ::testing::Test {
protected:
    // The factory captures this so every sound the container makes logs into the same fixture
    // vector.
    SfxContainer makeContainer() {
        return SfxContainer([this](const std::string& path) -> Sound* { return new RecordingSound(path, log); });
    }
    // Each call writes the same path, so each case replaces the previous case's catalogue.
    std::string writeSfx(const std::string& xml) {
        const std::string path = dir.at("content/config/sfx.xml");
        // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
        // void; a failed write then shows up as a failed load in the caller.
        EXPECT_TRUE(ZipWriter::writeFile(path, xml));
        return path;
    }
    static std::string pathOf(const SfxContainer& sfx, const std::string& id) {
        const auto* sound = dynamic_cast<const RecordingSound*>(sfx.getSound(id));
        return sound ? sound->path : "<none>";
    }

    TempDir dir{"cv-sfx"};
    std::vector<std::string> log;
};

// Each case lists, per name, the paths expected under NAME_0, NAME_1 and so on; defaultPath is put
// in front of each path when present.
TEST_F(SfxContainerTest, RegistersEachFileAsNameAndCountWithTheDefaultFolder) {
    using Files = std::map<std::string, std::vector<std::string>>;
    const struct {
        const char* why;
        const char* xml;
        Files expected;
    } cases[] = {
        {"a random sound registers every child in order",
         R"(<SFX defaultPath="sfx/"><RandomSound name="SFX_STEP"><Sound path="a.wav"/><Sound path="b.wav"/>
            <Sound path="c.wav"/></RandomSound></SFX>)",
         {{"SFX_STEP", {"sfx/a.wav", "sfx/b.wav", "sfx/c.wav"}}}},
        {"no default folder leaves the paths as written",
         R"(<SFX><Sound name="SFX_CLICK" path="content/sfx/click.wav"/></SFX>)",
         {{"SFX_CLICK", {"content/sfx/click.wav"}}}},
        {"sounds sharing a name form one group",
         R"(<SFX defaultPath="s/"><Sound name="SFX_DOOR" path="1.wav"/><Sound name="SFX_BELL" path="b.wav"/>
            <Sound name="SFX_DOOR" path="2.wav"/></SFX>)",
         {{"SFX_DOOR", {"s/1.wav", "s/2.wav"}}, {"SFX_BELL", {"s/b.wav"}}}},
        {"a random sound adds to a group a plain sound began",
         R"(<SFX><Sound name="SFX_X" path="1.wav"/><RandomSound name="SFX_X"><Sound path="2.wav"/></RandomSound></SFX>)",
         {{"SFX_X", {"1.wav", "2.wav"}}}},
        {"missing or empty names and paths, and unknown elements, are skipped",
         R"(<SFX defaultPath="s/"><Sound name="SFX_NO_PATH"/><Sound name="SFX_EMPTY" path=""/><Sound path="x.wav"/>
            <Sound name="" path="y.wav"/><Music name="SFX_M" path="m.ogg"/><RandomSound><Sound path="z.wav"/></RandomSound>
            <RandomSound name="SFX_R"><Sound/><Sound path=""/><Other path="o.wav"/><Sound path="r.wav"/></RandomSound>
            <RandomSound name="SFX_NONE"/></SFX>)",
         {{"SFX_R", {"s/r.wav"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SfxContainer sfx = makeContainer();
        ASSERT_TRUE(sfx.load(writeSfx(c.xml)));
        EXPECT_TRUE(sfx.isLoaded());
        // For SFX_STEP in the first case the ids are SFX_STEP_0 to SFX_STEP_2 with sfx/a.wav,
        // sfx/b.wav and sfx/c.wav; in the fourth, SFX_X_0 is the plain Sound's 1.wav and SFX_X_1
        // the RandomSound's 2.wav, so both forms number within one group.
        for (const auto& [name, files] : c.expected) {
            std::vector<std::string> ids;
            for (size_t k = 0; k < files.size(); ++k) {
                ids.push_back(name + "_" + std::to_string(k));
                EXPECT_EQ(pathOf(sfx, ids.back()), files[k]);
            }
            // idsOf must list exactly the ids built above, in order, so a skipped element may
            // leave neither a gap nor an extra id.
            EXPECT_EQ(sfx.idsOf(name), ids);
        }
        // Names that only the skipped elements of the last case carry, plus the empty name; they
        // are checked after each case.
        for (const char* skipped : {"SFX_NO_PATH", "SFX_EMPTY", "SFX_M", "SFX_NONE", ""})
            EXPECT_TRUE(sfx.idsOf(skipped).empty()) << skipped;
    }
}

// Whatever fails (no file, no text, broken XML or a root other than SFX), load and isLoaded report
// false and a play of the would-be id logs nothing.
TEST_F(SfxContainerTest, UnreadableCatalogueRegistersNothing) {
    const struct {
        const char* why;
        const char* content;  // null: no file at all
    } cases[] = {
        {"missing file", nullptr},
        {"empty file", ""},
        {"malformed", "<SFX><Sound name=\"A\" path=\"a.wav\">"},
        {"another root", "<Sounds><Sound name=\"A\" path=\"a.wav\"/></Sounds>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SfxContainer sfx = makeContainer();
        // The missing case points into a folder that is never created instead of writing a file.
        const std::string path = c.content ? writeSfx(c.content) : dir.at("nowhere/sfx.xml");
        EXPECT_FALSE(sfx.load(path));
        EXPECT_FALSE(sfx.isLoaded());
        EXPECT_TRUE(sfx.idsOf("A").empty());
        // Playing an id that was never registered must be a quiet no-op.
        sfx.play("A");
        EXPECT_TRUE(log.empty());
    }
}

// The catalogue comes from content/config.zip when content/config/sfx.xml is asked for, and the
// defaultPath read inside the archive still prefixes click.wav.
TEST_F(SfxContainerTest, ReadsTheCatalogueFromAnArchivedFolder) {
    ZipWriter zip;
    zip.add("sfx.xml", R"(<SFX defaultPath="content/sfx/"><Sound name="SFX_CLICK" path="click.wav"/></SFX>)", true);
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("content/config.zip"), ZipWriter::scramble(zip.bytes(), 0x5A, 0x13)));
    SfxContainer sfx = makeContainer();
    ASSERT_TRUE(sfx.load(dir.at("content/config/sfx.xml")));
    EXPECT_EQ(pathOf(sfx, "SFX_CLICK_0"), "content/sfx/click.wav");
}

TEST_F(SfxContainerTest, EachPlayPicksOneOfTheNamesSoundsAtRandom) {
    SfxContainer sfx = makeContainer();
    ASSERT_TRUE(sfx.load(writeSfx(R"(<SFX><RandomSound name="SFX_STEP"><Sound path="a"/><Sound path="b"/>
        <Sound path="c"/></RandomSound><Sound name="SFX_ONE" path="one"/></SFX>)")));
    {
        // Choices are the source's number modulo the group size.
        ScriptedRandom random({0, 1, 2, 5, 3});
        // The five plays take 0, 1, 2, 5, 3; modulo the three sounds these pick positions 0, 1, 2,
        // 2 and 0, logged as a, b, c, c, a.
        for (int i = 0; i < 5; ++i) sfx.play("SFX_STEP");
        // Passing true plays SFX_ONE with a loop count of -1, as the last log line shows.
        sfx.play("SFX_ONE", true);
        // An unregistered name adds nothing to the log.
        sfx.play("SFX_NEVER_REGISTERED");
    }
    EXPECT_EQ(log, (std::vector<std::string>{"play a", "play b", "play c", "play c", "play a", "play one loops -1"}));

    // With the real generator, repeated plays reach every alternative.
    log.clear();
    // A fixed seed makes the sixty picks repeatable, so the check that all three sounds appear
    // gives the same result on each run.
    RandomSource::seed(20261207);
    for (int i = 0; i < 60; ++i) sfx.play("SFX_STEP");
    for (const char* expected : {"play a", "play b", "play c"})
        EXPECT_NE(std::find(log.begin(), log.end(), expected), log.end()) << expected;
}

}  // namespace
