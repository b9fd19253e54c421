// Chapter one played from a first start to the menu after its closing screens,
// then its puzzles replayed from the puzzles menu,
// through the real game with real input, by the automated player.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/MenuButton.h"
#include "game/menus/CreditsScreen.h"
#include "engine/gui/MessageQuestionDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MiniGameSlots.h"
#include "game/menus/MiniGamesMenu.h"
#include "game/menus/QuitDialogScreen.h"
#include "tests/scenario/DialogStepPlayer.h"
#include "tests/scenario/FingerCompareStepPlayer.h"
#include "tests/scenario/FingerOrderStepPlayer.h"
#include "tests/scenario/DressTheDollStepPlayer.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/JournalStepPlayer.h"
#include "tests/scenario/LetterPuzzleStepPlayer.h"
#include "tests/scenario/MemoryStepPlayer.h"
#include "tests/scenario/PotionStepPlayer.h"
#include "tests/scenario/SceneStepPlayer.h"
#include "tests/scenario/StaticScreenStepPlayer.h"
#include "tests/scenario/StoryPlayer.h"
#include "tests/support/FileBytes.h"

namespace {

// Typed at the name entry, then looked for in the dialog lines, the active profile and the stored
// record.
const char* const kPlayerName = "Tess";

// Where the store keeps the register: behind the 14-byte header, the two
// one-byte flags and the two volumes; then the count, the record size, the record.
constexpr size_t kProfilesAt = 20;

// The credits that follow the story's closing text: a click sends them off.
class CreditsStepPlayer final : public StepPlayer {
public:
    // credits is the name kPlayersOfStep expects after static screen for a StaticTextScreen step.
    const char* name() const override { return "credits"; }
    bool handles(GameScenario& game) const override {
        return dynamic_cast<CreditsScreen*>(game.app().topState()) != nullptr;
    }
    bool play(GameScenario& game, std::string& problem) override {
        // Waits a second first, then clicks once.
        game.run(1000);
        game.click(512, 384);
        // Done only when no CreditsScreen is left on the stack.
        if (game.runUntil([&] { return game.count<CreditsScreen>() == 0; }, 3000)) return true;
        problem = "the credits did not leave on a click";
        return false;
    }
};

// Which players each kind of story step needs, in the order they play.
const std::map<std::string, std::vector<std::string>> kPlayersOfStep = {
    {"StoryDialog", {"dialog"}},
    {"scene", {"scene"}},
    {"MgMemory", {"memory"}},
    {"MgPotionMixing", {"potion"}},
    {"MgLetterPuzzle", {"tile puzzle"}},
    {"MgDressTheDoll", {"likeness"}},
    {"journal", {"journal"}},
    {"Diary", {"journal"}},
    {"StaticImageScreen", {"static screen"}},
    {"StaticTextScreen", {"static screen", "credits"}}};

TEST(ChapterOne, PlayedThroughFromAFirstStartToTheMenuAfterItsClosingScreens) {
    // Profiles are cleared and a new game begun before the boot, so this is a first start that
    // asks for a name.
    PlayerProfiles::instance().clear();
    GameFlow::instance().startNewGame();
    GameScenario game;
    ASSERT_TRUE(game.booted());
    GameFlow& flow = GameFlow::instance();
    ASSERT_GT(flow.stepCount(), 0);

    // A first start asks for a name before the menu takes clicks.
    ASSERT_TRUE(game.reachMainMenu());
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("PLAYER_NAME_ENTRY"); }, 3000)) << "no name asked for";
    // The name is typed, then Return sends it after a short pause.
    game.type(kPlayerName);
    game.run(300);
    game.press(SDLK_RETURN);
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 3000)) << "the name entry did not close";
    game.run(600);
    MainMenu* menu = game.find<MainMenu>();
    ASSERT_NE(menu, nullptr);
    game.clickCentre(menu->getButton(MainMenu::PlayButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.count<MainMenu>() == 0; }, 3000)) << "Play did not start the story";

    StoryPlayer story(game);
    // References are kept before the players move into story, so their lines, presses and variants
    // can be read after the run.
    auto dialogs = std::make_unique<DialogStepPlayer>();
    auto memory = std::make_unique<MemoryStepPlayer>();
    auto potion = std::make_unique<PotionStepPlayer>();
    DialogStepPlayer& dialogPlayer = *dialogs;
    MemoryStepPlayer& memoryPlayer = *memory;
    PotionStepPlayer& potionPlayer = *potion;
    story.add(std::move(dialogs));
    story.add(std::make_unique<SceneStepPlayer>());
    story.add(std::move(memory));
    story.add(std::move(potion));
    story.add(std::make_unique<LetterPuzzleStepPlayer>());
    story.add(std::make_unique<FingerCompareStepPlayer>());
    story.add(std::make_unique<FingerOrderStepPlayer>());
    story.add(std::make_unique<DressTheDollStepPlayer>());
    story.add(std::make_unique<JournalStepPlayer>());
    story.add(std::make_unique<StaticScreenStepPlayer>());
    story.add(std::make_unique<CreditsStepPlayer>());

    const int steps = flow.stepCount();
    std::string problem;
    // Done once the current step is past the last one and the main menu is back on top. steps + 8
    // is passed as the limit of the run.
    const bool finished = story.playUntil(
        [&] { return flow.getCurrentStep() >= steps && game.onTop("MAIN_MENU"); }, steps + 8, problem);
    ASSERT_TRUE(finished) << problem;

    // Every step was played once, in order, by the player its kind needs.
    std::vector<std::string> expected;
    int scenes = 0, dialogCount = 0;
    // Builds the expected play list. A StaticTextScreen step yields two entries, static screen
    // then credits. A type missing from kPlayersOfStep is expected under its own type string.
    for (int i = 0; i < steps; ++i) {
        const std::string& type = flow.getStep(i)->type;
        scenes += type == "scene";
        dialogCount += type == "StoryDialog";
        if (kPlayersOfStep.count(type))
            for (const std::string& player : kPlayersOfStep.at(type)) expected.push_back(player);
        else
            expected.push_back(type);
    }
    EXPECT_EQ(story.getPlayed(), expected);
    // The replay menu lists chapter one's puzzles with these variants.
    EXPECT_EQ(memoryPlayer.getLastVariant(), 2);
    EXPECT_EQ(potionPlayer.getLastVariant(), 1);

    // The lines read as written, and at least one speaks to the player by name.
    bool named = false;
    for (const std::string& line : dialogPlayer.getLines()) {
        // No line may show an error:: marker or a raw % character.
        EXPECT_EQ(line.find("error::"), std::string::npos) << line;
        EXPECT_EQ(line.find('%'), std::string::npos) << line;
        named = named || line.find(kPlayerName) != std::string::npos;
    }
    EXPECT_TRUE(named) << "no line names the player";
    // The pointer may move at most once per dialog.
    EXPECT_LE(dialogPlayer.getPointerMoves(), dialogCount) << "the pointer moved to Continue once per dialog at most";
    // Exactly one press per line shown.
    EXPECT_EQ(dialogPlayer.getPresses(), int(dialogPlayer.getLines().size())) << "every press was taken";

    const PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->name, kPlayerName);
    EXPECT_TRUE(profile->gameStarted);
    // completedSteps starts at -1 and each scene adds one: with 4 scenes it ends at 3.
    EXPECT_EQ(profile->completedSteps, scenes - 1) << "one count per scene, from -1";
    EXPECT_EQ(profile->scenePhase, 0);
    EXPECT_GE(profile->hintCount, 5) << "no hint was used, so none is missing";
    const int hints = profile->hintCount;

    // Every puzzle reached so far replays from the puzzles menu, played by the
    // same players, and the story stays where it ended.
    const int stepAtEnd = flow.getCurrentStep();
    const int progressAtEnd = profile->progressValue;
    game.run(600);
    menu = game.find<MainMenu>();
    ASSERT_NE(menu, nullptr);
    game.clickCentre(menu->getButton(MainMenu::PuzzlesButton)->getRect());
    // Returns the puzzles menu only when it is on top and Idle, so no click lands while it is
    // still changing.
    auto puzzlesMenuReady = [&]() -> MiniGamesMenu* {
        auto* puzzles = dynamic_cast<MiniGamesMenu*>(game.app().topState());
        return puzzles && puzzles->getPhase() == ScreenBase::Idle ? puzzles : nullptr;
    };
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenuReady() != nullptr; }, 3000)) << "no puzzles menu";
    std::vector<int> replayed;
    // Walks the tiles of the page shown. The slot index is perPage * (page - 1) + position; if
    // perPage were 6, page 2 position 1 would be slot 7.
    for (int position = 0; position < MiniGameSlots::perPage; ++position) {
        ASSERT_TRUE(game.runUntil([&] { return puzzlesMenuReady() != nullptr; }, 3000)) << "tile " << position;
        MiniGamesMenu* puzzles = puzzlesMenuReady();
        const MiniGameSlot& slot = *MiniGameSlots::at(MiniGameSlots::perPage * (puzzles->getPage() - 1) + position);
        // Closed tiles and slots that cannot be replayed are skipped without a click.
        if (!puzzles->isOpen(position) || !MiniGameSlots::canReplay(slot)) continue;
        game.clickCentre(puzzles->getTile(position)->getRect());
        // A tile's click counts only once the menu has left the stack.
        ASSERT_TRUE(game.runUntil([&] { return game.count<MiniGamesMenu>() == 0; }, 3000))
            << "tile " << slot.buttonId << " started nothing";
        std::string replayProblem;
        // Played by the same StoryPlayer until the puzzles menu is back and Idle.
        const bool back = story.playUntil([&] { return puzzlesMenuReady() != nullptr; },
                                          int(story.getPlayed().size()) + 3, replayProblem);
        ASSERT_TRUE(back) << "replaying tile " << slot.buttonId << ": " << replayProblem;
        replayed.push_back(slot.buttonId);
        EXPECT_EQ(flow.getCurrentStep(), stepAtEnd) << "a replay moved the story";
    }
    // Each scene finished opens the next tile of the first page.
    std::vector<int> opened;
    // The expected tiles are the first min(scenes, perPage) slots that can be replayed, in slot
    // order. For example, 3 scenes give slots 0 to 2, where replayable.
    for (int position = 0; position < scenes && position < MiniGameSlots::perPage; ++position)
        if (MiniGameSlots::canReplay(*MiniGameSlots::at(position)))
            opened.push_back(MiniGameSlots::at(position)->buttonId);
    EXPECT_EQ(replayed, opened);
    EXPECT_GE(replayed.size(), 3u);
    // Replays leave the progress value and the completed count as they were.
    EXPECT_EQ(profile->progressValue, progressAtEnd);
    EXPECT_EQ(profile->completedSteps, scenes - 1);
    // Leaves through the menu's MainMenuButton.
    game.clickCentre(puzzlesMenuReady()->getNavigationButton(MiniGamesMenu::MainMenuButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 3000)) << "the puzzles menu did not lead back";

    // Leaving through the menu's quit question writes the store as the game ends.
    game.run(600);
    menu = game.find<MainMenu>();
    ASSERT_NE(menu, nullptr);
    // Exit brings up the quit question, whose Yes button is clicked below.
    game.clickCentre(menu->getButton(MainMenu::ExitButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.find<QuitDialogScreen>() != nullptr; }, 2000));
    MessageQuestionDialogSimple* question = game.find<QuitDialogScreen>()->getDialog();
    const size_t yes = MessageQuestionDialogSimple::Yes;
    // Waits until the button list reaches the Yes index, so indexing it below stays in range.
    ASSERT_TRUE(game.runUntil([&] { return question->getButtons().size() > yes; }, 2000));
    game.clickCentre(question->getButtons()[yes]->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.ended(); }, 3000)) << "the game did not end";

    // Read after the game has ended, so the file holds what the quit wrote.
    const std::vector<uint8_t> store = fileBytes(game.storePath());
    // The profile count is read at offset 20, the record size at 24, and the record itself starts
    // at 28.
    ASSERT_EQ(int32At(store, kProfilesAt), 1) << "one profile stored";
    const int32_t recordSize = int32At(store, kProfilesAt + 4);
    ASSERT_GT(recordSize, 0);
    // Checked before decoding, so the record cannot run past the file. With a record size of 100,
    // the file must hold at least 128 bytes.
    ASSERT_LE(kProfilesAt + 8 + size_t(recordSize), store.size());
    std::unique_ptr<PlayerProfile> stored = PlayerProfile::decode(store.data() + kProfilesAt + 8, size_t(recordSize));
    ASSERT_NE(stored, nullptr) << "the stored record does not decode";
    EXPECT_EQ(stored->name, kPlayerName);
    // A progressValue equal to the step count marks the story's end.
    EXPECT_EQ(stored->progressValue, steps) << "the story's end is kept";
    EXPECT_EQ(stored->completedSteps, scenes - 1);
    EXPECT_EQ(stored->scenePhase, 0);
    EXPECT_EQ(stored->hintCount, hints);
    EXPECT_TRUE(stored->gameStarted);
}

}  // namespace
