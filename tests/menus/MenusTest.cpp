// The options, pause and quit menus driven by clicks over the generated
// content: what reaches the store, the sound system and the display, and when
// each menu leaves the stack.
#include "tests/menus/MenuStage.h"

#include "engine/gui/CheckBoxWidget.h"
#include "engine/gui/SliderWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "game/menus/OptionsMenu.h"
#include "game/menus/PauseMenu.h"
#include "game/menus/QuitDialogScreen.h"

namespace {

class Menus : public MenuStage {
protected:
    OptionsMenu* openOptions(const std::string& open = "", const std::string& close = "") {
        auto* menu = new OptionsMenu(*app, display, [this] { calls.push_back("credits"); });
        if (!open.empty()) menu->getWindow().setAnimations(open, close);
        menu->launch(*app);
        // The content's own opening animation plays first; the widgets come after it.
        if (open.empty()) step(1000);
        return menu;
    }
    // Presses on the slider, drags to `x` and lets go.
    void drag(SliderWidget& s, int x) {
        const Rect r = s.getRect();
        send(MouseEvent::Pressed, r.x + r.w / 2, r.y + r.h / 2, MouseEvent::Left);
        send(MouseEvent::Moved, x, r.y + r.h / 2, MouseEvent::Left);
        send(MouseEvent::Released, x, r.y + r.h / 2, MouseEvent::Left);
    }
    static int knobStart(const SliderWidget& s) { return s.getRect().x + (s.getRect().w - s.getTrackLength()) / 2; }
};

TEST_F(Menus, StoreStartsWithTheDefaultVolumesAndTheSlidersShowThem) {
    OptionsMenu* menu = openOptions();
    EXPECT_EQ(app->stored<int>(StoreKey::soundVolume), 100);
    EXPECT_EQ(app->stored<int>(StoreKey::musicVolume), 64);
    EXPECT_FLOAT_EQ(menu->getSlider(OptionsMenu::SoundSlider)->getValue(), 100.0f / 128.0f);
    EXPECT_FLOAT_EQ(menu->getSlider(OptionsMenu::MusicSlider)->getValue(), 0.5f);
    EXPECT_TRUE(menu->getCheckBox(OptionsMenu::FullScreenBox)->isChecked());
    EXPECT_TRUE(menu->getCheckBox(OptionsMenu::HardwareCursorBox)->isChecked());
}

// Dragged past either end a slider gives 128 or 0, never more or less; the
// volume reaches the mixer at once and the store is written once per drag.
TEST_F(Menus, SlidersAreClampedAppliedAtOnceAndStoredOncePerDrag) {
    struct Case {
        int slider;
        int x;  // pointer position; the window's edges lie past the slider's ends
        const char* key;
        int volume;
        const char* mixer;
    };
    const Case cases[] = {
        {OptionsMenu::MusicSlider, 1020, StoreKey::musicVolume, 128, "music 128"},
        {OptionsMenu::MusicSlider, 2, StoreKey::musicVolume, 0, "music 0"},
        {OptionsMenu::SoundSlider, 1020, StoreKey::soundVolume, 128, "channel -1 128"},
        {OptionsMenu::SoundSlider, 2, StoreKey::soundVolume, 0, "channel -1 0"},
    };
    OptionsMenu* menu = openOptions();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.x));
        SliderWidget& s = *menu->getSlider(c.slider);
        calls.clear();
        const int saves = app->store->saves;
        drag(s, c.x);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), c.mixer);
        EXPECT_EQ(app->stored<int>(c.key), c.volume);
        EXPECT_EQ(app->store->saves, saves) << "written on every motion";
        step(50);
        EXPECT_EQ(app->store->saves, saves + 1);
    }
    // A quarter of the travel is a quarter of 128, truncated.
    SliderWidget& music = *menu->getSlider(OptionsMenu::MusicSlider);
    drag(music, knobStart(music) + music.getTrackLength() / 4);
    EXPECT_EQ(app->stored<int>(StoreKey::musicVolume), OptionsMenu::volumeFor(float(music.getTrackLength() / 4) /
                                                                                float(music.getTrackLength())));
    EXPECT_EQ(OptionsMenu::volumeFor(0.25f), 32);
    EXPECT_EQ(OptionsMenu::volumeFor(0.999f), 127);
}

// The system cursor changes while the options are open; full screen only when
// they close, and not at all when toggled there and back.
TEST_F(Menus, CursorAppliesAtOnceAndFullScreenOnlyWhenLeaving) {
    struct Case {
        int fullScreenClicks;
        bool refuse;
        Calls expected;  // after the cursor click
        char stored;
    };
    const Case cases[] = {
        {0, false, {}, 1},
        {2, false, {}, 1},
        {1, false, {"window"}, 0},
        {3, false, {"window"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullScreenClicks);
        display.full = true;
        display.refuse = c.refuse;
        OptionsMenu* menu = openOptions();
        calls.clear();
        const int saves = app->store->saves;
        clickCentre(menu->getCheckBox(OptionsMenu::HardwareCursorBox)->getRect());
        EXPECT_EQ(calls, Calls{"drawn cursor"});
        EXPECT_EQ(app->stored<char>(StoreKey::hardwareCursor), 0);
        EXPECT_EQ(app->store->saves, saves + 1);
        calls.clear();
        for (int i = 0; i < c.fullScreenClicks; ++i)
            clickCentre(menu->getCheckBox(OptionsMenu::FullScreenBox)->getRect());
        EXPECT_TRUE(calls.empty()) << "full screen switched while the options are open";
        clickCentre(menu->getButton(OptionsMenu::OkButton)->getRect());
        step(1000);  // past the closing animation
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(app->stored<char>(StoreKey::fullScreen), c.stored);
        EXPECT_EQ(top(), nullptr) << "the options did not leave";
        // Back to the defaults for the next case.
        findEntry<char>(*app->store, StoreKey::fullScreen)->value = 1;
        findEntry<char>(*app->store, StoreKey::hardwareCursor)->value = 1;
    }
}

// The mode switched while the options are open (Alt+Return), during their
// opening or after it: the box and the store follow, and leaving switches
// nothing back. Closed, the options hear nothing more.
TEST_F(Menus, FullScreenBoxFollowsAModeSwitchedElsewhere) {
    for (bool duringTheOpening : {false, true}) {
        SCOPED_TRACE(duringTheOpening ? "during the opening" : "once open");
        display.full = true;
        findEntry<char>(*app->store, StoreKey::fullScreen)->value = 1;
        auto* menu = new OptionsMenu(*app, display, nullptr);
        menu->launch(*app);
        if (!duringTheOpening) step(1000);
        const int saves = app->store->saves;
        display.switchElsewhere(false);
        EXPECT_EQ(app->stored<char>(StoreKey::fullScreen), 0);
        EXPECT_EQ(app->store->saves, saves + 1);
        step(1000);
        EXPECT_FALSE(menu->getCheckBox(OptionsMenu::FullScreenBox)->isChecked());
        calls.clear();
        clickCentre(menu->getButton(OptionsMenu::OkButton)->getRect());
        step(1000);
        EXPECT_EQ(top(), nullptr);
        EXPECT_EQ(calls, Calls{}) << "leaving keeps the mode in use";
        app->endFrame();
        EXPECT_EQ(display.changes.listenerCount(), 0u);
    }
}

// A display that cannot go full screen must not leave the store promising it.
TEST_F(Menus, RefusedModeSwitchLeavesTheStoreWithTheModeInUse) {
    display.full = false;
    display.refuse = true;
    findEntry<char>(*app->store, StoreKey::fullScreen)->value = 0;
    OptionsMenu* menu = openOptions();
    clickCentre(menu->getCheckBox(OptionsMenu::FullScreenBox)->getRect());
    EXPECT_EQ(app->stored<char>(StoreKey::fullScreen), 1);
    clickCentre(menu->getButton(OptionsMenu::OkButton)->getRect());
    step(1000);
    EXPECT_EQ(calls.back(), "full screen");
    EXPECT_EQ(app->stored<char>(StoreKey::fullScreen), 0);
}

// A store without the settings (an old or damaged file) leaves the options
// working on the sound system and the display alone.
TEST_F(Menus, OptionsWorkWithAStoreLackingTheSettings) {
    app->setSaveGame(new MemoryStore);
    app->store = nullptr;
    OptionsMenu* menu = openOptions();
    drag(*menu->getSlider(OptionsMenu::SoundSlider), 1020);
    clickCentre(menu->getCheckBox(OptionsMenu::HardwareCursorBox)->getRect());
    clickCentre(menu->getCheckBox(OptionsMenu::FullScreenBox)->getRect());
    clickCentre(menu->getButton(OptionsMenu::OkButton)->getRect());
    step(1000);
    EXPECT_EQ(calls, (Calls{"channel -1 64", "channel -1 128", "system cursor"}));
    EXPECT_EQ(top(), nullptr);
}

// With its window animations the options build their widgets only once the
// opening has played, and nothing answers while the closing plays.
TEST_F(Menus, OptionsWidgetsWaitForTheOpeningAndAreDeadDuringTheClosing) {
    OptionsMenu* menu = openOptions(dialogFile("open-bare.xml"), dialogFile("close-bare.xml"));
    EXPECT_EQ(menu->getButton(OptionsMenu::OkButton), nullptr);
    step(600);
    ASSERT_NE(menu->getButton(OptionsMenu::OkButton), nullptr);
    const Rect credits = menu->getButton(OptionsMenu::CreditsButton)->getRect();
    clickCentre(credits);
    EXPECT_EQ(calls, Calls{"credits"});
    clickCentre(menu->getButton(OptionsMenu::OkButton)->getRect());
    step(50);
    EXPECT_EQ(top(), menu);
    clickCentre(credits);
    EXPECT_EQ(calls, Calls{"credits"});
    step(400);
    EXPECT_EQ(top(), nullptr);
}

// Continue and main menu both close the pause menu; only main menu asks the
// application to leave the game, once. Options opens over the pause menu.
TEST_F(Menus, PauseMenuContinuesOrReturnsToTheMainMenu) {
    struct Case {
        int button;
        Calls expected;
    };
    for (const Case& c : {Case{PauseMenu::ContinueButton, {}}, Case{PauseMenu::MainMenuButton, {"main menu"}}}) {
        SCOPED_TRACE(c.button);
        calls.clear();
        PauseMenuActions actions;
        actions.returnToMainMenu = [this] { calls.push_back("main menu"); };
        auto* pause = new PauseMenu(*app, display, actions);
        pause->getWindow().setAnimations(dialogFile("open-bare.xml"), dialogFile("close-bare.xml"));
        pause->launch(*app);
        step(600);
        ASSERT_NE(pause->getButton(c.button), nullptr);
        clickCentre(pause->getButton(c.button)->getRect());
        clickCentre(pause->getButton(c.button)->getRect());
        step(50);
        EXPECT_EQ(top(), pause) << "gone before the closing animation";
        step(400);
        EXPECT_EQ(top(), nullptr);
        EXPECT_EQ(calls, c.expected);
    }
    auto* pause = new PauseMenu(*app, display, PauseMenuActions{});
    pause->launch(*app);
    step(1000);
    clickCentre(pause->getButton(PauseMenu::OptionsButton)->getRect());
    EXPECT_NE(dynamic_cast<OptionsMenu*>(top()), nullptr);
    EXPECT_EQ(app->getStates().size(), 2u);
}

// Yes ends the game at the end of the frame; no takes the question away and
// leaves the screen beneath running.
TEST_F(Menus, QuitQuestionYesQuitsAndNoReturns) {
    struct Case {
        int answer;
        bool quitting;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.answer);
        auto* quit = new QuitDialogScreen(*app);
        quit->setAnimations(dialogFile("open-bare.xml"), dialogFile("close-bare.xml"));
        quit->launch(*app);
        step(600);
        ASSERT_NE(quit->getDialog(), nullptr);
        ASSERT_EQ(quit->getDialog()->getButtons().size(), 2u);
        clickCentre(quit->getDialog()->getButtons()[size_t(c.answer)]->getRect());
        EXPECT_FALSE(app->quitting()) << "quit before the closing animation";
        step(400);
        EXPECT_EQ(app->quitting(), c.quitting);
        EXPECT_EQ(top() == nullptr, !c.quitting);
        if (top()) app->popState();
        app->endFrame();
    }
}

}  // namespace
