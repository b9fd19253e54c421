#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/scenario/Monkey/MonkeyChecks.h"
#include "tests/scenario/Monkey/MonkeyEventLog.h"
#include "tests/scenario/Monkey/MonkeyScreenTally.h"

class GameScenario;
class MainMenu;
class QuitDialogScreen;
class ScreenBase;
class Widget;

// Random input for the whole game: presses, releases, moves, drags, wheel
// notches, keys, focus changes and quit requests, mixed with presses on the
// widgets of the screen on top and, now and then, a jump to a random step of
// the story from the main menu, so that a short run meets every kind of screen.
// The same seed sends the same events. The game is checked as the run goes;
// a failed check is kept with the seed, the event and the events before it, and
// the game is started again so the run goes on. So is a game the player left.
class Monkey final {
public:
    struct Settings {
        uint32_t seed = 1;
        long events = 300;
        // Each event printed as it is sent.
        bool trace = false;
        // CV_MONKEY_SEED, CV_MONKEY_EVENTS and CV_MONKEY_TRACE, where set, over the defaults.
        static Settings fromEnvironment();
    };

    // Events between two full checks (the pause overlays are checked after each).
    static constexpr long checkInterval = 50;
    // Events away from the main menu after which the run may go back there, as
    // the pause menu does, to start somewhere else in the story.
    static constexpr long awayFromMainMenu = 12;
    // A run stops after this many failures: later ones mostly repeat them.
    static constexpr size_t failureLimit = 10;

    Monkey(GameScenario& game, Settings settings);

    void run();

    const std::vector<std::string>& getFailures() const { return failures; }
    const MonkeyScreenTally& getTally() const { return tally; }
    int getRestarts() const { return restarts; }
    // One line: events, frames, restarts, story jumps, failures, screens met by kind.
    std::string summary() const;

private:
    using Action = void (Monkey::*)();
    struct WeightedAction {
        int weight;
        Action action;
    };
    static const WeightedAction actions[];

    // One event, chosen with the screen on top in mind.
    void act();
    bool biasedAct();
    void afterEvent();
    void fullCheck();
    void fail(const std::string& what);
    // Keeps a failure with the seed, the event and the events before it.
    void report(const std::string& what);
    void startAgain(const std::string& why);
    void note(const std::string& what);
    void frames(int count);

    int between(int low, int high);
    bool chance(int percent) { return between(1, 100) <= percent; }
    int randomX() { return between(0, 1023); }
    int randomY() { return between(0, 767); }
    ScreenBase* top() const;
    std::string where() const;
    // A random widget of the top screen that a press would reach, and where; false for none.
    bool pickWidget(Widget*& widget, int& x, int& y);

    // The events.
    void clickWidget();
    void dragWidget();
    void clickAnywhere();
    void dragAnywhere();
    void moveAnywhere();
    void pressAlone();
    void releaseAlone();
    void wheel();
    void otherButton();
    void typeCharacter();
    void pressReturn();
    void pressEscape();
    void pressEditingKey();
    void toggleFullScreen();
    void takeScreenshot();
    void loseFocus();
    void gainFocus();
    void requestQuit();
    void wait();
    void answerNo(QuitDialogScreen& question);
    void pressMainMenuButton(MainMenu& menu);
    bool canLeaveForMainMenu() const;
    void backToMainMenu();
    // From an idle main menu: the active profile at a random story step, then Play and Yes.
    void jumpIntoStory();
    // A step of the next kind still to visit; -1 for a story with no steps.
    int nextStoryStep();

    GameScenario& game;
    Settings settings;
    std::mt19937 random;
    MonkeyChecks checks;
    MonkeyScreenTally tally;
    MonkeyEventLog log{20};
    std::vector<std::string> failures;
    std::vector<std::string> stepTypesToVisit;
    long eventIndex = 0;
    long framesStepped = 0;
    long lastMainMenuEvent = 0;
    int restarts = 0;
    int storyJumps = 0;
    bool focused = true;
    bool leftHeld = false;
};
