// The main menu over the generated content: who it greets, when it takes
// clicks, and what play, the questions and the other buttons lead to.
#include "engine/core/Music.h"
#include "engine/gui/MenuButton.h"
#include "engine/gui/TextLabel.h"
#include "engine/gui/WidgetManager.h"
#include "game/flow/GameFlow.h"
#include "game/menus/MainMenu.h"
#include "game/menus/PlayerProfilesMenu.h"
#include "tests/menus/ProfileStage.h"

namespace {

// Logs each play call with its loop count into a list the test reads. Stop does nothing, and the
// music always reports that it is not playing.
class RecordingMusic final : public Music {
public:
    explicit RecordingMusic(Calls& out) : log(out) {}
    void play(int loops) override { log.push_back("music play " + std::to_string(loops)); }
    void stop() override {}
    bool isPlaying() const override { return false; }

private:
    // Held by reference, so the list must outlive this object.
    Calls& log;
};

class MainMenuStage : public ProfileStage {
protected:
    // The game flow is one shared instance, so each test starts the story at step 0 whatever an
    // earlier test left behind.
    MainMenuStage() { GameFlow::instance().setCurrentStep(0); }

    MainMenu* openMenu(int mode = MainMenu::AtStart) {
        auto* menu = new MainMenu(context(), mode);
        menu->launch(*app);
        step(600);  // past the fade-in
        return menu;
    }
    void clickButton(MainMenu* menu, int id) {
        // The highlight picture is wider than the words; its middle is on them.
        clickCentre(menu->getButton(id)->getRect());
        // One short step lets the click take effect before the test looks.
        step(50);
    }
    std::string topName() const {
        // Gives an empty name when the stack is empty or the top state is not a screen.
        auto* s = dynamic_cast<ScreenBase*>(top());
        return s ? s->getName() : "";
    }
};

TEST_F(MainMenuStage, WithNobodyRegisteredTheMenuTakesNoClicksAndAsksForAName) {
    auto* menu = new MainMenu(context(), MainMenu::AtStart);
    menu->launch(*app);
    // At 100 ms the menu is still fading in, and the profiles screen comes only after the fade.
    step(100);
    EXPECT_EQ(topName(), "MAIN_MENU") << "asked before the menu had faded in";
    step(500);
    EXPECT_EQ(topName(), "PLAYER_PROFILES");
    EXPECT_FALSE(menu->getWidgetManager()->isInputEnabled());
    // Clicks that would reach the menu change nothing there.
    for (int id : {MainMenu::PlayButton, MainMenu::ExitButton}) {
        const Rect r = menu->getButton(id)->getRect();
        MouseEvent e;
        e.x = r.x + r.w / 2;
        e.y = r.y + r.h / 2;
        e.buttons = MouseEvent::Left;
        for (int type : {MouseEvent::Moved, MouseEvent::Pressed, MouseEvent::Released}) {
            // The events go straight to the menu's handler with input disabled, and the menu must
            // not start leaving.
            e.type = type;
            menu->handleEvent(e);
        }
    }
    EXPECT_NE(menu->getPhase(), ScreenBase::Leaving);
    step(1000);
    EXPECT_EQ(topName(), "PLAYER_NAME_ENTRY");
    type("Ann");
    key(keyReturn);
    // After the name is entered, the menu is back on top with input enabled and greets the new
    // name.
    step(1500);  // the register closes by itself
    EXPECT_EQ(top(), menu);
    EXPECT_TRUE(menu->getWidgetManager()->isInputEnabled());
    EXPECT_EQ(menu->getNameLabel()->getText(), "Ann");
}

TEST_F(MainMenuStage, GreetingFollowsTheDetectiveChosenInTheProfiles) {
    app->profiles.addProfile("Ann");
    app->profiles.addProfile("Bob");
    MainMenu* menu = openMenu();
    EXPECT_EQ(menu->getNameLabel()->getText(), "Ann");
    clickButton(menu, MainMenu::ProfilesButton);
    auto* profiles = dynamic_cast<PlayerProfilesMenu*>(top());
    ASSERT_NE(profiles, nullptr);
    step(1000);
    // Down moves from the first profile to the second, and OK takes the menu back with that
    // detective's name.
    clickCentre(profiles->getButton(PlayerProfilesMenu::DownArrow)->getRect());
    clickCentre(profiles->getButton(PlayerProfilesMenu::OkButton)->getRect());
    step(1000);
    ASSERT_EQ(top(), menu);
    EXPECT_EQ(menu->getNameLabel()->getText(), "Bob");
}

TEST_F(MainMenuStage, PlayOnANewDetectiveStartsTheStoryWithoutAQuestion) {
    PlayerProfile* ann = app->profiles.addProfile("Ann");
    ann->hintCount = 1;
    // A detective whose game has not started, at a story step of 4. Play starts at step 0 with 5
    // hints and saves, and asks nothing.
    GameFlow::instance().setCurrentStep(4);
    MainMenu* menu = openMenu();
    clickButton(menu, MainMenu::PlayButton);
    EXPECT_EQ(menu->getQuestion(), nullptr);
    step(600);
    EXPECT_NE(top(), menu) << "the menu did not leave";
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 0);
    EXPECT_TRUE(ann->gameStarted);
    EXPECT_EQ(ann->hintCount, 5);
    EXPECT_GE(app->store->saves, 1);
}

// Resume continues where the detective was; declining it offers a restart,
// which gives the hints back; declining both leaves everything as it was.
TEST_F(MainMenuStage, StartedDetectiveIsAskedToResumeThenToRestart) {
    struct Case {
        std::vector<int> answers;
        bool left;
        int step;
        int hints;
    };
    const int yes = MessageQuestionDialogSimple::Yes, no = MessageQuestionDialogSimple::No;
    // Yes resumes at step 3 with the 2 hints kept. No then yes restarts at step 0 with 5 hints. No
    // twice leaves the menu showing, with no question and nothing changed.
    const Case cases[] = {
        {{yes}, true, 3, 2},
        {{no, yes}, true, 0, 5},
        {{no, no}, false, 3, 2},
    };
    for (const Case& c : cases) {
        // Labels the case by the number of answers times ten plus the last answer.
        SCOPED_TRACE(c.answers.size() * 10 + size_t(c.answers.back()));
        // Each case starts from a single started detective.
        app->profiles.clear();
        PlayerProfile* ann = app->profiles.addProfile("Ann");
        ann->gameStarted = true;
        ann->hintCount = 2;
        GameFlow::instance().setCurrentStep(3);
        MainMenu* menu = openMenu();
        clickButton(menu, MainMenu::PlayButton);
        for (int a : c.answers) answer(menu->getQuestion(), size_t(a));
        step(600);
        EXPECT_EQ(top() != menu, c.left);
        if (!c.left) {
            EXPECT_EQ(menu->getQuestion(), nullptr);
        }
        EXPECT_EQ(GameFlow::instance().getCurrentStep(), c.step);
        EXPECT_EQ(ann->hintCount, c.hints);
        EXPECT_TRUE(ann->gameStarted);
        while (top()) app->popState();
        // The stack is emptied and the frame ended before the next case opens a fresh menu.
        app->endFrame();
    }
}

TEST_F(MainMenuStage, EachButtonLeadsToItsScreen) {
    struct Case {
        int button;
        const char* top;
    };
    const Case cases[] = {
        {MainMenu::OptionsButton, "OptionsMenu"},
        {MainMenu::ProfilesButton, "PLAYER_PROFILES"},
        {MainMenu::StorySoFarButton, "JOURNAL"},
        // The puzzles menu is not in the game yet.
        {MainMenu::PuzzlesButton, "MAIN_MENU"},
    };
    app->profiles.addProfile("Ann");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        MainMenu* menu = openMenu();
        clickButton(menu, c.button);
        EXPECT_EQ(topName(), c.top);
        // Clicking leaves the button where the menu placed it, at buttonX and on its own row.
        EXPECT_EQ(menu->getButton(c.button)->getRect().x, MainMenu::buttonX);
        EXPECT_EQ(menu->getButton(c.button)->getRect().y, MainMenu::buttonRow(c.button));
        while (top()) app->popState();
        app->endFrame();
    }
    // Without the game to ask, quitting leaves at once.
    MainMenu* menu = openMenu();
    // With no game to ask, Exit empties the stack within 600 ms.
    clickButton(menu, MainMenu::ExitButton);
    step(600);
    EXPECT_EQ(top(), nullptr);
}

TEST_F(MainMenuStage, BackFromTheStoryTheThemeStartsAgainButNotAtStart) {
    app->profiles.addProfile("Ann");
    Calls music;
    // The recorder stands in as the menu theme, so every play reaches the log.
    app->getResourceManager()->addMusic("MUSIC_MENU_THEME", new RecordingMusic(music));
    struct Case {
        int mode;
        Calls heard;
    };
    // Opened at start, the menu plays nothing. Back from the story, it plays the theme with -1
    // loops.
    const Case cases[] = {{MainMenu::AtStart, {}}, {MainMenu::BackFromStory, {"music play -1"}}};
    for (const Case& c : cases) {
        // Cleared so each case sees only its own opening's calls.
        music.clear();
        openMenu(c.mode);
        EXPECT_EQ(music, c.heard) << "mode " << c.mode;
        while (top()) app->popState();
        app->endFrame();
    }
}

}  // namespace
