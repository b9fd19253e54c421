/*
 * Drives a journal or diary screen off the top of the state stack with real clicks on its OK
 * button. `play` takes the book on top and closes it through `closeOne`, which presses OK with
 * `press` and then gives the book up to 3000 ms to leave the stack. A plain diary must be followed
 * at once by Vosk's diary on top, which is closed the same way. `press` first waits until the book
 * is Idle, or gone, before clicking.
 */
#include "tests/scenario/JournalStepPlayer.h"

#include <algorithm>

#include "engine/gui/StaticImageButton.h"
#include "game/journal/DiaryScreen.h"
#include "game/journal/JournalScreen.h"
#include "tests/scenario/GameScenario.h"

namespace {

// Compares pointers over the whole stack, not only the top, so a book covered by another state
// still counts as present; the pointer is only compared, never dereferenced.
bool onStack(GameScenario& game, const GameState* state) {
    const std::vector<GameState*>& states = game.app().getStates();
    return std::find(states.begin(), states.end(), state) != states.end();
}

}  // namespace

// Only the top state is checked: a book lying under any other screen gives null, so `handles` is
// false then.
ScreenBase* JournalStepPlayer::bookOnTop(GameScenario& game) {
    GameState* top = game.app().topState();
    if (auto* journal = dynamic_cast<JournalScreen*>(top)) return journal;
    if (auto* diary = dynamic_cast<DiaryScreen*>(top)) return diary;
    return nullptr;
}

StaticImageButton* JournalStepPlayer::okButtonOf(ScreenBase* book) {
    if (auto* journal = dynamic_cast<JournalScreen*>(book)) return journal->getButton(JournalScreen::OkButton);
    if (auto* diary = dynamic_cast<DiaryScreen*>(book)) return diary->getOkButton();
    return nullptr;
}

bool JournalStepPlayer::handles(GameScenario& game) const { return bookOnTop(game) != nullptr; }

bool JournalStepPlayer::press(GameScenario& game, ScreenBase* book, StaticImageButton* button, int maxMs) {
    if (!book || !button) return false;
    // Clicks during the fade-in would be lost: the book takes input once it is up.
    if (!game.runUntil([&] { return !onStack(game, book) || book->getPhase() == ScreenBase::Idle; }, maxMs))
        return false;
    // The wait also ends when the book leaves the stack while fading in; that case fails instead
    // of clicking a screen that is gone.
    if (!onStack(game, book)) return false;
    const Rect& r = button->getRect();
    // Aims at the button's centre with integer halves, e.g. x 100 and w 41 give 120.
    game.moveMouse(r.x + r.w / 2, r.y + r.h / 2);
    game.frame();
    game.click(r.x + r.w / 2, r.y + r.h / 2);
    return true;
}

bool JournalStepPlayer::closeOne(GameScenario& game, ScreenBase* book, std::string& problem) {
    if (!press(game, book, okButtonOf(book))) {
        problem = "the book never opened for input";
        return false;
    }
    if (!game.runUntil([&] { return !onStack(game, book); }, 3000)) {
        problem = "OK did not close the book";
        return false;
    }
    return true;
}

bool JournalStepPlayer::play(GameScenario& game, std::string& problem) {
    ScreenBase* book = bookOnTop(game);
    if (!book) {
        problem = "no journal or diary on top";
        return false;
    }
    const auto* diary = dynamic_cast<DiaryScreen*>(book);
    // Decided before closing, while the book is still on the stack.
    const bool handsOver = diary && diary->getKind() == DiaryScreen::Plain;
    if (!closeOne(game, book, problem)) return false;
    if (!handsOver) return true;
    // The plain diary is replaced by Vosk's pages at once.
    auto* vosk = dynamic_cast<DiaryScreen*>(game.app().topState());
    if (!vosk || vosk->getKind() != DiaryScreen::Vosk) {
        problem = "the plain diary did not hand over to Vosk's pages";
        return false;
    }
    return closeOne(game, vosk, problem);
}
