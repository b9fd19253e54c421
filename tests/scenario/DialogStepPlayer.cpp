/*
 * Answers a story dialog on top by pressing its Continue button, line after line, until that
 * dialog screen is neither on top nor anywhere found in the game. The pointer goes to the button's
 * centre at most once, before the first line, and every answer after that is a press in place at
 * that spot. Each answered line's text is recorded, and lines that do not fit are also kept apart.
 * Progress after each press is confirmed by the dialog sequence's played count.
 */
#include "tests/scenario/DialogStepPlayer.h"

#include "engine/app/GameApp.h"
#include "engine/gui/StaticImageButton.h"
#include "game/story/Dialog.h"
#include "game/story/DialogCharacter.h"
#include "game/story/DialogScreen.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

DialogScreen* dialogOnTop(GameScenario& game) {
    return dynamic_cast<DialogScreen*>(StepPlayerInput::topScreen(game));
}

// A missing button or dialog counts as not asking, so the player keeps waiting rather than
// dereferencing null.
bool asksForContinue(const DialogScreen& screen) {
    const StaticImageButton* button = screen.getContinueButton();
    const Dialog* dialog = screen.getDialog();
    return screen.getPhase() == ScreenBase::Idle && button && button->isVisible() && button->isEnabled() && dialog &&
           dialog->isWaitingForClick();
}

}  // namespace

bool DialogStepPlayer::handles(GameScenario& game) const { return dialogOnTop(game) != nullptr; }

bool DialogStepPlayer::play(GameScenario& game, std::string& problem) {
    DialogScreen* const screen = dialogOnTop(game);
    if (!screen) {
        problem = "no dialog on top";
        return false;
    }
    // Both checks must hold, so a dialog that is only covered by another screen is not taken as
    // finished.
    auto gone = [&] { return dialogOnTop(game) != screen && game.find<DialogScreen>() != screen; };
    // The button's place is known before it shows; the pointer goes there once.
    const Rect buttonRect = screen->getContinueButton() ? screen->getContinueButton()->getRect() : Rect();
    const Point spot(buttonRect.x + buttonRect.w / 2, buttonRect.y + buttonRect.h / 2);
    const Point resting = game.app().getMousePosition();
    // The pointer is moved only when it rests elsewhere, so pointerMoves stays 0 if it is already
    // on the spot.
    if (resting.x != spot.x || resting.y != spot.y) {
        game.moveMouse(spot.x, spot.y);
        ++pointerMoves;
        game.frame();
    }
    while (!gone()) {
        if (!game.runUntil([&] { return gone() || asksForContinue(*screen); }, kWaitMs)) {
            problem = "no Continue and no end within " + std::to_string(kWaitMs) + " ms after " +
                      std::to_string(lines.size()) + " lines";
            return false;
        }
        if (gone()) break;
        const Dialog& dialog = *screen->getDialog();
        const DialogCharacter* talker = dialog.getTalker();
        // A line with no talker is recorded as an empty string, which keeps lines and presses
        // equal in number.
        lines.push_back(talker ? talker->getLine() : std::string());
        if (!screen->currentLineFits()) overflowing.push_back(lines.back());
        // If played has not risen after up to three frames and the dialog is still there, the
        // press counts as ignored.
        const size_t stepsBefore = dialog.getSequence().played();
        StepPlayerInput::pressInPlace(spot.x, spot.y);
        ++presses;
        // An accepted press lets the dialog take its next step at its next update.
        for (int i = 0; i < 3 && !gone() && dialog.getSequence().played() == stepsBefore; ++i) game.frame();
        if (!gone() && dialog.getSequence().played() == stepsBefore) {
            problem = "Continue ignored a press after line " + std::to_string(lines.size()) + " (\"" +
                      lines.back().substr(0, 40) + "\")";
            return false;
        }
    }
    return true;
}
