// The puzzles menu: which tiles the progress opens, the page buttons, what a
// padlock or a tile still to come does with a click, and replaying a puzzle
// without touching the story.
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/gui/MenuButton.h"
#include "engine/gui/TextLabel.h"
#include "game/flow/GameFlow.h"
#include "game/menus/MiniGameSlots.h"
#include "game/minigames/dressthedoll/MgDressTheDoll.h"
#include "game/minigames/frame/MiniGameBase.h"
#include "game/minigames/memory/MgMemory.h"
#include "game/minigames/potion/MgPotionMixing.h"
#include "tests/menus/MiniGamesMenuStage.h"

namespace {

using Open = std::vector<bool>;
// Each page holds five tiles, indexed by position 0 to 4; these two vectors are the all-open and
// all-locked pages.
const Open kAllOpen(5, true);
const Open kAllLocked(5, false);

// Each case opens a fresh menu from a stored progress and page, then checks the title, each tile's
// id, lock, cover and hover, and which navigation buttons exist. For example, completedSteps 6
// means seven puzzles are open: page 1 shows puzzles 1 to 5 all open, page 2 shows 6 and 7 open
// and the rest locked, and page 3 shows none open.
TEST_F(MiniGamesMenuStage, ProgressOpensTilesInStoryOrderAndThePageButtonsFollowThePage) {
    struct Case {
        const char* what;
        int completedSteps;
        int menuPage;
        // The value passed to the MiniGamesMenu constructor; the cases where it differs from
        // menuPage show that the lock state follows the stored progress, not this argument.
        int argument;
        Open open;
    };
    const Case cases[] = {
        {"new profile, page 1", -1, 1, 1, kAllLocked},
        {"new profile, page 4", -1, 4, 4, kAllLocked},
        {"seven reached, page 1", 6, 1, 1, kAllOpen},
        {"seven reached, page 2", 6, 2, 2, {true, true, false, false, false}},
        {"seven reached, page 3", 6, 3, 3, kAllLocked},
        {"seven reached, page 6", 6, 6, 6, kAllLocked},
        {"all thirty, page 1", 29, 1, 1, kAllOpen},
        {"all thirty, page 6", 29, 6, 6, kAllOpen},
        {"five reached, page 1", 4, 1, 1, kAllOpen},
        // Chapter two is not reached, however the menu was built.
        {"five reached, page 2 built with 2", 4, 2, 2, kAllLocked},
        {"five reached, page 2 built with 1", 4, 2, 1, kAllLocked},
        {"ten reached, page 3 built with 1", 9, 3, 1, kAllLocked},
        // A damaged store: no more than every puzzle, no fewer than none.
        {"huge count", INT_MAX, 6, 1, kAllOpen},
        {"negative count", INT_MIN, 1, 1, kAllLocked},
    };
    // Every case pops its menu and ends the frame before the next one, so no case sees another's
    // menu on the stack.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MiniGamesMenu* menu = openMenu(c.completedSteps, c.menuPage, c.argument);
        // A fatal check, so the tile ids below are never compared against the wrong page.
        ASSERT_EQ(menu->getPage(), c.menuPage);
        EXPECT_EQ(menu->getTitle()->getText(),
                  app->getLabelManager()->getLabel("MSG_CHAPTER") + " " + std::to_string(c.menuPage));
        for (int i = 0; i < 5; ++i) {
            StaticImageButton* tile = menu->getTile(i);
            ASSERT_TRUE(tile);
            // Tile ids follow 1000 + 10 * page + position + 1. For example, page 3, position 2
            // gives 1033.
            EXPECT_EQ(tile->getId(), 1000 + 10 * c.menuPage + i + 1);
            const Rect r = tile->getRect();
            // The pointer finds a padlock, never the tile, where it is locked.
            send(MouseEvent::Moved, r.x + r.w / 2, r.y + r.h / 2);
            EXPECT_EQ(menu->isOpen(i), bool(c.open[size_t(i)])) << "tile " << i;
            // A point counts as covered when the tile is locked, or when it is open but its slot
            // cannot be replayed. So an open tile with no playable puzzle behind it still shows a
            // cover.
            EXPECT_EQ(coveredAt(menu, r.x + r.w / 2, r.y + r.h / 2),
                      !c.open[size_t(i)] || !MiniGameSlots::canReplay(*MiniGameSlots::byButtonId(tile->getId())))
                << "tile " << i;
            // The tile is hovered exactly when nothing else lies under the pointer at its centre.
            EXPECT_EQ(tile->isHovered(), !coveredAt(menu, r.x + r.w / 2, r.y + r.h / 2)) << "tile " << i;
        }
        // Next exists only below page 6 and Previous only above page 1; the main menu button is
        // always there.
        EXPECT_EQ(menu->getNavigationButton(MiniGamesMenu::NextButton) != nullptr, c.menuPage < 6);
        EXPECT_EQ(menu->getNavigationButton(MiniGamesMenu::PreviousButton) != nullptr, c.menuPage > 1);
        EXPECT_TRUE(menu->getNavigationButton(MiniGamesMenu::MainMenuButton));
        app->popState();
        app->endFrame();
    }
}

// A remembered page is clamped to the range 1 to 6: both 0 and -3 show page 1, while 7 and INT_MAX
// show page 6. The first tile's id follows the page shown; for example, a stored page of 7 gives
// 1061.
TEST_F(MiniGamesMenuStage, ARememberedPageOutsideTheChaptersShowsTheNearestChapter) {
    const struct {
        int menuPage;
        int shown;
    } cases[] = {{0, 1}, {-3, 1}, {7, 6}, {INT_MAX, 6}};
    for (const auto& c : cases) {
        // A count of 29 opens every puzzle, so only the page clamping affects the result.
        MiniGamesMenu* menu = openMenu(29, c.menuPage);
        EXPECT_EQ(menu->getPage(), c.shown) << c.menuPage;
        EXPECT_EQ(menu->getTile(0)->getId(), 1000 + 10 * c.shown + 1);
        app->popState();
        app->endFrame();
    }
}

// Clicking a tile that is locked, or open but not replayable, must leave the menu on top and not
// start it leaving.
TEST_F(MiniGamesMenuStage, PadlocksAndTilesStillToComeStartNothingWhenClicked) {
    // Page 1 of a new profile: every tile locked. Everything reached: 1033 is
    // a puzzle this game cannot play yet, 1035 a likeness without its file.
    const struct {
        const char* what;
        int completedSteps;
        int page;
        // The positions on the page to click, one after another, on the same menu.
        std::vector<int> positions;
    } cases[] = {{"padlocks", -1, 1, {0, 1, 2, 3, 4}},
                 {"still to come", 29, 3, {2}},
                 {"a likeness still to come", 29, 3, {4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MiniGamesMenu* menu = openMenu(c.completedSteps, c.page);
        for (int i : c.positions) {
            clickCentre(menu->getTile(i)->getRect());
            // 600 ms is long enough for any fade a click might start, so a started puzzle or a
            // departing menu would show in the checks below.
            step(600);
            EXPECT_EQ(top(), menu) << "tile " << i;
            EXPECT_NE(menu->getPhase(), ScreenBase::Leaving) << "tile " << i;
        }
        app->popState();
        app->endFrame();
    }
}

// Walks every slot by index. It checks the picture number, the button-id formula and whether
// createReplay gives a game. For example, n = 13 gives 1000 + 10 * (13 / 5 + 1) + 13 % 5 + 1 =
// 1034.
TEST_F(MiniGamesMenuStage, EveryTileOfAPuzzleTheGameHasReplaysItAndOnlyThose) {
    int playable = 0;
    for (int n = 0; n < MiniGameSlots::count; ++n) {
        const MiniGameSlot& slot = *MiniGameSlots::at(n);
        EXPECT_EQ(MiniGameSlots::pictureNumber(slot), n + 1);
        EXPECT_EQ(slot.buttonId, 1000 + 10 * (n / 5 + 1) + n % 5 + 1);
        // createReplay returns null for a slot this game cannot replay, so the result is checked
        // for null before it is used.
        std::unique_ptr<GameState> puzzle = MiniGameSlots::createReplay(slot);
        const std::string name = slot.className;
        // The likenesses of later chapters have no description file yet.
        const bool known = name == "MgMemory" || name == "MgPotionMixing" || name == "MgLetterPuzzle" ||
                           name == "MgFingerCompare" || name == "MgChainPieces" || name == "MgPathFinding2" ||
                           name == "MgFootprints" || name == "MgFingerFinder2" || name == "MgDeflector" ||
                           (name == "MgDressTheDoll" && (slot.buttonId == 1014 || slot.buttonId == 1024));
        // canReplay must agree with what createReplay produced, because the menu's cover check
        // relies on canReplay.
        EXPECT_EQ(MiniGameSlots::canReplay(slot), known) << slot.buttonId;
        if (!known) {
            EXPECT_FALSE(puzzle) << slot.buttonId;
            continue;
        }
        ++playable;
        auto* game = dynamic_cast<MiniGameBase*>(puzzle.get());
        ASSERT_TRUE(game) << slot.buttonId;
        // A replayed puzzle runs in replay mode and does not pop itself on leaving.
        EXPECT_TRUE(game->isReplayMode()) << slot.buttonId;
        EXPECT_FALSE(game->isPopOnLeave()) << slot.buttonId;
    }
    // Three memory, two potion, five tile-puzzle tiles, the print comparison, the Anchor's likeness, the chain,
    // the wheel-tracks route, the rotator, the powder, the likeness on Pier Four, two lamp room signals.
    EXPECT_EQ(playable, 19);
    // The likeness is handed the file its tile names.
    std::unique_ptr<GameState> likeness = MiniGameSlots::createReplay(*MiniGameSlots::byButtonId(1014));
    auto* dressing = dynamic_cast<MgDressTheDoll*>(likeness.get());
    ASSERT_TRUE(dressing);
    // The file name is derived from the tile's chapter and position, and isLoaded shows that the
    // file was actually read; getProblem supplies the failure message.
    EXPECT_EQ(dressing->getDescriptionFile(), "content/config/minigames/dolldressing/1_4.xml");
    EXPECT_TRUE(dressing->isLoaded()) << dressing->getProblem();
    // Position 6 does not exist on any page, so id 1016 has no slot; index 30 has no slot either.
    EXPECT_FALSE(MiniGameSlots::byButtonId(1016));
    EXPECT_FALSE(MiniGameSlots::at(30));
}

// Next twice takes the menu to page 3, and Previous brings it back to page 2. Each turn is stored
// in menuPage, and the main menu button resets menuPage to 1 as the menu leaves.
TEST_F(MiniGamesMenuStage, PageButtonsTurnPagesAndTheMainMenuButtonForgetsThePage) {
    MiniGamesMenu* menu = openMenu(29, 1);
    clickCentre(menu->getNavigationButton(MiniGamesMenu::NextButton)->getRect());
    // Each click waits 600 ms so the new page's fade-in ends before the next click reaches it.
    step(600);
    ASSERT_TRUE(menuOnTop());
    EXPECT_EQ(menuOnTop()->getPage(), 2);
    EXPECT_EQ(detective->menuPage, 2);
    step(600);
    clickCentre(menuOnTop()->getNavigationButton(MiniGamesMenu::NextButton)->getRect());
    // A longer wait, because a page turn runs the fade-out of the old menu and then the fade-in of
    // the new one.
    step(1200);
    clickCentre(menuOnTop()->getNavigationButton(MiniGamesMenu::PreviousButton)->getRect());
    step(600);
    ASSERT_TRUE(menuOnTop());
    EXPECT_EQ(menuOnTop()->getPage(), 2);
    EXPECT_EQ(detective->menuPage, 2);
    step(600);
    // Without the game there is no main menu to go to; the menu still leaves.
    clickCentre(menuOnTop()->getNavigationButton(MiniGamesMenu::MainMenuButton)->getRect());
    step(600);
    EXPECT_FALSE(menuOnTop());
    EXPECT_EQ(detective->menuPage, 1);
}

// Replays a puzzle with a story step, a hint count and a started game already set, then checks
// that cancelling returns to the same page and changes neither the story step nor a single byte of
// the encoded profile.
TEST_F(MiniGamesMenuStage, AReplayedPuzzleLeavesTheStoryAloneAndComesBackToItsPage) {
    struct Case {
        int page;
        int position;
        bool memory;
    };
    // Pages and positions map to tiles 1052 (memory), 1064 (potion) and 1011 (memory); the trace
    // shows 52, 64 and 11.
    const Case cases[] = {{5, 1, true}, {6, 3, false}, {1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page * 10 + c.position + 1);
        GameFlow::instance().setCurrentStep(3);
        detective->hintCount = 4;
        detective->gameStarted = true;
        MiniGamesMenu* menu = openMenu(29, c.page);
        // The profile is encoded before the click, so anything the replay writes into the profile
        // shows up as a difference.
        const std::vector<uint8_t> before = detective->encode();
        clickCentre(menu->getTile(c.position)->getRect());
        step(600);
        auto* puzzle = dynamic_cast<MiniGameBase*>(top());
        ASSERT_TRUE(puzzle);
        EXPECT_TRUE(puzzle->isReplayMode());
        EXPECT_EQ(dynamic_cast<MgMemory*>(puzzle) != nullptr, c.memory);
        EXPECT_EQ(dynamic_cast<MgPotionMixing*>(puzzle) != nullptr, !c.memory);
        // Starting a replay stores the tile's page, which is the page the menu later reopens on.
        EXPECT_EQ(detective->menuPage, c.page);
        ASSERT_TRUE(dismissMessage());  // the tutorial
        ASSERT_EQ(top(), puzzle);
        clickCentre(puzzle->getCancelButton()->getRect());
        // Waits up to 2000 ms, because the puzzle's exit and the menu's return take several fades.
        ASSERT_TRUE(stepUntil([&] { return menuOnTop() != nullptr; }, 2000));
        EXPECT_EQ(menuOnTop()->getPage(), c.page);
        EXPECT_EQ(GameFlow::instance().getCurrentStep(), 3);
        EXPECT_EQ(detective->encode(), before);
        app->popState();
        app->endFrame();
    }
}

}  // namespace

#include "game/menus/MainMenu.h"
#include "tests/menus/ProfileStage.h"

namespace {

// Uses ProfileStage's register, app->profiles, which MainMenu reads through context(), instead of
// the PlayerProfiles singleton.
class PuzzlesButtonStage : public ProfileStage {};

// completedSteps 12 means 13 puzzles are open, so chapter 3 (puzzles 11 to 15) has three open. The
// menu opens on the remembered page 3.
TEST_F(PuzzlesButtonStage, ThePuzzlesButtonOpensTheMenuOnThePageTheDetectiveLeftIt) {
    PlayerProfile* ann = app->profiles.addProfile("Ann");
    ann->completedSteps = 12;
    ann->menuPage = 3;
    auto* menu = new MainMenu(context(), MainMenu::AtStart);
    menu->launch(*app);
    step(600);
    clickCentre(menu->getButton(MainMenu::PuzzlesButton)->getRect());
    step(600);
    auto* puzzles = dynamic_cast<MiniGamesMenu*>(top());
    ASSERT_TRUE(puzzles);
    EXPECT_EQ(puzzles->getPage(), 3);
    EXPECT_EQ(puzzles->getOpenInLastChapter(), 3);
    while (top()) app->popState();
    app->endFrame();
}

}  // namespace

// The menu opens a tile for each finished scene, so the story must meet each
// tile's puzzle after the scene that opens it and before the next scene: a
// tile then never opens on a puzzle the player has not met in the story.
TEST(MiniGameSlotsStory, EachTilesPuzzleFollowsTheSceneThatOpensItBeforeTheNextScene) {
    // CV_CONTENT must name the content root; without it the test fails rather than skipping.
    const char* content = std::getenv("CV_CONTENT");
    ASSERT_NE(content, nullptr);
    GameFlow flow;
    ASSERT_TRUE(flow.load(std::string(content) + "/config/GameFlow.xml"));
    // Collects the indices of the scene steps; the k-th scene opens slot k.
    std::vector<int> scenes;
    for (int i = 0; i < flow.stepCount(); ++i)
        if (flow.getStep(i)->type == "scene") scenes.push_back(i);
    ASSERT_GE(scenes.size(), 5u) << "chapter one holds five scenes";
    // Stops at whichever runs out first, the scenes or the slots.
    for (size_t k = 0; k < scenes.size() && int(k) < MiniGameSlots::count; ++k) {
        const MiniGameSlot& slot = *MiniGameSlots::at(int(k));
        // The search window ends at the next scene, or at the end of the flow after the last
        // scene.
        const int until = k + 1 < scenes.size() ? scenes[k + 1] : flow.stepCount();
        bool met = false;
        for (int i = scenes[k] + 1; i < until && !met; ++i) {
            const GameFlowStep& step = *flow.getStep(i);
            // A slot with a description file is matched by gameDescXml; otherwise it is matched by
            // its gameType number (defaulting to 0) against the slot's variant.
            const bool described = slot.descriptionFile != nullptr;
            met = step.type == slot.className &&
                  (described ? step.attributes.text("gameDescXml") == slot.descriptionFile
                             : step.attributes.number("gameType", 0) == slot.variant);
        }
        EXPECT_TRUE(met) << "tile " << slot.buttonId << " (" << slot.className << ") is not met between scene "
                         << k + 1 << " and the next";
    }
}
