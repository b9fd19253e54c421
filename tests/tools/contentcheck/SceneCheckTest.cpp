// contentcheck on the hidden-object scenes of damaged copies of the generated
// tree: hidden, misplaced and missing items, unknown goal names and renderers.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/contentcheck/ContentCheck.h"

namespace fs = std::filesystem;

namespace {

const std::string kDocks = "content/images/scenes/01_Docks/Scene.xml";

std::string generatedContent() {
    const char* env = std::getenv("CV_CONTENT");
    return env && *env ? env : "../content";
}

bool copyTree(const TempDir& dir) {
    std::error_code error;
    fs::copy(generatedContent(), dir.at("content"), fs::copy_options::recursive, error);
    return !error;
}

// The item of that name in an item file, or null.
TiXmlElement* itemNamed(TiXmlDocument& doc, const std::string& name) {
    for (TiXmlElement* e = doc.RootElement() ? doc.RootElement()->FirstChildElement("Item") : nullptr; e;
         e = e->NextSiblingElement("Item"))
        if (e->Attribute("name") && name == e->Attribute("name")) return e;
    return nullptr;
}

// Moves an item of the docks to (x, y), or onto another item's picture offset by (x, y).
void moveDocksItem(const TempDir& dir, const std::string& name, int x, int y, const std::string& onto = "") {
    TiXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(dir.at(kDocks).c_str()));
    TiXmlElement* item = itemNamed(doc, name);
    ASSERT_NE(item, nullptr) << name;
    if (!onto.empty()) {
        const TiXmlElement* base = itemNamed(doc, onto);
        ASSERT_NE(base, nullptr) << onto;
        x += std::atoi(base->Attribute("x"));
        y += std::atoi(base->Attribute("y"));
    }
    item->SetAttribute("x", x);
    item->SetAttribute("y", y);
    ASSERT_TRUE(doc.SaveFile(dir.at(kDocks).c_str()));
}

void replaceFirst(const std::string& path, const std::string& what, const std::string& with) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find(what);
    ASSERT_NE(at, std::string::npos) << what << " in " << path;
    text.replace(at, what.size(), with);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> sceneProblems(const TempDir& dir) {
    std::vector<std::string> problems = ContentCheck(dir.path()).run();
    std::sort(problems.begin(), problems.end());
    return problems;
}

TEST(SceneCheck, AGoalItemHiddenWhollyBehindTheCrateInFrontFails) {
    TempDir dir;
    ASSERT_TRUE(copyTree(dir));
    // Well inside the front face of the crate drawn over the objects.
    moveDocksItem(dir, "key_2", 50, 40, "front_crate");
    EXPECT_EQ(sceneProblems(dir),
              std::vector<std::string>{"item hidden by the items above it: key_2 of " + kDocks + " (0 pixels show)"});
}

TEST(SceneCheck, OfTwoItemsOnOneLayerTheLaterOneIsDrawnOnTop) {
    TempDir dir;
    ASSERT_TRUE(copyTree(dir));
    // key_3, later in the file, drawn as a copy of key_2 exactly on top of it:
    // key_2 disappears, while key_3, drawn last, stays in full view.
    moveDocksItem(dir, "key_3", 0, 0, "key_2");
    TiXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(dir.at(kDocks).c_str()));
    itemNamed(doc, "key_3")->SetAttribute("image", "key_2.png");
    ASSERT_TRUE(doc.SaveFile(dir.at(kDocks).c_str()));
    EXPECT_EQ(sceneProblems(dir),
              std::vector<std::string>{"item hidden by the items above it: key_2 of " + kDocks + " (0 pixels show)"});
}

TEST(SceneCheck, APictureWithoutAlphaInFrontHidesAllItCovers) {
    TempDir dir;
    ASSERT_TRUE(copyTree(dir));
    // The foreground crate swapped for the opaque backdrop, over the whole scene.
    TiXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(dir.at(kDocks).c_str()));
    TiXmlElement* crate = itemNamed(doc, "front_crate");
    ASSERT_NE(crate, nullptr);
    crate->SetAttribute("image", "Backdrop.jpg");
    crate->SetAttribute("x", 0);
    crate->SetAttribute("y", 0);
    int findable = 0;
    for (const TiXmlElement* e = doc.RootElement()->FirstChildElement("Item"); e; e = e->NextSiblingElement("Item"))
        findable += std::string(e->Attribute("layer")) == "10";
    ASSERT_TRUE(doc.SaveFile(dir.at(kDocks).c_str()));
    int hidden = 0;
    for (const std::string& line : sceneProblems(dir)) {
        if (line.find("item hidden by the items above it: ") == 0) {
            ++hidden;
            EXPECT_NE(line.find("(0 pixels show)"), std::string::npos) << line;
        } else {
            // Spread over the whole scene, it also swallows every press.
            EXPECT_EQ(line, "item takes the presses meant to miss: front_crate of " + kDocks + " (100% of the playing area)");
        }
    }
    EXPECT_EQ(hidden, findable);
}

TEST(SceneCheck, ABackdropThatCatchesThePointerLeavesNoRoomForAMiss) {
    TempDir dir;
    ASSERT_TRUE(copyTree(dir));
    // The backdrop's picture given to the overlay renderer, which takes presses.
    replaceFirst(dir.at(kDocks), "image=\"Backdrop.xml\"", "image=\"Backdrop.jpg\"");
    replaceFirst(dir.at("content/config/scene/01_Docks/ItemRenderers.xml"), "renderer=\"4\" groupId=\"5\"",
                 "renderer=\"1\" groupId=\"5\"");
    EXPECT_EQ(sceneProblems(dir), std::vector<std::string>{"item takes the presses meant to miss: backdrop of " +
                                                           kDocks + " (100% of the playing area)"});
}

TEST(SceneCheck, EachBrokenSceneRuleIsNamedOnItsOwnLine) {
    TempDir dir;
    ASSERT_TRUE(copyTree(dir));
    const std::string content = dir.at("content/");
    // Below the panel, where nobody could click it.
    moveDocksItem(dir, "hint_1", 300, 700);
    fs::remove(content + "images/scenes/03_Shoreline/crab_1.png");
    replaceFirst(content + "config/scene/02_Pub/Mechanics.xml", "name=\"ITEM_COIN\"", "name=\"ITEM_DOUBLOON\"");
    replaceFirst(content + "config/scene/03_Shoreline/ItemRenderers.xml", "renderer=\"1\"", "renderer=\"7\"");
    std::ofstream(content + "images/scenes/01_Docks/key_4.png", std::ios::trunc) << "\x89PNG\r\n not really";
    replaceFirst(content + "images/scenes/02_Pub/Scene.xml", "name=\"apple_2\" image=\"apple_2.png\" layer=\"10\"",
                 "name=\"apple_2\" image=\"apple_2.png\"");
    replaceFirst(content + "images/scenes/02_Pub/Scene.xml", "image=\"fork_1.png\"", "image=\"\"");

    const std::vector<std::string> problems = sceneProblems(dir);
    ASSERT_EQ(problems.size(), 7u);
    EXPECT_EQ(problems[0], "cannot decode scene image: content/images/scenes/01_Docks/key_4.png (key_4)");
    EXPECT_EQ(problems[1].rfind("item outside the playing area: hint_1 of " + kDocks + " (300,700 ", 0), 0u)
        << problems[1];
    EXPECT_EQ(problems[2], "missing scene image: content/images/scenes/03_Shoreline/crab_1.png (crab_1)");
    EXPECT_EQ(problems[3], "scene item lacking layer: apple_2 of content/images/scenes/02_Pub/Scene.xml");
    EXPECT_EQ(problems[4], "scene item without an image: fork_1 of content/images/scenes/02_Pub/Scene.xml");
    EXPECT_EQ(problems[5], "unknown goal label: ITEM_DOUBLOON (content/config/scene/02_Pub/Mechanics.xml)");
    EXPECT_EQ(problems[6], "unknown item renderer: 7 (content/config/scene/03_Shoreline/ItemRenderers.xml)");
}

TEST(SceneCheck, TheAnimationsAndSpritesScenesPlayAreCheckedLikeAnyOther) {
    TempDir dir;
    ASSERT_TRUE(copyTree(dir));
    fs::remove(dir.at("content/images/scenes/03_Shoreline/Gull.png"));
    EXPECT_EQ(sceneProblems(dir),
              std::vector<std::string>{"missing animation image: content/images/scenes/03_Shoreline/Gull.png"});
    fs::remove(dir.at("content/images/scenes/03_Shoreline/Gulls.xml"));
    EXPECT_EQ(sceneProblems(dir),
              std::vector<std::string>{"missing animation: content/images/scenes/03_Shoreline/Gulls.xml"});
}

// Chapter two's scenes are as fair as the others, and a find slipped behind a
// piece in front is caught in each of them.
TEST(SceneCheck, AFindSlippedBehindAPieceInFrontIsCaughtInEachChapterTwoScene) {
    struct Case {
        const char* folder;
        const char* item;        // moved behind...
        const char* foreground;  // ...this piece
        int dx, dy;
    };
    const Case scenes[] = {
        {"06_Boathouse", "shackle_1", "front_planks", 120, 40},
        {"07_Ironmonger", "key_tag_3", "front_keg", 20, 50},
        {"08_ShorelineLowTide", "starfish_3", "front_boulder", 60, 45},
        {"09_DocksByNight", "coin_2", "front_butt", 30, 40},
        {"10_KestrelOffice", "coin_2", "front_coat", 20, 200},
    };
    TempDir dir;
    ASSERT_TRUE(copyTree(dir));
    EXPECT_EQ(sceneProblems(dir), std::vector<std::string>{});
    for (const Case& c : scenes) {
        SCOPED_TRACE(c.folder);
        const std::string items = std::string("content/images/scenes/") + c.folder + "/Scene.xml";
        TiXmlDocument doc;
        ASSERT_TRUE(doc.LoadFile(dir.at(items).c_str()));
        const std::string original = dir.at(items) + ".kept";
        ASSERT_TRUE(doc.SaveFile(original.c_str()));
        TiXmlElement* item = itemNamed(doc, c.item);
        const TiXmlElement* piece = itemNamed(doc, c.foreground);
        ASSERT_TRUE(item && piece);
        item->SetAttribute("x", std::atoi(piece->Attribute("x")) + c.dx);
        item->SetAttribute("y", std::atoi(piece->Attribute("y")) + c.dy);
        ASSERT_TRUE(doc.SaveFile(dir.at(items).c_str()));
        const std::vector<std::string> problems = sceneProblems(dir);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].rfind("item hidden by the items above it: " + std::string(c.item) + " of " + items, 0), 0u)
            << problems[0];
        // Put back, so the next scene's find is the only one reported.
        TiXmlDocument kept;
        ASSERT_TRUE(kept.LoadFile(original.c_str()));
        ASSERT_TRUE(kept.SaveFile(dir.at(items).c_str()));
    }
}

TEST(SceneCheck, AStepWhoseSceneIsMissingFromTheIndexOrWhoseFilesAreGoneIsReported) {
    TempDir dir;
    ASSERT_TRUE(copyTree(dir));
    const std::string content = dir.at("content/");
    replaceFirst(content + "config/scene/sceneIndex.xml", "id=\"2\"", "id=\"12\"");
    fs::remove(content + "config/scene/03_Shoreline/ItemGroups.xml");
    const std::vector<std::string> problems = sceneProblems(dir);
    // Without its group rules nothing in the shoreline is a candidate, so only
    // the missing file itself is reported there.
    const std::vector<std::string> expected = {
        "missing scene file: content/config/scene/03_Shoreline/ItemGroups.xml (scene 3)",
        "scene not in the index: scene 2 (content/config/scene/sceneIndex.xml)",
    };
    EXPECT_EQ(problems, expected);
}

}  // namespace

