/*
 * Runs a seeded random-input test of the whole game. Each event first tries biasedAct's
 * screen-specific moves, then falls back to a weighted draw from the actions table. Each action
 * sends mouse, key, focus or quit input through MonkeyInput or the scenario. After each event one
 * or two frames run and the pause overlays are checked. Every checkInterval events, and once at
 * the end, fullCheck also runs the answer probes and the store loads. A failure is reported with
 * the recent log and the game is started again, so the run goes on until the event count or
 * failureLimit is reached.
 */
#include "tests/scenario/Monkey/Monkey.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <typeinfo>

#include "engine/gui/GlobalGamePauseScreen.h"
#include "engine/gui/MenuButton.h"
#include "engine/gui/MessageQuestionDialogSimple.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/Widget.h"
#include "engine/gui/WidgetManager.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/menus/MainMenu.h"
#include "game/menus/PlayerNameEntry.h"
#include "game/menus/QuitDialogScreen.h"
#include "game/scene/ItemRegistry.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/Monkey/MonkeyInput.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

// Returns fallback when the variable is unset, empty, not wholly decimal, or negative: "12x" and
// "-3" give fallback, while "40" gives 40.
long numberFromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // *end is '\0' only when strtol has read every character.
    return *end == '\0' && value >= 0 ? value : fallback;
}

std::string typeName(const Widget& w) {
    int status = 0;
    // Uses the demangled name when the call succeeds and the raw typeid name otherwise; the
    // unique_ptr frees the buffer with std::free.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(typeid(w).name(), nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? readable.get() : typeid(w).name();
}

std::string at(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

}  // namespace

Monkey::Settings Monkey::Settings::fromEnvironment() {
    Settings s;
    // The default seed is passed as the fallback, so an unset variable keeps it.
    s.seed = uint32_t(numberFromEnvironment("CV_MONKEY_SEED", long(s.seed)));
    s.events = numberFromEnvironment("CV_MONKEY_EVENTS", s.events);
    // Any nonzero number turns the trace on.
    s.trace = numberFromEnvironment("CV_MONKEY_TRACE", 0) != 0;
    return s;
}

// Presses on the top screen's widgets lead most, so that the run goes through
// the menus and the story rather than clicking the painting of one screen.
const Monkey::WeightedAction Monkey::actions[] = {
    {330, &Monkey::clickWidget},    {50, &Monkey::dragWidget},        {120, &Monkey::clickAnywhere},
    {50, &Monkey::dragAnywhere},    {70, &Monkey::moveAnywhere},      {20, &Monkey::pressAlone},
    {20, &Monkey::releaseAlone},    {25, &Monkey::wheel},             {20, &Monkey::otherButton},
    {80, &Monkey::typeCharacter},   {30, &Monkey::pressReturn},       {45, &Monkey::pressEscape},
    {20, &Monkey::pressEditingKey}, {5, &Monkey::toggleFullScreen},   {3, &Monkey::takeScreenshot},
    {20, &Monkey::loseFocus},       {10, &Monkey::gainFocus},         {15, &Monkey::requestQuit},
    {30, &Monkey::wait},
};

// random is seeded from settings.seed, so the same seed gives the same sequence of choices.
Monkey::Monkey(GameScenario& game, Settings settings)
    : game(game), settings(settings), random(settings.seed), checks(game) {}

void Monkey::run() {
    // The game seeds its own choices (the goals of a scene) from the time; the run's seed replaces it.
    std::srand(settings.seed);
    // The first screen is counted before any event is sent.
    tally.see(top());
    // Ends early once failureLimit failures are recorded, or once the game cannot boot again.
    for (eventIndex = 1; eventIndex <= settings.events && failures.size() < failureLimit; ++eventIndex) {
        // A game left by a quit action is started again before the next event, rather than ending
        // the run.
        if (game.ended()) startAgain("the game was left");
        if (!game.booted()) break;
        act();
        afterEvent();
        if (eventIndex % checkInterval == 0) fullCheck();
    }
    // eventIndex is pinned to the configured count, so reports from the final check name the last
    // event, not one past it.
    eventIndex = settings.events;
    if (game.ended()) startAgain("the game was left");
    // A final full check, unless the failure limit has already been reached.
    if (game.booted() && failures.size() < failureLimit) fullCheck();
}

std::string Monkey::summary() const {
    return "monkey: seed " + std::to_string(settings.seed) + ", " + std::to_string(settings.events) + " events, " +
           std::to_string(framesStepped) + " frames, " + std::to_string(restarts) + " restarts, " +
           std::to_string(storyJumps) + " story jumps, " + std::to_string(failures.size()) +
           " failures; screens met: " + tally.summary();
}

void Monkey::act() {
    if (biasedAct()) return;
    int total = 0;
    for (const WeightedAction& a : actions) total += a.weight;
    // roll lies in 1..total and each weight is subtracted in table order. With the first weights
    // 330 and 50, a roll of 1..330 clicks a widget and 331..380 drags one.
    int roll = between(1, total);
    for (const WeightedAction& a : actions) {
        roll -= a.weight;
        if (roll <= 0) {
            (this->*a.action)();
            return;
        }
    }
}

bool Monkey::biasedAct() {
    ScreenBase* screen = top();
    // Focus is taken back only by chance, so some events still arrive at an unfocused game.
    if (!focused && chance(30)) {
        gainFocus();
        return true;
    }
    // Mostly stay when asked whether to leave, or the run would be starts of the game.
    if (auto* question = dynamic_cast<QuitDialogScreen*>(screen); question && chance(50)) {
        answerNo(*question);
        return true;
    }
    // On name entry, typing is favoured over Return, so names get some letters before they are
    // submitted.
    if (dynamic_cast<PlayerNameEntry*>(screen) && chance(50)) {
        if (chance(75)) typeCharacter();
        else pressReturn();
        return true;
    }
    // Only after more than awayFromMainMenu events have passed since the main menu was last on
    // top.
    if (eventIndex - lastMainMenuEvent > awayFromMainMenu && canLeaveForMainMenu() && chance(25)) {
        backToMainMenu();
        return true;
    }
    auto* menu = dynamic_cast<MainMenu*>(screen);
    // A jump needs an idle menu with no question open and an active profile, because jumpIntoStory
    // writes to that profile.
    if (menu && menu->getPhase() == ScreenBase::Idle && !menu->getQuestion() &&
        PlayerProfiles::instance().activeProfile()) {
        if (chance(35)) {
            jumpIntoStory();
            return true;
        }
        // The menus behind the board (options and credits, profiles, puzzles,
        // the story so far) would otherwise come up only now and then.
        if (chance(30)) {
            pressMainMenuButton(*menu);
            return true;
        }
    }
    return false;
}

void Monkey::pressMainMenuButton(MainMenu& menu) {
    static const int buttons[] = {MainMenu::PuzzlesButton, MainMenu::OptionsButton, MainMenu::ExitButton,
                                  MainMenu::ProfilesButton, MainMenu::StorySoFarButton};
    // between is inclusive, so the index runs from 0 to the last of the five buttons.
    const int id = buttons[between(0, int(sizeof buttons / sizeof buttons[0]) - 1)];
    MenuButton* button = menu.getButton(id);
    Point p;
    // Nothing is pressed when the button is missing or pointOn finds no point on it.
    if (!button || !StepPlayerInput::pointOn(menu, *button, p)) return;
    note("main menu button " + std::to_string(id) + " at " + at(p.x, p.y));
    MonkeyInput::move(p.x, p.y, false);
    MonkeyInput::button(p.x, p.y, SDL_BUTTON_LEFT, true);
    MonkeyInput::button(p.x, p.y, SDL_BUTTON_LEFT, false);
    // A full press and release leaves no button held, so later moves are plain moves.
    leftHeld = false;
}

void Monkey::afterEvent() {
    frames(between(1, 2));
    tally.see(top());
    // Any event that ends on the main menu resets the count that biasedAct compares with
    // awayFromMainMenu.
    if (dynamic_cast<MainMenu*>(top())) lastMainMenuEvent = eventIndex;
    const std::string overlays = checks.pauseOverlays(focused);
    if (!overlays.empty()) fail(overlays);
}

void Monkey::fullCheck() {
    if (game.ended()) return;
    // Focus is given back first, so the checks run on a focused game.
    if (!focused) gainFocus();
    frames(1);
    std::string problem = checks.pauseOverlays(focused);
    if (problem.empty()) problem = checks.answers([this](const std::string& probe) { note(probe); });
    // The store check is skipped when answering a probe has left the game.
    if (problem.empty() && !game.ended()) problem = checks.storeLoads();
    if (!problem.empty()) fail(problem);
    tally.see(top());
}

void Monkey::fail(const std::string& what) {
    report(what);
    // A broken game proves nothing more; a new start lets the run go on.
    startAgain("after the failure");
}

void Monkey::report(const std::string& what) {
    failures.push_back("seed " + std::to_string(settings.seed) + ", event " + std::to_string(eventIndex) +
                       ", top screen " + where() + ": " + what + "\nthe last events:\n" + log.text());
}

void Monkey::startAgain(const std::string& why) {
    note("start again: " + why);
    ++restarts;
    focused = true;
    leftHeld = false;
    tally.forgetTop();
    // Uses report, not fail: fail would call startAgain again.
    if (!game.restart()) return report("the game does not start again");
    // Each restart reseeds std::rand with the seed plus the restart count, so every start in a run
    // gets its own repeatable sequence.
    std::srand(settings.seed + uint32_t(restarts));
    const std::string store = checks.storeLoads();
    if (!store.empty()) report("at a new start, " + store);
    tally.see(top());
}

void Monkey::note(const std::string& what) {
    const std::string line = what + " [" + where() + "]";
    // Every note goes into the log that report attaches, whether or not the trace prints it.
    log.add(eventIndex, line);
    if (settings.trace) std::cerr << "monkey " << eventIndex << ": " << line << std::endl;
}

void Monkey::frames(int count) {
    // Stops once the game has ended; framesStepped counts only the frames that ran.
    for (int i = 0; i < count && !game.ended(); ++i) {
        game.frame();
        ++framesStepped;
    }
}

// Both bounds are inclusive.
int Monkey::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

ScreenBase* Monkey::top() const { return StepPlayerInput::topScreen(game); }

std::string Monkey::where() const {
    ScreenBase* screen = top();
    // The kind of screen, followed by its name when it has one.
    return MonkeyScreenTally::kindOf(screen) + (screen && !screen->getName().empty() ? " " + screen->getName() : "");
}

bool Monkey::pickWidget(Widget*& widget, int& x, int& y) {
    ScreenBase* screen = top();
    WidgetManager* manager = screen ? screen->getWidgetManager() : nullptr;
    // No widget when there is no top screen, no manager, or an empty widget list.
    if (!manager || manager->getWidgets().empty()) return false;
    const std::vector<Widget*>& widgets = manager->getWidgets();
    // Buttons, items and pieces before the backgrounds and panels they lie on,
    // which take any press anyway.
    constexpr int largeArea = 1024 * 768 / 4;
    for (int attempt = 0; attempt < 6; ++attempt) {
        Widget* w = widgets[size_t(between(0, int(widgets.size()) - 1))];
        const Rect& r = w->getRect();
        // The first four attempts skip widgets that large; the last two take any size, so a screen
        // of only large widgets can still be pressed.
        if (attempt < 4 && r.w * r.h >= largeArea) continue;
        Point p;
        // A disabled or hidden widget, or one with no point to press, uses up an attempt; after
        // six attempts the caller falls back.
        if (!w->isEnabled() || !w->isVisible() || !StepPlayerInput::pointOn(*screen, *w, p)) continue;
        widget = w;
        x = p.x;
        y = p.y;
        return true;
    }
    return false;
}

void Monkey::clickWidget() {
    Widget* w = nullptr;
    int x = 0, y = 0;
    // With no widget to press, this becomes a click at a random point.
    if (!pickWidget(w, x, y)) return clickAnywhere();
    note("click " + typeName(*w) + " at " + at(x, y));
    MonkeyInput::move(x, y, false);
    MonkeyInput::button(x, y, SDL_BUTTON_LEFT, true);
    // Sometimes a frame between press and release, as a hand takes.
    if (chance(50)) frames(1);
    MonkeyInput::button(x, y, SDL_BUTTON_LEFT, false);
    leftHeld = false;
}

void Monkey::dragWidget() {
    Widget* w = nullptr;
    int x = 0, y = 0;
    if (!pickWidget(w, x, y)) return dragAnywhere();
    const int toX = randomX(), toY = randomY();
    note("drag " + typeName(*w) + " from " + at(x, y) + " to " + at(toX, toY));
    MonkeyInput::move(x, y, false);
    MonkeyInput::button(x, y, SDL_BUTTON_LEFT, true);
    const int steps = between(2, 6);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        // Moves in equal straight steps with a frame before each; from x 100 to 400 in 3 steps,
        // the pointer goes to 200, 300, then 400.
        MonkeyInput::move(x + (toX - x) * i / steps, y + (toY - y) * i / steps, true);
    }
    MonkeyInput::button(toX, toY, SDL_BUTTON_LEFT, false);
    leftHeld = false;
}

void Monkey::clickAnywhere() {
    const int x = randomX(), y = randomY();
    note("click at " + at(x, y));
    // Moves with the held flag, so a button left down by pressAlone makes this a drag before the
    // click.
    MonkeyInput::move(x, y, leftHeld);
    MonkeyInput::button(x, y, SDL_BUTTON_LEFT, true);
    MonkeyInput::button(x, y, SDL_BUTTON_LEFT, false);
    leftHeld = false;
}

void Monkey::dragAnywhere() {
    const int x = randomX(), y = randomY(), toX = randomX(), toY = randomY();
    note("drag from " + at(x, y) + " to " + at(toX, toY));
    MonkeyInput::move(x, y, false);
    MonkeyInput::button(x, y, SDL_BUTTON_LEFT, true);
    frames(1);
    MonkeyInput::move(toX, toY, true);
    frames(1);
    MonkeyInput::button(toX, toY, SDL_BUTTON_LEFT, false);
    leftHeld = false;
}

void Monkey::moveAnywhere() {
    const int x = randomX(), y = randomY();
    note(std::string(leftHeld ? "drag" : "move") + " to " + at(x, y));
    MonkeyInput::move(x, y, leftHeld);
}

void Monkey::pressAlone() {
    const int x = randomX(), y = randomY();
    note("press at " + at(x, y));
    MonkeyInput::button(x, y, SDL_BUTTON_LEFT, true);
    // The button stays down until a later release or click; other actions read leftHeld to know
    // this.
    leftHeld = true;
}

void Monkey::releaseAlone() {
    const int x = randomX(), y = randomY();
    note("release at " + at(x, y));
    MonkeyInput::button(x, y, SDL_BUTTON_LEFT, false);
    leftHeld = false;
}

void Monkey::wheel() {
    const int x = randomX(), y = randomY();
    const uint8_t notch = chance(50) ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN;
    note(std::string("wheel ") + (notch == SDL_BUTTON_WHEELUP ? "up" : "down") + " at " + at(x, y));
    MonkeyInput::button(x, y, notch, true);
    MonkeyInput::button(x, y, notch, false);
}

void Monkey::otherButton() {
    static const uint8_t buttons[] = {SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT, 6, 7};
    const uint8_t b = buttons[between(0, 3)];
    const int x = randomX(), y = randomY();
    note("button " + std::to_string(b) + " at " + at(x, y));
    MonkeyInput::button(x, y, b, true);
    MonkeyInput::button(x, y, b, false);
}

void Monkey::typeCharacter() {
    // 1..70 gives a lower-case letter, 71..80 an upper-case one with Shift, 81..90 a digit or
    // punctuation mark, 91..97 Latin-1, and 98..100 a code beyond Latin-1.
    const int kind = between(1, 100);
    SDLKey sym = SDLK_UNKNOWN;
    SDLMod mod = KMOD_NONE;
    uint16_t unicode = 0;
    if (kind <= 70) {
        unicode = uint16_t('a' + between(0, 25));
        sym = SDLKey(unicode);
    } else if (kind <= 80) {
        const int letter = between(0, 25);
        unicode = uint16_t('A' + letter);
        sym = SDLKey('a' + letter);
        mod = KMOD_LSHIFT;
    } else if (kind <= 90) {
        static const char others[] = "0123456789 .,-'!?";
        // sizeof counts the closing '\0', so sizeof minus 2 is the last printable index.
        unicode = uint16_t(others[between(0, int(sizeof others) - 2)]);
        sym = SDLKey(unicode);
    } else if (kind <= 97) {
        // Latin-1 beyond ASCII: no key symbol of its own.
        unicode = uint16_t(between(0xA0, 0xFF));
    } else {
        // Beyond Latin-1: a name must not take it.
        unicode = uint16_t(between(0x100, 0x2FFF));
    }
    note("type U+" + std::to_string(unicode));
    MonkeyInput::key(sym, mod, unicode);
}

void Monkey::pressReturn() {
    note("Return");
    MonkeyInput::key(SDLK_RETURN, KMOD_NONE, '\r');
}

void Monkey::pressEscape() {
    note("Escape");
    MonkeyInput::key(SDLK_ESCAPE, KMOD_NONE, 27);
}

void Monkey::pressEditingKey() {
    static const SDLKey keys[] = {SDLK_BACKSPACE, SDLK_DELETE, SDLK_LEFT, SDLK_RIGHT, SDLK_UP,
                                  SDLK_DOWN,      SDLK_HOME,   SDLK_END,  SDLK_TAB,   SDLK_SPACE};
    const SDLKey key = keys[between(0, int(sizeof keys / sizeof keys[0]) - 1)];
    note("key " + std::string(SDL_GetKeyName(key)));
    // Only Backspace, Tab and Space carry a character; the other keys send 0.
    const uint16_t unicode = key == SDLK_BACKSPACE ? 8 : key == SDLK_TAB ? 9 : key == SDLK_SPACE ? 32 : 0;
    MonkeyInput::key(key, KMOD_NONE, unicode);
}

void Monkey::toggleFullScreen() {
    note("Alt+Return");
    MonkeyInput::key(SDLK_RETURN, KMOD_LALT, '\r');
}

void Monkey::takeScreenshot() {
    note("F8");
    MonkeyInput::key(SDLK_F8, KMOD_NONE, 0);
}

void Monkey::loseFocus() {
    note("focus lost");
    game.focus(false);
    // focused mirrors what was last sent, for biasedAct and the overlay checks.
    focused = false;
}

void Monkey::gainFocus() {
    note("focus gained");
    game.focus(true);
    focused = true;
}

void Monkey::requestQuit() {
    if (chance(50)) {
        note("close the window");
        game.closeWindow();
    } else {
        note("Alt+F4");
        MonkeyInput::key(SDLK_F4, KMOD_LALT, 0);
    }
}

void Monkey::wait() {
    // 10 to 60 frames; the note gives the time as frames times kFrameMs.
    const int count = between(10, 60);
    note("wait " + std::to_string(count * GameScenario::kFrameMs) + " ms");
    frames(count);
}

void Monkey::jumpIntoStory() {
    auto* menu = dynamic_cast<MainMenu*>(top());
    PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
    GameFlow& flow = GameFlow::instance();
    // Gives up unless an idle main menu is on top with no question, an active profile exists, and
    // the story has steps.
    if (!menu || menu->getPhase() != ScreenBase::Idle || menu->getQuestion() || !profile || flow.stepCount() == 0)
        return;
    const int step = nextStoryStep();
    if (step < 0) return;
    // As if the profile had played up to that step since a new game: no state of
    // later steps, nothing collected in scenes not yet reached.
    profile->gameStarted = true;
    profile->scenePhase = 0;
    flow.setCurrentStep(step);
    // Clears the state of every step and all collected items, so nothing from later steps is kept.
    flow.resetStepStates();
    ItemRegistry::instance().clearAll();
    ++storyJumps;
    note("story at step " + std::to_string(step) + " (" + flow.getStep(step)->type + "), Play");
    Point p;
    MenuButton* play = menu->getButton(MainMenu::PlayButton);
    // The step and profile changes stay even when Play cannot be pressed.
    if (!play || !StepPlayerInput::pointOn(*menu, *play, p)) return;
    MonkeyInput::move(p.x, p.y, false);
    MonkeyInput::button(p.x, p.y, SDL_BUTTON_LEFT, true);
    MonkeyInput::button(p.x, p.y, SDL_BUTTON_LEFT, false);
    // 20 frames give Play time to open its question or leave the menu.
    frames(20);
    // The resume question: Return says yes.
    if (top() == menu && menu->getQuestion()) {
        note("Return to resume");
        MonkeyInput::key(SDLK_RETURN, KMOD_NONE, '\r');
    }
}

void Monkey::answerNo(QuitDialogScreen& question) {
    MessageQuestionDialogSimple* dialog = question.getDialog();
    Point p;
    // The keys reach the question only while it has the keyboard focus, which a
    // press beside it takes away; its No button always answers.
    if (dialog && !dialog->getButtons().empty() &&
        StepPlayerInput::pointOn(question, *dialog->getButtons()[MessageQuestionDialogSimple::No], p)) {
        note("No at " + at(p.x, p.y));
        MonkeyInput::move(p.x, p.y, false);
        MonkeyInput::button(p.x, p.y, SDL_BUTTON_LEFT, true);
        MonkeyInput::button(p.x, p.y, SDL_BUTTON_LEFT, false);
        leftHeld = false;
    } else {
        note("wait for the question to open");
        frames(5);
    }
}

bool Monkey::canLeaveForMainMenu() const {
    // Only where the pause menu's way back could be taken: with a question or a
    // pause overlay up, the game would still wait for them after they were gone.
    return focused && game.count<QuitDialogScreen>() == 0 && game.count<GlobalGamePauseScreen>() == 0;
}

void Monkey::backToMainMenu() {
    note("back to the main menu, as the pause menu's Main menu");
    // Calls the pause menu's action directly, without opening the pause menu.
    game.app().pauseMenuActions().returnToMainMenu();
    lastMainMenuEvent = eventIndex;
    // Mostly on to another step of the story once the menu has come up.
    for (int t = 0; t < 3000 && !game.ended(); t += GameScenario::kFrameMs) {
        if (top() && top()->getPhase() == ScreenBase::Idle) break;
        frames(1);
    }
    if (chance(60)) jumpIntoStory();
}

int Monkey::nextStoryStep() {
    const GameFlow& flow = GameFlow::instance();
    // Each kind of step once before any comes again, so a short run meets them all.
    if (stepTypesToVisit.empty()) {
        for (int i = 0; i < flow.stepCount(); ++i) {
            const std::string& type = flow.getStep(i)->type;
            if (std::find(stepTypesToVisit.begin(), stepTypesToVisit.end(), type) == stepTypesToVisit.end())
                stepTypesToVisit.push_back(type);
        }
        std::shuffle(stepTypesToVisit.begin(), stepTypesToVisit.end(), random);
    }
    // Still empty only when the story has no steps.
    if (stepTypesToVisit.empty()) return -1;
    const std::string type = stepTypesToVisit.back();
    // Taken from the back: with the types scene, Diary and MgMemory, three jumps visit all three
    // before the list is refilled.
    stepTypesToVisit.pop_back();
    std::vector<int> steps;
    for (int i = 0; i < flow.stepCount(); ++i)
        if (flow.getStep(i)->type == type) steps.push_back(i);
    // A random step of that type; the list is never empty, because the type was read from these
    // same steps.
    return steps[size_t(between(0, int(steps.size()) - 1))];
}
