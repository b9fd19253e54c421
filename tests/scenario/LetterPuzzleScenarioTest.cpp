#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/RandomSource.h"
#include "engine/gui/DraggableImageWidget.h"
#include "game/flow/GameFlow.h"
#include "game/minigames/tiles/MgLetterPuzzle.h"
#include "tests/minigames/frame/PieceGrip.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/LetterPuzzleStepPlayer.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"

namespace {

// How far a picture region is from plain: the spread of its brightness.
int contrast(const Shot& shot, const Rect& box) {
    int darkest = 765, lightest = 0;
    for (int y = box.y; y < box.y + box.h; y += 3)
        for (int x = box.x; x < box.x + box.w; x += 3) {
            const Color c = shot.pixel(x, y);
            const int b = c.r + c.g + c.b;
            darkest = std::min(darkest, b);
            lightest = std::max(lightest, b);
        }
    return lightest - darkest;
}

// The story's tile-puzzle step makes the puzzle; an automated player carries
// every piece into place with real clicks and moves, presses Continue and OK,
// and the story moves on. The letter of chapter one and the fingerprint, whose
// parts start laid out by hand.
TEST(LetterPuzzleScenario, APlayerCarriesEveryPieceHomeAndTheStoryMovesOn) {
    for (int variant : {0, 4}) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        GameScenario game;
        ASSERT_TRUE(game.booted());
        RandomSource::seed(11);
        GameFlow& flow = GameFlow::instance();
        flow.setCurrentStep(1);
        std::unique_ptr<GameState> screen =
            flow.createScreen("MgLetterPuzzle", StepAttributes{{"gameType", std::to_string(variant)}});
        auto* puzzle = dynamic_cast<MgLetterPuzzle*>(screen.get());
        ASSERT_NE(puzzle, nullptr) << "the step type is registered";
        EXPECT_EQ(puzzle->getVariant(), variant);
        EXPECT_FALSE(puzzle->isReplayMode());
        game.app().launchState(screen.release());

        LetterPuzzleStepPlayer player;
        MemoryPuzzlePlayer messages(game);
        ASSERT_TRUE(messages.waitForMessage()) << "the tutorial comes first";
        EXPECT_TRUE(player.handles(game));
        ASSERT_TRUE(messages.dismissMessage());
        ASSERT_TRUE(game.runUntil([&] { return game.app().topState() == puzzle; }, 2000));

        // A few pieces home, then a look at the table: a placed piece shows
        // its part of the picture, not an empty patch.
        std::string problem;
        const int early = variant == 0 ? 5 : 2;
        for (int i = 0; i < int(puzzle->getPieces().size()) && puzzle->getPlacedCount() < early; ++i) {
            Point grip;
            const MgLetterPuzzle::Piece& p = puzzle->getPieces()[size_t(i)];
            if (!pieceGrip(*p.widget, *puzzle->getWidgetManager(), grip)) continue;
            ASSERT_TRUE(player.movePiece(game, *puzzle, i, p.target, problem)) << problem;
            ASSERT_TRUE(puzzle->getPieces()[size_t(i)].placed) << i;
        }
        game.run(300);
        Shot shot = game.screenshot();
        ASSERT_TRUE(shot.valid());
        game.keepShot(variant == 0 ? "tilepuzzle" : "fingerprint");
        for (const MgLetterPuzzle::Piece& p : puzzle->getPieces()) {
            if (!p.placed) continue;
            const Rect& r = p.widget->getRect();
            EXPECT_GT(contrast(shot, Rect(r.x + r.w / 4, r.y + r.h / 4, r.w / 2, r.h / 2)), 120)
                << "piece at " << r.x << "," << r.y;
        }

        ASSERT_TRUE(player.play(game, problem)) << problem;
        game.frame();
        EXPECT_EQ(flow.getCurrentStep(), 2);
        EXPECT_EQ(game.count<MgLetterPuzzle>(), 0);
        flow.setCurrentStep(0);
    }
}

}  // namespace
