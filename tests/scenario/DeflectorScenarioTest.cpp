// The whole game: the deflector puzzle made by the story's step type over the
// main menu, each variant played to its won message by its step player.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/menus/MainMenu.h"
#include "game/minigames/deflector/DeflectorPiece.h"
#include "game/minigames/deflector/DeflectorShape.h"
#include "game/minigames/deflector/DeflectorSolver.h"
#include "game/minigames/deflector/MgDeflector.h"
#include "tests/scenario/DeflectorStepPlayer.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/CleanRegister.h"
#include "tests/scenario/MenusOnTop.h"

namespace {

TEST(DeflectorScenario, EachVariantShownOverAScreenIsLitAndLeavesItBehind) {
    // Clears the profile register now and again on leaving, when it also puts the story back at
    // step 0, so the place set here does not reach other tests.
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().addProfile("Ada");
    GameFlow& flow = GameFlow::instance();
    // Step 2 is a known place, checked at the end to prove that a puzzle shown over a screen
    // leaves the story where it was.
    flow.setCurrentStep(2);
    while (game.app().topState()) game.app().popState();
    game.app().launchMainMenu(MainMenu::AtStart);
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000));

    for (int variant = 0; variant < MgDeflector::kVariants; ++variant) {
        // With noPushOnLeave on the step, winning is expected to bring the main menu back on top
        // with the story still at step 2.
        const StepAttributes step{{"type", "MgDeflector"}, {"gameType", std::to_string(variant)}, {"noPushOnLeave", "1"}};
        std::unique_ptr<GameState> screen = flow.createScreen("MgDeflector", step);
        auto* puzzle = dynamic_cast<MgDeflector*>(screen.get());
        ASSERT_NE(puzzle, nullptr) << "the step type is registered";
        EXPECT_EQ(puzzle->getVariant(), variant);
        EXPECT_FALSE(puzzle->isReplayMode());
        // After release the unique_ptr no longer owns the screen, while puzzle keeps pointing at
        // it for the checks below.
        game.app().launchState(screen.release());

        MemoryPuzzlePlayer messages(game);
        ASSERT_TRUE(messages.dismissMessage()) << "the tutorial";
        ASSERT_TRUE(game.runUntil([&] { return game.app().topState() == puzzle && puzzle->getPhase() == ScreenBase::Idle; }, 2000));
        // Turns by hand until two are left, then the picture of the board.
        for (int i = 0; DeflectorSolver::distance(puzzle->getBoard()) > 2; ++i) {
            // Each click plays the solver's next move, then the wait for getTurns to reach i + 1
            // keeps the moves one at a time.
            game.clickCentre(puzzle->getPiece(DeflectorSolver::nextMove(puzzle->getBoard()))->getRect());
            ASSERT_TRUE(game.runUntil([&] { return puzzle->getBoard().getTurns() == i + 1; }, 1000));
        }
        game.keepShot(variant == 0 ? "deflector" : "deflector2", 300);
        const Shot shot = game.screenshot();
        // The beam leaves the start lens in warm light.
        const Point lensRim = puzzle->rayPoint(0);
        // Counts pixels with red above 230 and green above 200 in a 24 by 5 box ending 6 pixels
        // left of the first ray point; more than 20 means the beam shows.
        EXPECT_GT(shot.count(Rect(lensRim.x - 30, lensRim.y - 2, 24, 5), [](const Color& c) { return c.r > 230 && c.g > 200; }), 20)
            << "the beam is drawn";

        DeflectorStepPlayer player;
        ASSERT_TRUE(player.handles(game));
        std::string problem;
        ASSERT_TRUE(player.play(game, problem)) << problem;
        // The player must win within the variant's quarter-turn limit.
        EXPECT_LE(player.getClicks(), DeflectorShapes::of(variant).maxQuarterTurns);
        ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000)) << "the screen below resumes";
        EXPECT_EQ(flow.getCurrentStep(), 2) << "shown over a screen, the step does not move the story";
    }
}

}  // namespace
