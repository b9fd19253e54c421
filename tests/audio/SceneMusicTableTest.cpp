/*
 * Checks that SceneMusicTable reads a SceneMusic file into per-scene lists of music files, and
 * that it returns one of a scene's files joined to the root's path attribute. The tests write XML
 * into a TempDir and call load(). In one test the XML is packed by ZipWriter into a scrambled
 * archive that is read in place of a folder. The tests then query filesForScene() or
 * musicForScene(). Random picks are pinned with ScriptedRandom, and a failed load() must return
 * false and keep the table an earlier successful load built.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/SceneMusicTable.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

using Scenes = std::map<int, std::vector<std::string>>;

TEST(SceneMusicTable, ReadsCommaSeparatedScenesAndTheirFiles) {
    // why is streamed by SCOPED_TRACE so a failure names its case; xml is the whole file; expected
    // maps each scene number to its files in order.
    const struct {
        const char* why;
        const char* xml;
        Scenes expected;
    } cases[] = {
        {"one scene entry serves every number of its index",
         R"(<SceneMusic path="music/"><Scene index="1,4"><Music file="a.ogg"/><Music file="b.ogg"/></Scene></SceneMusic>)",
         {{1, {"a.ogg", "b.ogg"}}, {4, {"a.ogg", "b.ogg"}}}},
        {"entries for the same scene add up in file order",
         R"(<SceneMusic><Scene index="2"><Music file="a.ogg"/></Scene><Scene index="3,2"><Music file="b.ogg"/></Scene>
            </SceneMusic>)",
         {{2, {"a.ogg", "b.ogg"}}, {3, {"b.ogg"}}}},
        {"numbers read as the C conversion does, out-of-range ones clamped",
         R"(<SceneMusic><Scene index=" 7,x,-3,99999999999999999999,-99999999999999999999,5th"><Music file="m.ogg"/>
            </Scene></SceneMusic>)",
         {{7, {"m.ogg"}}, {0, {"m.ogg"}}, {-3, {"m.ogg"}}, {INT_MAX, {"m.ogg"}}, {INT_MIN, {"m.ogg"}}, {5, {"m.ogg"}}}},
        {"scenes without index and music without a file name are skipped",
         R"(<SceneMusic><Scene><Music file="lost.ogg"/></Scene><Scene index="6"><Music/><Music file=""/><Song file="s.ogg"/>
            <Music file="kept.ogg"/></Scene><Scene index="8"/><Other index="9"><Music file="o.ogg"/></Other></SceneMusic>)",
         {{6, {"kept.ogg"}}}},
    };
    // In the third case the index list reads as 7, 0 for "x", -3, INT_MAX and INT_MIN for the two
    // twenty-digit values, and 5 for "5th", and each of these scenes gets m.ogg.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh folder per case, so a file written for one case is never read by the next.
        TempDir dir("cv-music");
        ASSERT_TRUE(ZipWriter::writeFile(dir.at("music.xml"), std::string(c.xml)));
        // A new table per case keeps entries from earlier cases out of the comparison.
        SceneMusicTable table;
        ASSERT_TRUE(table.load(dir.at("music.xml")));
        // The whole vector is compared, so order and repeats count; the scene number is streamed
        // to name the failing entry.
        for (const auto& [scene, files] : c.expected) EXPECT_EQ(table.filesForScene(scene), files) << scene;
        // In the last case scene 8 has no music and 9 sits under an unknown element; checking 8 to
        // 11 in each case shows neither gains an entry, nor do numbers no case names.
        for (int scene : {8, 9, 10, 11})
            if (!c.expected.count(scene)) {
                EXPECT_TRUE(table.filesForScene(scene).empty()) << scene;
            }
    }
}

// The archive content/config/scene.zip is read when content/config/scene/music.xml is asked for,
// and each returned path is the path attribute followed by the file name.
TEST(SceneMusicTable, MusicForSceneIsTheFolderAndOneOfTheFiles) {
    TempDir dir("cv-music");
    ZipWriter zip;
    zip.add("music.xml",
            R"(<SceneMusic path="content/music/"><Scene index="1,4"><Music file="a.ogg"/><Music file="b.ogg"/></Scene>
               </SceneMusic>)",
            true);
    // The config folder may be an archive like any other.
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("content/config/scene.zip"), ZipWriter::scramble(zip.bytes(), 0x21)));
    SceneMusicTable table;
    ASSERT_TRUE(table.load(dir.at("content/config/scene/music.xml")));

    // While random lives, picks come from the numbers 1, 2, 7; the expected files fit the number
    // modulo the scene's two files: 1 gives b.ogg, 2 gives a.ogg, 7 gives b.ogg.
    ScriptedRandom random({1, 2, 7});
    EXPECT_EQ(table.musicForScene(1), "content/music/b.ogg");
    EXPECT_EQ(table.musicForScene(4), "content/music/a.ogg");
    // Scene 2 has no files, so the result is the empty string rather than a path holding only the
    // folder.
    EXPECT_EQ(table.musicForScene(2), "");
    EXPECT_EQ(table.musicForScene(4), "content/music/b.ogg");
}

// A good file is loaded first; each bad load after it must fail and leave scene 1 mapped to
// m/a.ogg.
TEST(SceneMusicTable, UnreadableFileLeavesTheTableAsItWas) {
    TempDir dir("cv-music");
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("good.xml"),
                                     std::string(R"(<SceneMusic path="m/"><Scene index="1"><Music file="a.ogg"/></Scene></SceneMusic>)")));
    SceneMusicTable table;
    ASSERT_TRUE(table.load(dir.at("good.xml")));
    const struct {
        const char* why;
        const char* content;
    } cases[] = {{"missing", nullptr}, {"empty", ""}, {"truncated", "<SceneMusic path=\"x/\"><Scene index=\"1\">"},
                 {"another root", R"(<Music path="x/"><Scene index="1"><Music file="b.ogg"/></Scene></Music>)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case gets its own file name built from why, so the "missing" case names a path that
        // is never written.
        const std::string path = dir.at(std::string("bad-") + c.why + ".xml");
        if (c.content) {
            ASSERT_TRUE(ZipWriter::writeFile(path, std::string(c.content)));
        }
        EXPECT_FALSE(table.load(path));
        // Neither the bad files' folder "x/" nor b.ogg may show up, so nothing from a partly read
        // file is kept.
        EXPECT_EQ(table.musicForScene(1), "m/a.ogg");
    }
}

}  // namespace
