// Each chapter played by the automated player through the real game with real
// input, from a detective placed at the chapter's first step to its last, then
// the chapter's five puzzles replayed from its page of the puzzles menu. One
// test per chapter, each its own CTest entry, so chapters run side by side.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/MenuButton.h"
#include "engine/gui/MessageQuestionDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/menus/CreditsScreen.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MiniGameSlots.h"
#include "game/menus/MiniGamesMenu.h"
#include "game/menus/QuitDialogScreen.h"
#include "tests/scenario/ChainPiecesStepPlayer.h"
#include "tests/scenario/Chapters/ChapterSpan.h"
#include "tests/scenario/DialogStepPlayer.h"
#include "tests/scenario/DressTheDollStepPlayer.h"
#include "tests/scenario/FingerCompareStepPlayer.h"
#include "tests/scenario/FingerFinderStepPlayer.h"
#include "tests/scenario/FingerOrderStepPlayer.h"
#include "tests/scenario/FootprintsStepPlayer.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/JournalStepPlayer.h"
#include "tests/scenario/LetterPuzzleStepPlayer.h"
#include "tests/scenario/MemoryStepPlayer.h"
#include "tests/scenario/PathfindingStepPlayer.h"
#include "tests/scenario/PotionStepPlayer.h"
#include "tests/scenario/SceneStepPlayer.h"
#include "tests/scenario/StaticScreenStepPlayer.h"
#include "tests/scenario/StoryPlayer.h"
#include "tests/support/FileBytes.h"

namespace {

const char* const kPlayerName = "Tess";

// Where the store keeps the register: behind the 14-byte header, the two
// one-byte flags and the two volumes; then the count, the record size, the record.
constexpr size_t kProfilesAt = 20;

// The credits that follow the story's closing text: a click sends them off.
class CreditsStepPlayer final : public StepPlayer {
public:
    const char* name() const override { return "credits"; }
    bool handles(GameScenario& game) const override {
        return dynamic_cast<CreditsScreen*>(game.app().topState()) != nullptr;
    }
    bool play(GameScenario& game, std::string& problem) override {
        game.run(1000);
        game.click(512, 384);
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
    {"MgFingerCompare", {"print comparison"}},
    {"MgFingerOrder", {"finger order"}},
    {"MgDressTheDoll", {"likeness"}},
    {"MgFootprints", {"footprints"}},
    {"MgPathfinding", {"route on the town map"}},
    {"MgPathFinding2", {"route on the town map"}},
    {"MgChainPieces", {"chain pieces"}},
    {"MgFingerFinder2", {"powder on the prints"}},
    {"journal", {"journal"}},
    {"Diary", {"journal"}},
    {"StaticImageScreen", {"static screen"}},
    {"StaticTextScreen", {"static screen", "credits"}}};

// The players the chapter's steps call for, step by step.
std::vector<std::string> expectedPlayers(const GameFlow& flow, const ChapterSpan& span) {
    std::vector<std::string> expected;
    for (int i = span.firstStep; i < span.endStep; ++i) {
        const std::string& type = flow.getStep(i)->type;
        if (kPlayersOfStep.count(type))
            for (const std::string& player : kPlayersOfStep.at(type)) expected.push_back(player);
        else
            expected.push_back(type);
    }
    return expected;
}

int countSteps(const GameFlow& flow, const ChapterSpan& span, const char* type) {
    int n = 0;
    for (int i = span.firstStep; i < span.endStep; ++i) n += flow.getStep(i)->type == type;
    return n;
}

// A detective as the story leaves one at the chapter's first step: the scenes
// of the chapters before counted, the story begun unless this is its start.
PlayerProfile* placeDetective(const ChapterSpan& span) {
    PlayerProfile* profile = PlayerProfiles::instance().addProfile(kPlayerName);
    profile->progressValue = span.firstStep;
    profile->completedSteps = span.completedStepsBefore();
    profile->gameStarted = span.firstStep > 0;
    // The casebook read as far as the chapters before opened it.
    const GameFlow& flow = GameFlow::instance();
    for (int i = 0; i < span.firstStep; ++i) {
        const GameFlowStep& step = *flow.getStep(i);
        if (step.type == "journal" && step.attributes.has("advance"))
            profile->journalEntry = std::max(profile->journalEntry, step.attributes.number("advance"));
    }
    GameFlow::instance().setProgressValue(span.firstStep);
    return profile;
}

// Play from the main menu: a new story starts at once, a begun one asks first.
void startFromTheMainMenu(GameScenario& game) {
    game.run(600);
    MainMenu* menu = game.find<MainMenu>();
    ASSERT_NE(menu, nullptr);
    game.clickCentre(menu->getButton(MainMenu::PlayButton)->getRect());
    game.run(60);
    if (MessageQuestionDialogSimple* question = menu->getQuestion()) {
        const size_t yes = MessageQuestionDialogSimple::Yes;
        ASSERT_TRUE(game.runUntil([&] { return question->getButtons().size() > yes; }, 2000));
        game.clickCentre(question->getButtons()[yes]->getRect());
    }
    ASSERT_TRUE(game.runUntil([&] { return game.count<MainMenu>() == 0; }, 3000)) << "Play did not go on with the story";
}

MiniGamesMenu* puzzlesMenuReady(GameScenario& game) {
    auto* puzzles = dynamic_cast<MiniGamesMenu*>(game.app().topState());
    return puzzles && puzzles->getPhase() == ScreenBase::Idle ? puzzles : nullptr;
}

// Opens the puzzles menu from the main menu and turns to `page`.
void openPuzzlesAt(GameScenario& game, int page) {
    game.run(600);
    MainMenu* menu = game.find<MainMenu>();
    ASSERT_NE(menu, nullptr);
    game.clickCentre(menu->getButton(MainMenu::PuzzlesButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenuReady(game) != nullptr; }, 3000)) << "no puzzles menu";
    for (int turns = 0; puzzlesMenuReady(game)->getPage() != page && turns < MiniGameSlots::count; ++turns) {
        const int from = puzzlesMenuReady(game)->getPage();
        const int way = from < page ? MiniGamesMenu::NextButton : MiniGamesMenu::PreviousButton;
        game.run(300);
        game.clickCentre(puzzlesMenuReady(game)->getNavigationButton(way)->getRect());
        ASSERT_TRUE(game.runUntil([&] { return puzzlesMenuReady(game) && puzzlesMenuReady(game)->getPage() != from; }, 3000))
            << "the page did not turn from " << from;
    }
    ASSERT_EQ(puzzlesMenuReady(game)->getPage(), page);
}

// Every open tile of the page on show, played to its end by the story's
// players; the ids of those played, in order.
std::vector<int> replayOpenTiles(GameScenario& game, StoryPlayer& story) {
    std::vector<int> replayed;
    const int stepBefore = GameFlow::instance().getCurrentStep();
    for (int position = 0; position < MiniGameSlots::perPage; ++position) {
        EXPECT_TRUE(game.runUntil([&] { return puzzlesMenuReady(game) != nullptr; }, 3000)) << "tile " << position;
        MiniGamesMenu* puzzles = puzzlesMenuReady(game);
        if (!puzzles) return replayed;
        const MiniGameSlot& slot = *MiniGameSlots::at(MiniGameSlots::perPage * (puzzles->getPage() - 1) + position);
        if (!puzzles->isOpen(position) || !MiniGameSlots::canReplay(slot)) continue;
        game.clickCentre(puzzles->getTile(position)->getRect());
        if (!game.runUntil([&] { return game.count<MiniGamesMenu>() == 0; }, 3000)) {
            ADD_FAILURE() << "tile " << slot.buttonId << " started nothing";
            return replayed;
        }
        std::string problem;
        if (!story.playUntil([&] { return puzzlesMenuReady(game) != nullptr; }, int(story.getPlayed().size()) + 3,
                             problem)) {
            ADD_FAILURE() << "replaying tile " << slot.buttonId << ": " << problem;
            return replayed;
        }
        replayed.push_back(slot.buttonId);
        EXPECT_EQ(GameFlow::instance().getCurrentStep(), stepBefore) << "a replay moved the story";
    }
    return replayed;
}

// Leaving through the menu's quit question writes the store as the game ends.
void quitThroughTheMenu(GameScenario& game) {
    game.run(600);
    MainMenu* menu = game.find<MainMenu>();
    ASSERT_NE(menu, nullptr);
    game.clickCentre(menu->getButton(MainMenu::ExitButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.find<QuitDialogScreen>() != nullptr; }, 2000));
    MessageQuestionDialogSimple* question = game.find<QuitDialogScreen>()->getDialog();
    const size_t yes = MessageQuestionDialogSimple::Yes;
    ASSERT_TRUE(game.runUntil([&] { return question->getButtons().size() > yes; }, 2000));
    game.clickCentre(question->getButtons()[yes]->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.ended(); }, 3000)) << "the game did not end";
}

std::unique_ptr<PlayerProfile> storedDetective(const std::string& storePath) {
    const std::vector<uint8_t> store = fileBytes(storePath);
    if (store.size() < kProfilesAt + 8 || int32At(store, kProfilesAt) != 1) return nullptr;
    const int32_t recordSize = int32At(store, kProfilesAt + 4);
    if (recordSize <= 0 || kProfilesAt + 8 + size_t(recordSize) > store.size()) return nullptr;
    return PlayerProfile::decode(store.data() + kProfilesAt + 8, size_t(recordSize));
}

void playChapter(int chapter) {
    PlayerProfiles::instance().clear();
    GameFlow::instance().startNewGame();
    GameScenario game;
    ASSERT_TRUE(game.booted());
    GameFlow& flow = GameFlow::instance();
    const ChapterSpan span = ChapterSpan::of(flow, chapter);
    ASSERT_TRUE(span.found()) << "the story holds no chapter " << chapter;
    PlayerProfile* profile = placeDetective(span);
    ASSERT_TRUE(game.reachMainMenu());
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 3000)) << "a placed detective was asked a name";
    startFromTheMainMenu(game);
    if (testing::Test::HasFatalFailure()) return;

    StoryPlayer story(game);
    auto dialogs = std::make_unique<DialogStepPlayer>();
    DialogStepPlayer& dialogPlayer = *dialogs;
    story.add(std::move(dialogs));
    story.add(std::make_unique<SceneStepPlayer>());
    story.add(std::make_unique<MemoryStepPlayer>());
    story.add(std::make_unique<PotionStepPlayer>());
    story.add(std::make_unique<LetterPuzzleStepPlayer>());
    story.add(std::make_unique<FingerCompareStepPlayer>());
    story.add(std::make_unique<FingerOrderStepPlayer>());
    story.add(std::make_unique<DressTheDollStepPlayer>());
    story.add(std::make_unique<FootprintsStepPlayer>());
    story.add(std::make_unique<PathfindingStepPlayer>());
    story.add(std::make_unique<ChainPiecesStepPlayer>());
    story.add(std::make_unique<FingerFinderStepPlayer>());
    story.add(std::make_unique<JournalStepPlayer>());
    story.add(std::make_unique<StaticScreenStepPlayer>());
    story.add(std::make_unique<CreditsStepPlayer>());

    // To the chapter's last step; the story's last chapter ends in the main menu.
    const bool last = span.endsTheStory(flow);
    const int steps = span.endStep - span.firstStep;
    std::string problem;
    const bool finished = story.playUntil(
        [&] {
            // The credits that close a chapter roll over the next one's first screen.
            return flow.getCurrentStep() >= span.endStep && game.count<CreditsScreen>() == 0 &&
                   (!last || game.onTop("MAIN_MENU"));
        },
        steps + 8,
        problem);
    ASSERT_TRUE(finished) << "chapter " << chapter << ": " << problem;
    // Every step was played once, in order, by the player its kind needs.
    EXPECT_EQ(story.getPlayed(), expectedPlayers(flow, span));
    EXPECT_EQ(countSteps(flow, span, "scene"), ChapterSpan::kScenesPerChapter);

    // The lines read as written, and at least one speaks to the player by name.
    bool named = false;
    for (const std::string& line : dialogPlayer.getLines()) {
        EXPECT_EQ(line.find("error::"), std::string::npos) << line;
        EXPECT_EQ(line.find('%'), std::string::npos) << line;
        named = named || line.find(kPlayerName) != std::string::npos;
    }
    EXPECT_TRUE(named) << "no line names the player";
    EXPECT_EQ(dialogPlayer.getOverflowingLines(), std::vector<std::string>()) << "lines cut off by their panel";
    EXPECT_LE(dialogPlayer.getPointerMoves(), countSteps(flow, span, "StoryDialog"))
        << "the pointer moved to Continue once per dialog at most";
    EXPECT_EQ(dialogPlayer.getPresses(), int(dialogPlayer.getLines().size())) << "every press was taken";

    ASSERT_EQ(PlayerProfiles::instance().activeProfile(), profile);
    EXPECT_TRUE(profile->gameStarted);
    EXPECT_EQ(profile->completedSteps, span.completedStepsAfter()) << "one count per scene";
    EXPECT_EQ(profile->scenePhase, 0);
    EXPECT_GE(profile->hintCount, 5) << "no hint was used, so none is missing";
    const int hints = profile->hintCount;

    // Closing the window keeps the detective where the chapter left them, and a
    // new start reads them back.
    if (!last) {
        game.closeWindow();
        game.run(600);
        if (QuitDialogScreen* quit = game.find<QuitDialogScreen>()) {
            MessageQuestionDialogSimple* question = quit->getDialog();
            const size_t yes = MessageQuestionDialogSimple::Yes;
            ASSERT_TRUE(game.runUntil([&] { return question->getButtons().size() > yes; }, 2000));
            game.clickCentre(question->getButtons()[yes]->getRect());
        }
        ASSERT_TRUE(game.runUntil([&] { return game.ended(); }, 3000)) << "closing the window did not end the game";
        ASSERT_TRUE(game.restart());
        ASSERT_TRUE(game.reachMainMenu());
        ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 3000));
        profile = PlayerProfiles::instance().activeProfile();
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->progressValue, span.endStep);
    }

    // The chapter's page of the puzzles menu: all five tiles open, each played
    // to its won message by the same players, the story left where it was.
    openPuzzlesAt(game, chapter);
    if (testing::Test::HasFatalFailure()) return;
    std::vector<int> expectedTiles;
    for (int position = 0; position < MiniGameSlots::perPage; ++position)
        expectedTiles.push_back(MiniGameSlots::at(MiniGameSlots::perPage * (chapter - 1) + position)->buttonId);
    EXPECT_EQ(replayOpenTiles(game, story), expectedTiles);
    EXPECT_EQ(profile->completedSteps, span.completedStepsAfter());
    MiniGamesMenu* puzzles = puzzlesMenuReady(game);
    ASSERT_NE(puzzles, nullptr);
    game.clickCentre(puzzles->getNavigationButton(MiniGamesMenu::MainMenuButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 3000)) << "the puzzles menu did not lead back";

    quitThroughTheMenu(game);
    if (testing::Test::HasFatalFailure()) return;
    std::unique_ptr<PlayerProfile> stored = storedDetective(game.storePath());
    ASSERT_NE(stored, nullptr) << "the store does not hold the one detective";
    EXPECT_EQ(stored->name, kPlayerName);
    EXPECT_EQ(stored->progressValue, span.endStep) << "the chapter's end is kept";
    EXPECT_EQ(stored->completedSteps, span.completedStepsAfter());
    EXPECT_EQ(stored->scenePhase, 0);
    EXPECT_EQ(stored->hintCount, hints);
    EXPECT_TRUE(stored->gameStarted);
}

TEST(Chapter, One) { playChapter(1); }
TEST(Chapter, Two) { playChapter(2); }

}  // namespace
