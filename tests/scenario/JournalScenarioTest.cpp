// The journal and the diary in the whole game, with real clicks: the scene's
// journal button and the way back to an unchanged scene, story-so-far from the
// main menu with its page turns and the place kept in the store, and the
// story's own journal and diary steps read through by the automated player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gui/MenuButton.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/TextLabelEx.h"
#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/SaveGame.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/journal/DiaryScreen.h"
#include "game/journal/JournalScreen.h"
#include "game/menus/MainMenu.h"
#include "game/scene/ItemDefinition.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/LiveItem.h"
#include "game/scenescreen/CVScene.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/JournalStepPlayer.h"
#include "tests/scenario/ScenePlayer.h"
#include "tests/support/FileBytes.h"

namespace {

// The furthest page a profile's record in the store file holds, or -100.
int storedJournalPage(const std::string& storePath, const std::string& name) {
    // The record is found as the name followed by two zero bytes, and the page is the byte four
    // past the name's end, read as signed: "Ann" matched at offset 10 reads byte 17, and 0xFF
    // there gives -1. A missing name, or a record cut short, gives -100.
    const std::vector<uint8_t> b = fileBytes(storePath);
    const std::string key = name + std::string(2, '\0');
    auto at = std::search(b.begin(), b.end(), key.begin(), key.end());
    const size_t page = size_t(at - b.begin()) + name.size() + 4;
    return at == b.end() || page >= b.size() ? -100 : int(int8_t(b[page]));
}

// The first scene step showing sceneId, or -1 when none does.
int stepOfScene(int sceneId) {
    const GameFlow& flow = GameFlow::instance();
    for (int i = 0; i < flow.stepCount(); ++i) {
        const GameFlowStep* step = flow.getStep(i);
        if (step->type == "scene" && step->attributes.number("sceneId", -1) == sceneId) return i;
    }
    return -1;
}

std::vector<std::string> goalNames(const ScenePlayer& player) {
    std::vector<std::string> names;
    for (const LiveItem* entry : player.goals()) names.push_back(entry->item->name);
    // Sorted, so two lists compare equal whatever order the scene keeps its goals in.
    std::sort(names.begin(), names.end());
    return names;
}

// Null when nothing is on top or the book on top is not a JournalScreen, such as a diary.
JournalScreen* journalOnTop(GameScenario& game) { return dynamic_cast<JournalScreen*>(JournalStepPlayer::bookOnTop(game)); }

// Presses one of the journal's buttons and waits for the spread it opens.
JournalScreen* turn(GameScenario& game, JournalScreen* journal, int button) {
    if (!JournalStepPlayer::press(game, journal, journal->getButton(button))) return nullptr;
    // A turn puts up a new JournalScreen, so waiting for one other than journal separates the new
    // spread from the old one still showing; after 3000 ms without it the result is null.
    JournalScreen* next = nullptr;
    game.runUntil(
        [&] {
            next = journalOnTop(game);
            return next && next != journal;
        },
        3000);
    return next != journal ? next : nullptr;
}

class JournalScenario : public testing::Test {
protected:
    void SetUp() override { forget(); }
    void TearDown() override { forget(); }
    // Profiles, the story's step and found items outlive each GameScenario, so they are reset
    // before and after every test.
    static void forget() {
        PlayerProfiles::instance().clear();
        GameFlow::instance().startNewGame();
        ItemRegistry::instance().clearAll();
    }
};

}  // namespace

TEST_F(JournalScenario, TheScenesJournalButtonOpensTheBookAndTheSceneComesBackAsItWas) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    ScenePlayer player(game);
    ASSERT_TRUE(player.startStep(stepOfScene(1))) << player.lastProblem();
    ASSERT_TRUE(player.waitForGoals(8000));
    CVScene* scene = player.scene();
    player.dismissTutorial();

    // One item found first, so there is something the journal must not undo.
    std::vector<LiveItem*> goals = player.goals();
    ASSERT_GE(goals.size(), 2u);
    Point at;
    ASSERT_TRUE(player.clickPointFor(*goals[0], at));
    game.click(at.x, at.y);
    // 1500 ms lets the find play out, and the tutorial is dismissed again before the goals are
    // read.
    game.run(1500);
    player.dismissTutorial();
    const std::vector<std::string> before = goalNames(player);
    // Fewer goals than at the start shows the click was taken, so the journal has a find it must
    // keep.
    ASSERT_LT(before.size(), goals.size()) << "the first item was not found";

    game.clickCentre(scene->getJournalButton()->getRect());
    ASSERT_TRUE(game.runUntil([&] { return journalOnTop(game) != nullptr; }, 3000)) << "no journal over the scene";
    JournalScreen* journal = journalOnTop(game);
    // Opened from the scene's button it counts as from the menu, unlike the story's own journal
    // step in the last test.
    EXPECT_TRUE(journal->isFromMenu());
    EXPECT_EQ(game.find<CVScene>(), scene) << "the scene waits underneath";
    game.keepShot("journal", 600);
    // The loop runs over the ids from OkButton to NextChapterButton, so those ids must be
    // consecutive; each button's rectangle must lie within 1024 x 768.
    for (int id = JournalScreen::OkButton; id <= JournalScreen::NextChapterButton; ++id) {
        const Rect r = journal->getButton(id)->getRect();
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 1024 && r.y + r.h <= 768)
            << "journal button " << id << " runs off the screen: " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }

    JournalStepPlayer reader;
    std::string problem;
    // The reader pages through and closes the book; the scene is then waited for until it is back
    // on top and Idle.
    ASSERT_TRUE(reader.play(game, problem)) << problem;
    ASSERT_TRUE(game.runUntil([&] { return player.scene() == scene && scene->getPhase() == ScreenBase::Idle; }, 3000))
        << "the scene did not come back";
    EXPECT_EQ(goalNames(player), before) << "the same goals, the same items found";
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), stepOfScene(1)) << "closing the book does not move the story";

    // And the scene still takes clicks.
    goals = player.goals();
    ASSERT_FALSE(goals.empty());
    ASSERT_TRUE(player.clickPointFor(*goals[0], at));
    game.click(at.x, at.y);
    game.run(1500);
    // Fewer goals than before the journal proves a click was still taken after it.
    EXPECT_LT(player.goals().size(), before.size()) << "an item can still be found after the journal";
}

TEST_F(JournalScenario, StorySoFarTurnsThePagesAndTheFurthestSpreadOutlivesARestart) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfile* ann = PlayerProfiles::instance().addProfile("Ann");
    CorvaneAndVoskApp& app = game.app();
    while (app.topState()) app.popState();
    // Every state was popped just before, so the menu is launched on an empty stack.
    app.launchMainMenu(13);
    MainMenu* menu = game.find<MainMenu>();
    ASSERT_NE(menu, nullptr);
    // Clicks are sent only once the menu has finished appearing and is Idle.
    ASSERT_TRUE(game.runUntil([&] { return menu->getPhase() == ScreenBase::Idle; }, 3000));

    game.clickCentre(menu->getButton(MainMenu::StorySoFarButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return journalOnTop(game) != nullptr; }, 3000)) << "story so far opened nothing";
    JournalScreen* journal = journalOnTop(game);
    EXPECT_TRUE(journal->isFromMenu());
    EXPECT_EQ(journal->getLeftPage(), 0) << "a new game's journal opens at its first entry";
    ASSERT_GE(journal->getBook().pageCount(), 8) << "chapter one's journal is missing";
    EXPECT_EQ(journal->getLeftPageLabel()->getText(), journal->getBook().pageText(0));
    EXPECT_EQ(journal->getLeftPageLabel()->getText().rfind("Chapter One", 0), 0u);
    EXPECT_EQ(game.find<MainMenu>(), menu) << "the menu waits underneath";
    // The story opens chapter one in spreads of two entries told together.
    for (int e = 0; e < 8; ++e) EXPECT_EQ(journal->getBook().lastPageOf(e), e) << "entry " << e << " runs over its page";

    struct Turn {
        int button;
        int leftPage;  // -1: the next chapter's first page
    };
    // Each turn names its button and the left page it must open at; -1 is worked out from
    // findChapter on the page showing before the press. The last Prev chapter, pressed at page 0,
    // stays there, yet turn still expects a new screen.
    const Turn turns[] = {
        {JournalScreen::NextSpreadButton, 2},
        {JournalScreen::NextSpreadButton, 4},
        {JournalScreen::PrevSpreadButton, 2},
        {JournalScreen::NextChapterButton, -1},
        {JournalScreen::PrevChapterButton, 0},
        {JournalScreen::PrevChapterButton, 0},  // the first chapter has none before it
    };
    // Starts at 4, the page the second turn reaches, and rises to the chapter page when that lies
    // further; this is the page the profile and the store must keep.
    int furthest = 4;
    for (const Turn& t : turns) {
        const int expected = t.leftPage >= 0 ? t.leftPage : journal->getBook().findChapter(journal->getLeftPage(), +1);
        furthest = std::max(furthest, expected);
        journal = turn(game, journal, t.button);
        ASSERT_NE(journal, nullptr) << "button " << t.button << " turned no page";
        EXPECT_EQ(journal->getLeftPage(), expected) << "button " << t.button;
        // The right page always shows the page after the left one.
        EXPECT_EQ(journal->getRightPageLabel()->getText(), journal->getBook().pageText(expected + 1));
    }
    ASSERT_TRUE(JournalStepPlayer::press(game, journal, journal->getButton(JournalScreen::OkButton)));
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 3000));
    // The profile's journalEntry stays -1: reading from the menu records only the furthest page.
    EXPECT_EQ(ann->journalPage, furthest);
    EXPECT_EQ(ann->journalEntry, -1) << "reading from the menu must not move where the story's journal opens";
    EXPECT_EQ(storedJournalPage(game.storePath(), "Ann"), furthest);

    // A restart: the register read back from the store alone.
    PlayerProfiles::instance().clear();
    // Profiles were cleared, so the active profile and its page can only come from the store just
    // written.
    ASSERT_TRUE(app.getSaveGame()->load());
    ASSERT_NE(PlayerProfiles::instance().activeProfile(), nullptr);
    EXPECT_EQ(PlayerProfiles::instance().activeProfile()->journalPage, furthest);
    // The menu was never popped, so its pointer and button still stand under the closed book.
    game.clickCentre(menu->getButton(MainMenu::StorySoFarButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return journalOnTop(game) != nullptr; }, 3000));
    EXPECT_EQ(journalOnTop(game)->getLeftPage(), furthest) << "story so far opens at the furthest spread";
}

TEST_F(JournalScenario, TheStorysJournalAndDiaryStepsAreReadAndTheStoryGoesOn) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfile* player = PlayerProfiles::instance().addProfile("Player");
    CorvaneAndVoskApp& app = game.app();
    GameFlow& flow = GameFlow::instance();
    while (app.topState()) app.popState();

    // The first journal step of chapter one: the heading and the first clue.
    flow.setCurrentStep(0);
    // A journal step built as the story builds one, with advance and entry attributes, then
    // launched by hand; with entry 2 the test expects the profile's journalEntry to read 1 and the
    // book to open at page 0.
    std::unique_ptr<GameState> step = flow.createScreen("journal", StepAttributes{{"advance", "1"}, {"entry", "2"}});
    ASSERT_NE(step, nullptr);
    auto* journal = dynamic_cast<JournalScreen*>(step.get());
    ASSERT_NE(journal, nullptr);
    app.launchState(step.release());
    EXPECT_FALSE(journal->isFromMenu());
    EXPECT_EQ(journal->getLeftPage(), 0);
    EXPECT_EQ(player->journalEntry, 1);
    // The entries of chapters one and two each keep to one page, so that each
    // journal step of the story opens on its two new entries.
    const JournalBook& book = journal->getBook();
    ASSERT_GE(book.entryCount(), 19);
    // Entries 0 to 18 each start on the page of their own number, so page n shows entry n.
    for (int entry = 0; entry <= 18; ++entry) EXPECT_EQ(book.firstPageOf(entry), entry) << "entry " << entry;
    JournalStepPlayer reader;
    ASSERT_TRUE(reader.handles(game));
    std::string problem;
    ASSERT_TRUE(reader.play(game, problem)) << problem;
    EXPECT_EQ(flow.getCurrentStep(), 1) << "OK on the story's journal moves the story on";
    game.run(300);

    // The diary over whatever the story shows: plain, then Vosk's own pages.
    std::unique_ptr<GameState> diaryStep = flow.createScreen("Diary", StepAttributes{});
    auto* diary = dynamic_cast<DiaryScreen*>(diaryStep.get());
    ASSERT_NE(diary, nullptr);
    app.launchState(diaryStep.release());
    // The stack size before the diary; every diary here must leave it at exactly this size.
    const size_t under = app.getStates().size() - 1;
    ASSERT_TRUE(game.runUntil([&] { return diary->getPhase() == ScreenBase::Idle; }, 3000));
    EXPECT_EQ(diary->getLeftPageLabel()->getText(), diary->getBook().pageText(0));
    game.keepShot("diary", 600);
    const Rect ok = diary->getOkButton()->getRect();
    EXPECT_LE(ok.y + ok.h, 768) << "the diary's OK runs off the foot of the screen";
    ASSERT_GE(diary->getBook().pageCount(), 4) << "Vosk's diary needs his two pages after the station's";
    ASSERT_TRUE(reader.play(game, problem)) << problem;
    EXPECT_EQ(app.getStates().size(), under) << "the diary leaves the screen under it on top";
    EXPECT_EQ(flow.getCurrentStep(), 1) << "a diary over another screen does not move the story";

    // The entry attribute "Schematic" yields the Schematic kind checked below, with a book of
    // exactly two pages.
    std::unique_ptr<GameState> schematicStep = flow.createScreen("Diary", StepAttributes{{"entry", "Schematic"}});
    auto* schematic = dynamic_cast<DiaryScreen*>(schematicStep.get());
    ASSERT_NE(schematic, nullptr);
    app.launchState(schematicStep.release());
    ASSERT_TRUE(game.runUntil([&] { return schematic->getPhase() == ScreenBase::Idle; }, 3000));
    EXPECT_EQ(schematic->getKind(), DiaryScreen::Schematic);
    EXPECT_FALSE(schematic->getLeftPageLabel()->getText().empty());
    EXPECT_EQ(schematic->getBook().pageCount(), 2) << "each of the notes must fit its page";
    EXPECT_EQ(schematic->getRightPageLabel()->getText(), schematic->getBook().pageText(1));
    game.keepShot("schematic", 600);
    ASSERT_TRUE(reader.play(game, problem)) << problem;
    EXPECT_EQ(app.getStates().size(), under);

    // Vosk's own pages straight away, as the plain diary hands them over.
    auto* vosk = new DiaryScreen(DiaryScreen::Vosk);
    // Built directly rather than through createScreen, and handed to launchState as the released
    // steps were.
    app.launchState(vosk);
    ASSERT_TRUE(game.runUntil([&] { return vosk->getPhase() == ScreenBase::Idle; }, 3000));
    // This book opens at page 2 rather than 0, so pages 2 and 3 must be the first pages of entries
    // 2 and 3.
    EXPECT_EQ(vosk->getBook().firstPageOf(2), 2) << "the station's pages must each fit a page in Vosk's hand";
    EXPECT_EQ(vosk->getBook().firstPageOf(3), 3) << "Vosk's first entry must fit its page";
    EXPECT_EQ(vosk->getLeftPageLabel()->getText(), vosk->getBook().pageText(2));
    EXPECT_EQ(vosk->getRightPageLabel()->getText(), vosk->getBook().pageText(3));
    game.keepShot("vosk", 600);
    // Reading through and closing Vosk's pages brings the stack back to the size it had before
    // every diary.
    ASSERT_TRUE(reader.play(game, problem)) << problem;
    EXPECT_EQ(app.getStates().size(), under);
}
