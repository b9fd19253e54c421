// The story's timed picture and text screens: when they leave, what follows
// them, and that nothing but time ends them.
#include "engine/app/KeyEvent.h"
#include "engine/render/Texture.h"
#include "game/flow/GameFlow.h"
#include "game/menus/CreditsScreen.h"
#include "game/story/StaticImageScreen.h"
#include "game/story/StaticTextScreen.h"
#include "tests/menus/MenuStage.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

// A picture that exists in the content; the story tests compare against it to tell a loaded
// picture from a missing one.
const char* const kPicture = "content/images/story/HarbourGazette.jpg";
const char* const kClosePicture = "content/images/story/HarbourDawn.jpg";

// A screen with no resources or widgets that ends each story; its name, NEXT_STEP, shows that the
// story moved on.
class Marker final : public ScreenBase {
public:
    explicit Marker(const std::string& name) : ScreenBase(name) {}

protected:
    void loadResources() override {}
    void createWidgets() override {}
};

class StaticScreenStage : public MenuStage {
protected:
    StaticScreenStage() { clockRuns = true; }  // the fades run on the clock
    // Clears the flow and unregisters the three step types, so later tests do not see them.
    ~StaticScreenStage() override {
        while (top()) app->popState();
        app->endFrame();
        GameFlow::instance().clear();
        for (const char* type : {"marker", "StaticImageScreen", "StaticTextScreen"})
            GameFlow::instance().unregisterStepType(type);
    }
    // Frames of 50 ms until the screen starts to leave; -1 if it never does.
    int framesUntilLeaving(ScreenBase* screen, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            step(50);
            // Returns -1 if the screen has already left the top of the stack.
            if (top() != screen) return -1;
            if (screen->getPhase() == ScreenBase::Leaving) return frame;
        }
        return -1;
    }
    std::string topName() const {
        auto* s = dynamic_cast<ScreenBase*>(top());
        return s ? s->getName() : "";
    }
    // A story of the given steps, then a marker step.
    void story(const std::string& steps) {
        // Writes GameFlow.xml in a temporary directory, registers the factories, and loads the
        // story; the marker is always the last step.
        TempDir dir("cv-static");
        const std::string path = dir.at("GameFlow.xml");
        ASSERT_TRUE(ZipWriter::writeFile(path, "<GameFlow>" + steps + "<Screen type=\"marker\"/></GameFlow>"));
        GameFlow::instance().clear();
        GameFlow::instance().registerStepType("StaticImageScreen", StaticImageScreen::fromStep);
        GameFlow::instance().registerStepType("StaticTextScreen", StaticTextScreen::fromStep);
        GameFlow::instance().registerStepType("marker", [](const StepAttributes&) {
            return std::unique_ptr<GameState>(new Marker("NEXT_STEP"));
        });
        ASSERT_TRUE(GameFlow::instance().load(path));
    }
};

// The time counts in 50 ms frames from the first one. For example, 300 ms starts leaving on frame
// 6, 320 ms rounds up to frame 7, and 0 or a negative time leaves on frame 1. The screen then
// stays for 450 ms and is gone by 600 ms.
TEST_F(StaticScreenStage, TheTimeCountsFromTheFirstFrameWithTheFadeInAndTheFadeOutFollows) {
    const struct {
        int timeout;
        int leavingFrame;
    } cases[] = {{0, 1}, {-40, 1}, {300, 6}, {320, 7}, {2000, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeout);
        auto* screen = new StaticImageScreen(kPicture, c.timeout);
        screen->launch(*app);
        EXPECT_EQ(framesUntilLeaving(screen, 100), c.leavingFrame);
        ASSERT_EQ(top(), screen);
        step(450);
        EXPECT_EQ(top(), screen) << "gone before its fade-out ended";
        step(150);
        EXPECT_EQ(top(), nullptr);
    }
}

TEST_F(StaticScreenStage, ClicksAndKeysDoNotCutTheScreenShort) {
    auto* screen = new StaticImageScreen(kPicture, 1000);
    screen->launch(*app);
    step(600);
    // 27 and 13 are the key codes that ProfileStage names Escape and Return.
    click(512, 384);
    KeyEvent key;
    key.type = KeyEvent::Pressed;
    key.key = 27;
    screen->handleKeyEvent(key);
    key.key = 13;
    screen->handleKeyEvent(key);
    // A 1000 ms timeout is 20 frames, and step(600) has used 12 of them, so the screen starts
    // leaving on frame 8.
    EXPECT_EQ(framesUntilLeaving(screen, 100), 8);
}

TEST_F(StaticScreenStage, APictureStepMovesTheStoryOnEvenWithItsPictureMissing) {
    // A present picture, a missing one, and an empty file name; only the first loads a texture
    // with width, yet all three move the story on.
    for (const char* picture : {kPicture, "content/images/story/NoSuchPicture.jpg", ""}) {
        SCOPED_TRACE(picture);
        story(std::string("<Screen type=\"StaticImageScreen\" fileName=\"") + picture + "\" timeout=\"200\"/>");
        // advance(false) returns the first step's state, and release hands it to the app's stack.
        std::unique_ptr<GameState> first = GameFlow::instance().advance(false);
        auto* screen = dynamic_cast<StaticImageScreen*>(first.get());
        ASSERT_TRUE(screen);
        app->launchState(first.release());
        EXPECT_EQ(screen->getPicture() && screen->getPicture()->getWidth() > 0, picture == std::string(kPicture));
        step(800);
        EXPECT_EQ(topName(), "NEXT_STEP");
        EXPECT_EQ(GameFlow::instance().getCurrentStep(), 1);
        app->popState();
        app->endFrame();
    }
}

TEST_F(StaticScreenStage, TheTextScreenHandsOverToTheCreditsWithOrWithoutItsFont) {
    const struct {
        const char* font;
        bool hasFont;
    } cases[] = {{"FONT_DIALOGS_WHITE", true}, {"FONT_NOT_REGISTERED", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        story(std::string("<Screen type=\"StaticTextScreen\" fileName=\"") + kClosePicture + "\" fontLabel=\"" +
              c.font + "\" textLabel=\"STORY_CLOSE_TEXT\" timeout=\"1500\"/>");
        std::unique_ptr<GameState> first = GameFlow::instance().advance(false);
        auto* screen = dynamic_cast<StaticTextScreen*>(first.get());
        ASSERT_TRUE(screen);
        app->launchState(first.release());
        EXPECT_EQ(screen->getFont() != nullptr, c.hasFont);
        EXPECT_EQ(screen->getText(), app->getLabelManager()->getLabel("STORY_CLOSE_TEXT"));
        EXPECT_NE(screen->getText(), "STORY_CLOSE_TEXT");
        // 1500 ms is 30 frames, so the screen is shown for its full timeout before leaving.
        EXPECT_EQ(framesUntilLeaving(screen, 100), 30) << "shown for its whole time";
        step(600);
        ASSERT_TRUE(dynamic_cast<CreditsScreen*>(top()));
        // Under the credits the story has moved on, so the player is not left
        // with an empty window once they end.
        EXPECT_EQ(GameFlow::instance().getCurrentStep(), 1);
        // Popping the credits reveals the marker under them, which is then popped too.
        app->popState();
        app->endFrame();
        EXPECT_EQ(topName(), "NEXT_STEP");
        app->popState();
        app->endFrame();
    }
}

}  // namespace
