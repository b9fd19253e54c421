/*
 * Tests how the sound-effect catalogue and the scene-music table read their XML, which names and
 * scenes get which files, and how a random play picks among them. Plays reach a Sound that only
 * logs them, so the container's choice of file can be checked without an audio device. Catalogues
 * are written into temporary folders. ScriptedRandom fixes the random choices, answering its
 * scripted numbers to RandomSource::choose while it lives.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/SceneMusicTable.h"
#include "engine/audio/SfxContainer.h"
#include "engine/core/Sound.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

using Files = std::map<std::string, std::vector<std::string>>;

// Logs its plays, so choices can be checked without a device.
class LoggingSound final : public Sound {
public:
    // log is held by reference, so the vector must outlive every LoggingSound made with it.
    LoggingSound(std::string path, std::vector<std::string>& log) : path(std::move(path)), log(log) {}
    void play() override { log.push_back(path); }
    void play(int loops) override { log.push_back(path + " loops " + std::to_string(loops)); }
    void fadeIn(int, int) override {}
    void fadeOut(int) override {}
    void stop() override {}
    bool isPlaying() const override { return false; }

    const std::string path;
    std::vector<std::string>& log;
};

// One catalogue case; an empty file list means the name or scene must have no ids or files at all.
struct Catalogue {
    const char* why;
    const char* xml;  // null: no file at all
    bool loads;
    Files expected;   // name (or scene number) to file paths in order
};

TEST(SfxContainer, RegistersFilesAsNameAndCountAndSkipsWhatIsIncomplete) {
    const Catalogue cases[] = {
        {"a random sound registers every child",
         R"(<SFX defaultPath="sfx/"><RandomSound name="STEP"><Sound path="a"/><Sound path="b"/><Sound path="c"/></RandomSound></SFX>)",
         true, {{"STEP", {"sfx/a", "sfx/b", "sfx/c"}}}},
        {"without a default folder paths stay as written; one name's sounds form one group",
         R"(<SFX><Sound name="DOOR" path="d/1"/><Sound name="BELL" path="b"/><RandomSound name="DOOR"><Sound path="d/2"/>
            </RandomSound></SFX>)",
         true, {{"DOOR", {"d/1", "d/2"}}, {"BELL", {"b"}}}},
        {"missing or empty names and paths, and unknown elements, are skipped",
         R"(<SFX defaultPath="s/"><Sound name="NO_PATH"/><Sound name="EMPTY" path=""/><Sound path="x"/><Sound name="" path="y"/>
            <Music name="M" path="m"/><RandomSound><Sound path="z"/></RandomSound><RandomSound name="R"><Sound/><Sound path=""/>
            <Other path="o"/><Sound path="r"/></RandomSound><RandomSound name="NONE"/></SFX>)",
         true, {{"R", {"s/r"}}, {"NO_PATH", {}}, {"EMPTY", {}}, {"M", {}}, {"NONE", {}}, {"", {}}}},
        {"missing file", nullptr, false, {{"A", {}}}},
        {"malformed", R"(<SFX><Sound name="A" path="a">)", false, {{"A", {}}}},
        {"another root", R"(<Sounds><Sound name="A" path="a"/></Sounds>)", false, {{"A", {}}}},
    };
    for (const Catalogue& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh folder per case, so the missing-file case cannot find an sfx.xml left over from
        // an earlier case.
        TempDir dir("cv-sfx");
        if (c.xml) {
            ASSERT_TRUE(ZipWriter::writeFile(dir.at("sfx.xml"), std::string(c.xml)));
        }
        std::vector<std::string> log;
        SfxContainer sfx([&](const std::string& path) -> Sound* { return new LoggingSound(path, log); });
        EXPECT_EQ(sfx.load(dir.at("sfx.xml")), c.loads);
        for (const auto& [name, files] : c.expected) {
            std::vector<std::string> ids, paths;
            // Ids are expected as name_0, name_1, and so on, in file order; for example, DOOR's
            // loose Sound and its RandomSound child become DOOR_0 and DOOR_1.
            for (size_t k = 0; k < files.size(); ++k) ids.push_back(name + "_" + std::to_string(k));
            for (const std::string& id : sfx.idsOf(name)) {
                auto* sound = dynamic_cast<LoggingSound*>(sfx.getSound(id));
                // An id with no sound behind it shows as "<not registered>", so the path
                // comparison fails readably.
                paths.push_back(sound ? sound->path : "<not registered>");
            }
            EXPECT_EQ(sfx.idsOf(name), ids) << name;
            EXPECT_EQ(paths, files) << name;
        }
    }
}

TEST(SfxContainer, EachPlayPicksOneOfTheNamesSoundsAtRandom) {
    TempDir dir("cv-sfx");
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("sfx.xml"), std::string(R"(<SFX><RandomSound name="STEP"><Sound path="a"/>
        <Sound path="b"/><Sound path="c"/></RandomSound><Sound name="ONE" path="one"/></SFX>)")));
    std::vector<std::string> log;
    SfxContainer sfx([&](const std::string& path) -> Sound* { return new LoggingSound(path, log); });
    ASSERT_TRUE(sfx.load(dir.at("sfx.xml")));
    {
        // With three sounds, 0, 1 and 2 pick a, b and c, 5 % 3 = 2 picks c again, and 3 % 3 = 0
        // picks a.
        ScriptedRandom random({0, 1, 2, 5, 3});
        for (int i = 0; i < 5; ++i) sfx.play("STEP");
        // A looping play reaches the sound as play(-1), and an unknown name logs nothing.
        sfx.play("ONE", true);
        sfx.play("NEVER_REGISTERED");
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "c", "a", "one loops -1"}));
}

TEST(SceneMusicTable, ReadsCommaSeparatedScenesAndTheirFiles) {
    // filesForScene gives bare file names without the path attribute. " 7" skips its leading
    // space, "x" reads as 0, "5th" stops at the letter, and the two 20-digit numbers clamp to
    // INT_MAX and INT_MIN. A Scene with no index is not filed under 0, unlike "x".
    const Catalogue cases[] = {
        {"one entry serves every number of its index, entries for a scene add up",
         R"(<SceneMusic path="m/"><Scene index="1,4"><Music file="a"/><Music file="b"/></Scene><Scene index="4"><Music file="c"/>
            </Scene></SceneMusic>)",
         true, {{"1", {"a", "b"}}, {"4", {"a", "b", "c"}}, {"2", {}}}},
        {"numbers read as the C conversion does, out-of-range ones clamped",
         R"(<SceneMusic><Scene index=" 7,x,-3,99999999999999999999,-99999999999999999999,5th"><Music file="m"/></Scene>
            </SceneMusic>)",
         true, {{"7", {"m"}}, {"0", {"m"}}, {"-3", {"m"}}, {std::to_string(INT_MAX), {"m"}}, {std::to_string(INT_MIN), {"m"}}, {"5", {"m"}}}},
        {"scenes without index and music without a file name are skipped",
         R"(<SceneMusic><Scene><Music file="lost"/></Scene><Scene index="6"><Music/><Music file=""/><Song file="s"/>
            <Music file="kept"/></Scene><Scene index="8"/><Other index="9"><Music file="o"/></Other></SceneMusic>)",
         true, {{"6", {"kept"}}, {"0", {}}, {"8", {}}, {"9", {}}}},
    };
    for (const Catalogue& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir dir("cv-music");
        ASSERT_TRUE(ZipWriter::writeFile(dir.at("music.xml"), std::string(c.xml)));
        SceneMusicTable table;
        ASSERT_TRUE(table.load(dir.at("music.xml")));
        // stoi turns the keys back into scene numbers, including the INT_MAX and INT_MIN strings.
        for (const auto& [scene, files] : c.expected) EXPECT_EQ(table.filesForScene(std::stoi(scene)), files) << scene;
    }
}

TEST(SceneMusicTable, PicksOneFileInTheFolderAndKeepsItsTableOnBadFiles) {
    TempDir dir("cv-music");
    ZipWriter zip;
    zip.add("music.xml", R"(<SceneMusic path="content/music/"><Scene index="1,4"><Music file="a.ogg"/><Music file="b.ogg"/>
        </Scene></SceneMusic>)", true);
    // The config folder may be an archive like any other.
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("content/config/scene.zip"), ZipWriter::scramble(zip.bytes(), 0x21)));
    SceneMusicTable table;
    // The folder scene exists only as scene.zip beside it, so load has to find music.xml inside
    // the scrambled archive.
    ASSERT_TRUE(table.load(dir.at("content/config/scene/music.xml")));
    // With two files per scene, 1 picks b.ogg and 2 % 2 = 0 picks a.ogg; musicForScene puts the
    // table's path in front.
    ScriptedRandom random({1, 2, 7});
    EXPECT_EQ(table.musicForScene(1), "content/music/b.ogg");
    EXPECT_EQ(table.musicForScene(4), "content/music/a.ogg");
    // A scene with no files answers an empty string.
    EXPECT_EQ(table.musicForScene(2), "");

    // Empty, cut-off and wrong-root files must each fail to load, and leave the path and files
    // read from the archive unchanged.
    for (const char* bad : {"", "<SceneMusic path=\"x/\"><Scene index=\"1\">", "<Music path=\"x/\"/>"}) {
        ASSERT_TRUE(ZipWriter::writeFile(dir.at("bad.xml"), std::string(bad)));
        EXPECT_FALSE(table.load(dir.at("bad.xml"))) << bad;
        EXPECT_EQ(table.getPath(), "content/music/") << bad;
        EXPECT_EQ(table.filesForScene(4), (std::vector<std::string>{"a.ogg", "b.ogg"})) << bad;
    }
}

// choose(n) maps the source's answer into 0 to n-1, so 5 among 3 gives 2 and -1 among 3 wraps to 2
// rather than -1. An n of 0 or less gives 0.
TEST(RandomSource, ChoiceStaysInRangeWhateverTheSourceAnswers) {
    const struct {
        int value, n, expected;
    } cases[] = {{5, 3, 2}, {0, 1, 0}, {7, 0, 0}, {7, -4, 0}, {-1, 3, 2}, {-7, 7, 0}};
    for (const auto& c : cases) {
        ScriptedRandom random({c.value});
        EXPECT_EQ(RandomSource::choose(c.n), c.expected) << c.value << " among " << c.n;
    }
}

}  // namespace
