// The generated dialog, hint and main-menu animations, played by the engine's
// player in a real window, and the authored game flow's validation.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationElement2D.h"
#include "engine/anim/KeyFrame.h"
#include "engine/gui/Animation2D.h"
#include "engine/gui/AnimationPlayer.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/catalogue/manifest/ContentReferences.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/TestApp.h"
#include "tests/tools/contentgen/GeneratedTree.h"
#include "tools/contentgen/recipes/PictureRecipe.h"
#include "tools/contentgen/text/GameFlowContent.h"

namespace {

std::string generatedPath(const std::string& gamePath) {
    return generatedContentRoot() + "/" + gamePath.substr(std::string("content/").size());
}

class EndLog final : public AnimationPlayerListener {
public:
    void animationFinished(int animationId) override { ++ends[animationId]; }
    std::map<int, int> ends;
};

TEST(AnimationContent, EveryAnimationLoadsEveryPictureAndEndsUnlessItLoops) {
    GLTestWindow window(1024, 768);
    ASSERT_TRUE(window.isOpen());
    TestApp app;
    GLGraphics g;
    g.initialise(1024, 768, 1000);
    EndLog log;
    AnimationPlayer player(&log);
    int id = 0;
    for (const char* path : referencedAnimations()) {
        SCOPED_TRACE(path);
        ++id;
        player.loadAnimation(id, generatedPath(path));
        ASSERT_TRUE(player.isLoaded(id));
        Animation2D& anim = *player.getAnimation(id);
        EXPECT_GT(anim.getRect().w, 0);
        EXPECT_GT(anim.getLength(), 0);
        ASSERT_FALSE(anim.getElements().empty());
        for (const auto& element : anim.getElements()) {
            ASSERT_EQ(element->getType(), 0) << element->getFile();
            const Texture* texture = element->getTexture();
            ASSERT_TRUE(texture && texture->getImage()) << element->getFile() << " did not load";
            EXPECT_GT(texture->getWidth(), 0) << element->getFile();
            // Where it starts, at its natural size, the sprite lies on the stage;
            // a window picture larger than its stage would spill past its place.
            const float x = element->get(SpriteValue::X), y = element->get(SpriteValue::Y);
            EXPECT_TRUE(x >= 0 && y >= 0 && x + texture->getWidth() <= anim.getRect().w &&
                        y + texture->getHeight() <= anim.getRect().h)
                << element->getFile() << " at " << x << ", " << y;
        }

        player.play(id, 0);
        ASSERT_TRUE(player.isPlaying(id));
        const bool loops = anim.isLooping();
        // Twice the length in 16 ms frames: long enough for the steps' extra updates.
        for (int t = 0; t < 2 * anim.getLength(); t += 16) {
            anim.advance(16);
            // A few drawn frames are enough to catch a sprite the window cannot draw.
            if (t % 1024 == 0) {
                g.clear();
                anim.drawElements(g, 0, 0);
            }
        }
        EXPECT_EQ(log.ends[id], loops ? 0 : 1);
    }
}

// What the screens that play them rely on: each window animation is as large as
// the window it hands over to, ends on it fully shown (opening) or gone
// (closing), and takes a noticeable but short time.
TEST(AnimationContent, WindowAnimationsMatchTheirWindowsAndTakeAThirdOfASecond) {
    struct Case {
        const char* animation;
        bool opening;
        const char* window;  // the catalogue picture the screen draws after the opening, or null
    };
    const Case cases[] = {
        {"content/dialogs/MessageDialogStart.xml", true, nullptr},
        {"content/dialogs/MessageDialogClose.xml", false, nullptr},
        {"content/animations/MessageDialog/MessageDialogStart.xml", true, nullptr},
        {"content/animations/MessageDialog/MessageDialogClose.xml", false, nullptr},
        {"content/images/menus/dialog/CustomDialogStart.xml", true, "content/images/menus/options/OptionsWindow.jpg"},
        {"content/images/menus/dialog/CustomDialogClose.xml", false, "content/images/menus/options/OptionsWindow.jpg"},
        {"content/images/menus/profiles/CustomDialogStart.xml", true, "content/images/menus/profiles/Bg.jpg"},
        {"content/images/menus/profiles/CustomDialogClose.xml", false, "content/images/menus/profiles/Bg.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        TiXmlDocument doc;
        ASSERT_TRUE(doc.LoadFile(generatedPath(c.animation).c_str()));
        const TiXmlElement* scene = doc.RootElement();
        int length = 0, loop = 1, width = 0, height = 0;
        scene->Attribute("length", &length);
        scene->Attribute("loop", &loop);
        scene->FirstChildElement("Screen")->Attribute("Width", &width);
        scene->FirstChildElement("Screen")->Attribute("Height", &height);
        EXPECT_EQ(loop, 0);
        EXPECT_GE(length, 300);
        EXPECT_LE(length, 500);
        if (c.window) {
            const PictureRecipe* window = pictureRecipes().find(c.window);
            ASSERT_TRUE(window);
            EXPECT_EQ(width, window->width);
            EXPECT_EQ(height, window->height);
        }
        const TiXmlElement* first = scene->FirstChildElement("Object")->FirstChildElement("KeyFrame");
        const TiXmlElement* last = first;
        while (last->NextSiblingElement("KeyFrame")) last = last->NextSiblingElement("KeyFrame");
        int firstAlpha = -1, lastAlpha = -1, lastTime = -1;
        double lastScale = 0;
        first->Attribute("Alpha", &firstAlpha);
        last->Attribute("Alpha", &lastAlpha);
        last->Attribute("TimeStamp", &lastTime);
        last->Attribute("ScaleX", &lastScale);
        EXPECT_EQ(lastTime, length) << "the last keyframe is where the animation ends";
        EXPECT_EQ(firstAlpha, c.opening ? 0 : 255);
        EXPECT_EQ(lastAlpha, c.opening ? 255 : 0);
        if (c.opening) {
            EXPECT_EQ(lastScale, 100.0) << "the window must end at its own size";
        }
    }
}

TEST(AnimationContent, GameFlowStepsTheGameWouldMisreadAreRefused) {
    struct Case {
        const char* xml;
        const char* problem;  // substring of the one expected problem; empty for none
    };
    const Case cases[] = {
        {"<GameFlow><Screen type=\"MgMemory\" gameType=\"2\" noPushOnLeave=\"1\"/></GameFlow>", ""},
        {"<GameFlow><Screen type=\"scene\" sceneId=\"1\" configPath=\"c/\" itemGroupConf=\"a\" mechanicsConf=\"b\" "
         "itemRendererConf=\"d\"/></GameFlow>",
         ""},
        {"<GameFlow/>", "no Screen steps"},
        {"<GameFlow><Screen type=\"mgmemory\"/></GameFlow>", "step 0: unknown type \"mgmemory\""},
        {"<GameFlow><Screen/></GameFlow>", "step 0: no type"},
        {"<GameFlow><Screen type=\"mainmenu\"/><Step type=\"mainmenu\"/></GameFlow>", "<Step> after step 0"},
        {"<GameFlow><Screen type=\"StoryDialog\"/></GameFlow>", "step 0 (StoryDialog): no fileName"},
        {"<GameFlow><Screen type=\"scene\" sceneId=\"1\" configPath=\"c/\" itemGroupConf=\"a\" "
         "mechanicsConf=\"b\"/></GameFlow>",
         "no itemRendererConf"},
        {"<GameFlow><Screen type=\"MgPotionMixing\" gameType=\"two\"/></GameFlow>", "gameType \"two\" is not a number"},
        {"<GameFlow><Screen type=\"MgMemory\" noPushOnLeave=\"\"/></GameFlow>", "noPushOnLeave \"\" is not a number"},
    };
    for (const Case& c : cases) {
        TiXmlDocument doc;
        doc.Parse(c.xml);
        ASSERT_TRUE(doc.RootElement()) << c.xml;
        const std::vector<std::string> problems = gameFlowProblems(*doc.RootElement());
        if (!*c.problem) {
            EXPECT_TRUE(problems.empty()) << c.xml << ": " << (problems.empty() ? "" : problems[0]);
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.xml;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.xml << " gave " << problems[0];
    }
}

// The authored story tells chapter one in full: a dialog before the first
// search, five scenes, its five puzzles of the menu and the prints on the glass,
// the journal.
TEST(AnimationContent, TheGeneratedStoryTellsChapterOneWithFiveScenesAndSixPuzzles) {
    TiXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(generatedPath(kGameFlowDocument).c_str()));
    ASSERT_TRUE(doc.RootElement());
    EXPECT_EQ(doc.RootElement()->ValueStr(), "GameFlow");
    EXPECT_TRUE(gameFlowProblems(*doc.RootElement()).empty());
    // Chapter one: the steps before the first of chapter two's dialogs.
    std::vector<std::string> types;
    for (const TiXmlElement* s = doc.RootElement()->FirstChildElement("Screen"); s; s = s->NextSiblingElement("Screen")) {
        const char* file = s->Attribute("fileName");
        if (file && std::string(file).find("/Ch2_") != std::string::npos) break;
        types.push_back(s->Attribute("type"));
    }
    ASSERT_FALSE(types.empty());
    const auto firstDialog = std::find(types.begin(), types.end(), "StoryDialog");
    const auto firstScene = std::find(types.begin(), types.end(), "scene");
    EXPECT_LT(firstDialog, firstScene) << "someone sets up the case before the first search";
    std::map<std::string, int> count;
    for (const std::string& type : types) ++count[type];
    EXPECT_EQ(count["scene"], 5);
    for (const char* puzzle :
         {"MgMemory", "MgFingerCompare", "MgLetterPuzzle", "MgDressTheDoll", "MgPotionMixing", "MgFingerOrder"})
        EXPECT_EQ(count[puzzle], 1) << puzzle;
    EXPECT_GE(count["journal"], 1);
}

}  // namespace
