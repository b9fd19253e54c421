/*
 * Plays a likeness puzzle that is on top or under its message screen. It waits for the puzzle to
 * become playable, dismisses a tutorial message if one shows, and has dress carry out DollSolver's
 * moves by clicking. It then dismisses the won message and waits until no MgDressTheDoll remains.
 * dress reads the outfit before each click and waits for the particular change that move should
 * make. Every failure writes a reason into problem and returns false.
 */
#include "tests/scenario/DressTheDollStepPlayer.h"

#include <cstdio>
#include <cstdlib>

#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "game/minigames/dressthedoll/DollItemSlot.h"
#include "game/minigames/dressthedoll/DollSolver.h"
#include "game/minigames/dressthedoll/MgDressTheDoll.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

// Five drawers, each opened and dressed once, and Compare: anything far past
// that is a player going round in circles.
constexpr int kMostClicks = 40;

// A puzzle under a message screen still counts, so handles stays true while its tutorial or won
// message shows.
MgDressTheDoll* likenessInPlay(GameScenario& game) {
    ScreenBase* top = StepPlayerInput::topScreen(game);
    if (auto* puzzle = dynamic_cast<MgDressTheDoll*>(top)) return puzzle;
    if (dynamic_cast<MiniGameMessageScreen*>(top))
        return dynamic_cast<MgDressTheDoll*>(StepPlayerInput::screenBelowTop(game));
    return nullptr;
}

bool messageOnTop(GameScenario& game) {
    return dynamic_cast<MiniGameMessageScreen*>(StepPlayerInput::topScreen(game)) != nullptr;
}

bool playable(GameScenario& game, MgDressTheDoll& puzzle) {
    return StepPlayerInput::topScreen(game) == &puzzle && puzzle.getPhase() == ScreenBase::Idle &&
           puzzle.getWidgetManager()->isInputEnabled();
}

// This is used only in failure and trace text; None falls through to "nothing".
std::string describe(const DollMove& move) {
    switch (move.kind) {
    case DollMove::OpenCategory:
        return "opening drawer " + std::to_string(move.category);
    case DollMove::Wear:
        return "putting on item " + std::to_string(move.item) + " of drawer " + std::to_string(move.category);
    case DollMove::Compare:
        return "comparing";
    case DollMove::None:
        break;
    }
    return "nothing";
}

}  // namespace

bool DressTheDollStepPlayer::handles(GameScenario& game) const { return likenessInPlay(game) != nullptr; }

bool DressTheDollStepPlayer::dress(GameScenario& game, MgDressTheDoll& puzzle, std::string& problem) {
    // clicks is reset on each call, so getClicks reports only the last dress.
    clicks = 0;
    const DollOutfit* outfit = puzzle.getOutfit();
    if (!outfit) {
        problem = "the description did not load: " + puzzle.getProblem();
        return false;
    }
    while (!outfit->isWon()) {
        // The count goes up before each click, so the 41st move fails and at most 40 clicks are
        // ever made.
        if (++clicks > kMostClicks) {
            problem = "still not dressed after " + std::to_string(kMostClicks) + " clicks";
            return false;
        }
        const DollMove move = DollSolver::nextMove(*outfit);
        Widget* target = nullptr;
        // A move of None finds no target and fails as "nothing to click for nothing".
        if (move.kind == DollMove::OpenCategory) target = puzzle.getTab(move.category);
        if (move.kind == DollMove::Wear) target = puzzle.slotShowing(move.item);
        if (move.kind == DollMove::Compare) target = puzzle.getCompareButton();
        Point at;
        if (!target || !StepPlayerInput::pointOn(puzzle, *target, at)) {
            problem = "nothing to click for " + describe(move);
            return false;
        }
        // These values are read before the click only to describe the state if the click turns out
        // to do nothing.
        const int drawer = outfit->openDrawer(), worn = outfit->wornItem(move.category);
        const int compared = outfit->getComparisons();
        // Setting the environment variable CV_PLAYER_TRACE prints each move and the point clicked.
        if (std::getenv("CV_PLAYER_TRACE")) std::printf("likeness: %s at %d,%d\n", describe(move).c_str(), at.x, at.y);
        game.click(at.x, at.y);
        // An open counts as done once that drawer is open, a wear once that item is worn, and
        // anything else once the comparison count rises.
        auto done = [&] {
            switch (move.kind) {
            case DollMove::OpenCategory:
                return outfit->openDrawer() == move.category;
            case DollMove::Wear:
                return outfit->wornItem(move.category) == move.item;
            default:
                return outfit->getComparisons() > compared;
            }
        };
        if (!game.runUntil(done, 1000)) {
            problem = "the click did nothing when " + describe(move) + " (drawer " + std::to_string(drawer) +
                      ", worn " + std::to_string(worn) + ")";
            return false;
        }
    }
    return true;
}

bool DressTheDollStepPlayer::play(GameScenario& game, std::string& problem) {
    MgDressTheDoll* const puzzle = likenessInPlay(game);
    if (!puzzle) {
        problem = "no likeness on top";
        return false;
    }
    MemoryPuzzlePlayer messages(game);
    // Either a message or a playable puzzle must appear within 5 seconds; a message at this point
    // is taken as the tutorial.
    if (!game.runUntil([&] { return messageOnTop(game) || playable(game, *puzzle); }, 5000)) {
        problem = "the puzzle never became playable";
        return false;
    }
    if (messageOnTop(game) && !messages.dismissMessage()) {
        problem = "the tutorial message would not go";
        return false;
    }
    if (!game.runUntil([&] { return playable(game, *puzzle); }, 3000)) {
        problem = "the puzzle did not come back after its tutorial";
        return false;
    }
    if (!dress(game, *puzzle, problem)) return false;
    // The won message is waited for through the whole flourish plus 5 seconds.
    if (!messages.dismissMessage(MgDressTheDoll::kFlourishMs + 5000)) {
        problem = "no won message after the stamp";
        return false;
    }
    // The wait is for no MgDressTheDoll anywhere, not just off the top.
    if (!game.runUntil([&] { return game.count<MgDressTheDoll>() == 0; }, 5000)) {
        problem = "the won puzzle did not leave";
        return false;
    }
    return true;
}
