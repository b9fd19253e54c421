#pragma once

#include <string>

#include "tests/scenario/StepPlayer.h"

class ScreenBase;
class StaticImageButton;

// Gets through the journal and the diary as a reader does: waits until the book
// is open and presses its OK button. The plain diary hands over to Vosk's own
// pages, which are read and closed the same way.
class JournalStepPlayer final : public StepPlayer {
public:
    const char* name() const override { return "journal"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;

    // The journal or diary screen on top, or null.
    static ScreenBase* bookOnTop(GameScenario& game);
    // The OK button of a journal or diary screen, or null.
    static StaticImageButton* okButtonOf(ScreenBase* book);
    // Waits until `book` takes input, then clicks the middle of `button`;
    // false when it does not open within `maxMs`.
    static bool press(GameScenario& game, ScreenBase* book, StaticImageButton* button, int maxMs = 3000);

private:
    bool closeOne(GameScenario& game, ScreenBase* book, std::string& problem);
};
