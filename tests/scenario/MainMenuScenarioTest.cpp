// The whole game from its first start: the register, the main menu's play and
// questions, the options' volume in the store, quitting, and the buttons'
// sounds in the mixer's output.
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "engine/audio/SoundSystem.h"
#include "engine/gui/MenuButton.h"
#include "engine/gui/SliderWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/menus/CreditsScreen.h"
#include "game/menus/MainMenu.h"
#include "game/menus/OptionsMenu.h"
#include "game/menus/PlayerNameEntry.h"
#include "game/menus/PauseMenu.h"
#include "game/menus/PlayerProfilesMenu.h"
#include "game/menus/QuitDialogScreen.h"
#include "tests/scenario/GameScenario.h"
#include "tests/support/FileBytes.h"

namespace {

// Where the store keeps its fixed-size settings: behind the 14-byte header and
// the two one-byte flags; the sound volume closes the file.
constexpr size_t kMusicVolumeAt = 16;
constexpr size_t kProfilesAt = 20;

// Clicks button `index` of the question or notice on top once it shows its buttons.
bool answerBox(GameScenario& game, MessageDialogSimple* box, size_t index) {
    if (!box || !game.runUntil([&] { return box->getButtons().size() > index; }, 2000)) return false;
    game.clickCentre(box->getButtons()[index]->getRect());
    game.run(900);
    return true;
}

// The register and the story's place live as long as the process: each test
// starts and leaves them empty, as a first start finds them.
class MainMenuScenario : public testing::Test {
protected:
    void SetUp() override { forget(); }
    void TearDown() override { forget(); }
    static void forget() {
        PlayerProfiles::instance().clear();
        GameFlow::instance().startNewGame();
    }
};

TEST_F(MainMenuScenario, FirstStartRegistersAnnAndPlayStartsTheStoryAtItsFirstStep) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    ASSERT_TRUE(game.reachMainMenu());
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("PLAYER_NAME_ENTRY"); }, 3000))
        << "no name asked for on a first start";
    MainMenu* menu = game.find<MainMenu>();
    ASSERT_NE(menu, nullptr);
    game.type("Ann");
    game.run(300);
    game.keepShot("nameentry", 60);
    game.press(SDLK_RETURN);
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 3000)) << "the register did not close";
    game.run(300);
    game.keepShot("mainmenu", 60);
    ASSERT_EQ(PlayerProfiles::instance().count(), 1);

    // The register as stored: one record of 26 bytes for a detective with no progress yet.
    const std::vector<uint8_t> store = fileBytes(game.storePath());
    const std::vector<uint8_t> ann = {'A', 'n', 'n', 0, 0, 0, 0xFF, 0xFF, 5, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0,   0,   0,   0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    ASSERT_GE(store.size(), kProfilesAt + 12 + ann.size());
    EXPECT_EQ(int32At(store, kProfilesAt), 1) << "profile count";
    EXPECT_EQ(int32At(store, kProfilesAt + 4), int32_t(ann.size())) << "record size";
    EXPECT_EQ(std::vector<uint8_t>(store.begin() + kProfilesAt + 8, store.begin() + kProfilesAt + 8 + long(ann.size())), ann);
    EXPECT_EQ(int32At(store, kProfilesAt + 8 + ann.size()), 0) << "active index";

    GameFlow::instance().setCurrentStep(2);
    game.clickCentre(menu->getButton(MainMenu::PlayButton)->getRect());
    game.frame();
    EXPECT_EQ(menu->getQuestion(), nullptr) << "a new detective is asked nothing";
    game.run(900);
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 0);
    EXPECT_TRUE(PlayerProfiles::instance().activeProfile()->gameStarted);
    // The first step is shown when its kind of screen exists; otherwise the
    // game comes back to the menu rather than to nothing.
    const GameFlowStep* first = GameFlow::instance().getStep(0);
    ASSERT_NE(first, nullptr);
    const bool stepShown = GameFlow::instance().createScreen(first->type, first->attributes) != nullptr;
    if (!stepShown) EXPECT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 2000));
    else EXPECT_FALSE(game.screens().empty());
    EXPECT_FALSE(game.ended());
}

TEST_F(MainMenuScenario, RestartingAStartedStoryGivesBackTheHints) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    for (const char* name : {"Ann", "Bob", "Cecily"}) PlayerProfiles::instance().addProfile(name);
    PlayerProfile* ann = PlayerProfiles::instance().activeProfile();
    ann->gameStarted = true;
    ann->hintCount = 1;
    GameFlow::instance().setCurrentStep(3);
    ASSERT_TRUE(game.reachMainMenu());
    game.run(600);
    MainMenu* menu = game.find<MainMenu>();
    ASSERT_NE(menu, nullptr);

    game.clickCentre(menu->getButton(MainMenu::ProfilesButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("PLAYER_PROFILES"); }, 1000));
    game.run(900);
    game.keepShot("profiles", 60);
    PlayerProfilesMenu* profiles = game.find<PlayerProfilesMenu>();
    game.clickCentre(profiles->getButton(PlayerProfilesMenu::OkButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 2000));

    game.clickCentre(menu->getButton(MainMenu::PlayButton)->getRect());
    game.run(60);
    ASSERT_NE(menu->getQuestion(), nullptr) << "a started story asks whether to resume";
    ASSERT_TRUE(answerBox(game, menu->getQuestion(), MessageQuestionDialogSimple::No));
    ASSERT_NE(menu->getQuestion(), nullptr) << "declining to resume offers a restart";
    ASSERT_TRUE(answerBox(game, menu->getQuestion(), MessageQuestionDialogSimple::Yes));
    game.run(900);  // the menu fades out before the story starts again
    EXPECT_EQ(ann->hintCount, 5);
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 0);
    EXPECT_FALSE(game.ended());
}

TEST_F(MainMenuScenario, VolumesDraggedToTheEndAreStoredAs128) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().addProfile("Ann");
    ASSERT_TRUE(game.reachMainMenu());
    game.run(600);
    game.clickCentre(game.find<MainMenu>()->getButton(MainMenu::OptionsButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("OptionsMenu"); }, 1000));
    OptionsMenu* options = game.find<OptionsMenu>();
    ASSERT_TRUE(game.runUntil([&] { return options->getSlider(OptionsMenu::SoundSlider) != nullptr; }, 2000));
    for (int id : {OptionsMenu::MusicSlider, OptionsMenu::SoundSlider}) {
        const Rect r = options->getSlider(id)->getRect();
        const int y = r.y + r.h / 2;
        game.moveMouse(r.x + r.w / 2, y);
        game.frame();
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = Uint16(r.x + r.w / 2);
        e.button.y = Uint16(y);
        SDL_PushEvent(&e);
        game.frame();
        // Dragged with the button held, past the slider's right end.
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.state = SDL_BUTTON(1);
        motion.motion.x = 1020;
        motion.motion.y = Uint16(y);
        SDL_PushEvent(&motion);
        game.frame();
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        e.button.x = 1020;
        SDL_PushEvent(&e);
        game.run(120);
    }
    const std::vector<uint8_t> store = fileBytes(game.storePath());
    ASSERT_GE(store.size(), 24u);
    EXPECT_EQ(int32At(store, kMusicVolumeAt), 128) << "music";
    EXPECT_EQ(int32At(store, store.size() - 4), 128) << "sound";

    // The credits open over the options and a click takes them away again.
    game.clickCentre(options->getButton(OptionsMenu::CreditsButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("CREDITS"); }, 1000));
    game.keepShot("credits", 5000);
    EXPECT_TRUE(game.onTop("CREDITS"));
    game.click(512, 400);
    EXPECT_TRUE(game.runUntil([&] { return game.onTop("OptionsMenu"); }, 1500));
}

TEST_F(MainMenuScenario, QuitQuestionNoKeepsPlayingAndYesEndsTheGame) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().addProfile("Ann");
    ASSERT_TRUE(game.reachMainMenu());
    game.run(600);
    MainMenu* menu = game.find<MainMenu>();
    for (int answer : {MessageQuestionDialogSimple::No, MessageQuestionDialogSimple::Yes}) {
        game.clickCentre(menu->getButton(MainMenu::ExitButton)->getRect());
        ASSERT_TRUE(game.runUntil([&] { return game.find<QuitDialogScreen>() != nullptr; }, 1000));
        ASSERT_TRUE(answerBox(game, game.find<QuitDialogScreen>()->getDialog(), size_t(answer)));
        game.run(300);
        EXPECT_EQ(game.ended(), answer == MessageQuestionDialogSimple::Yes);
    }
}

// The pause menu's way out ends the story's screens and brings the menu back
// as from the story, with its music started again.
TEST_F(MainMenuScenario, PauseMenuLeadsBackToAFreshMainMenu) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().addProfile("Ann");
    ASSERT_TRUE(game.reachMainMenu());
    game.run(600);
    CorvaneAndVoskApp& app = game.app();
    // Stand-ins for a story step and the pause menu over it.
    app.launchState(new CreditsScreen(app));
    auto* pause = new PauseMenu(app, app.getDisplayControl(), app.pauseMenuActions());
    app.launchState(pause);
    ASSERT_TRUE(game.runUntil([&] { return pause->getButton(PauseMenu::MainMenuButton) != nullptr; }, 2000));
    game.run(300);
    game.clickCentre(pause->getButton(PauseMenu::MainMenuButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.screens() == std::vector<std::string>{"MAIN_MENU"}; }, 3000));
    EXPECT_EQ(game.find<MainMenu>()->getMode(), MainMenu::BackFromStory);
}

// Frames and loud samples of everything the mixer hands to the audio device.
std::atomic<long> mixedFrames{0};
std::atomic<long> loudSamples{0};
void countMix(void*, Uint8* stream, int length) {
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    long loud = 0;
    for (int i = 0; i < length / 2; ++i) loud += samples[i] > 300 || samples[i] < -300;
    loudSamples += loud;
    mixedFrames += length / 4;
}
// Waits on the audio device's own pace only, with a bound in case it stalls.
bool mixFor(long frames) {
    const long until = mixedFrames + frames;
    const Uint32 giveUp = SDL_GetTicks() + 5000;
    while (mixedFrames < until && SDL_GetTicks() < giveUp) SDL_Delay(2);
    return mixedFrames >= until;
}

TEST_F(MainMenuScenario, ButtonHoverAndPressSoundsReachTheOutput) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().addProfile("Ann");
    ASSERT_TRUE(game.reachMainMenu());
    game.run(600);
    MainMenu* menu = game.find<MainMenu>();
    // Quiet music, so that only the buttons can be heard.
    game.app().getSoundSystem()->setMusicVolume(0);
    Mix_SetPostMix(countMix, nullptr);
    ASSERT_TRUE(mixFor(4096)) << "the audio device does not run";
    const long quiet = loudSamples;
    ASSERT_TRUE(mixFor(4096));
    EXPECT_EQ(loudSamples, quiet) << "something sounds before any button";

    const Rect story = menu->getButton(MainMenu::StorySoFarButton)->getRect();
    game.moveMouse(story.x + story.w / 2, story.y + story.h / 2);
    game.frame();
    ASSERT_TRUE(mixFor(8192));
    const long hovered = loudSamples;
    EXPECT_GT(hovered - quiet, 500) << "the hover sound is not heard";
    ASSERT_TRUE(mixFor(22050));
    const long settled = loudSamples;

    game.clickCentre(story);
    game.frame();
    ASSERT_TRUE(mixFor(8192));
    EXPECT_GT(loudSamples - settled, 500) << "the press sound is not heard";
    Mix_SetPostMix(nullptr, nullptr);

    // And the device's output file holds them.
    const std::vector<uint8_t> raw = fileBytes(game.audioPath());
    long loudInFile = 0;
    for (size_t i = 0; i + 1 < raw.size(); i += 2) {
        const int16_t s = int16_t(raw[i] | raw[i + 1] << 8);
        loudInFile += s > 300 || s < -300;
    }
    EXPECT_GT(loudInFile, 500);
}

}  // namespace
