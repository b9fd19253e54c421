// Focus changes, window-close requests and answers to the quit question, in
// every order: the game must end up with one pause overlay while unfocused,
// none while focused, and the screen beneath taking input again afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/GlobalGamePauseScreen.h"
#include "engine/gui/MessageQuestionDialogSimple.h"
#include "game/menus/QuitDialogScreen.h"
#include "engine/save/PlayerProfiles.h"
#include "tests/scenario/GameScenario.h"

namespace {

// L focus lost, G focus gained, C window-close request, N "No" to the question.
const char kEvents[] = "LGC";

// What the stack above the starting screens must be: 'P' the pause overlay,
// 'Q' the quit question, bottom first.
struct StackModel {
    bool focused = true;
    std::string above;

    void removeAll(char c) {
        std::string kept;
        for (char s : above)
            if (s != c) kept += s;
        above = kept;
    }
    // Game time stands still without focus, so the question opens, and can be
    // answered, only while the window has it.
    bool questionAnswerable() const { return focused && !above.empty() && above.back() == 'Q'; }

    void apply(char event) {
        switch (event) {
        case 'L':
            focused = false;
            removeAll('P');
            above += 'P';
            break;
        case 'G':
            focused = true;
            removeAll('P');
            break;
        case 'C':
            if (above.find('Q') == std::string::npos) above += 'Q';
            break;
        case 'N':
            if (questionAnswerable()) above.pop_back();
            break;
        default:
            break;
        }
    }
};

class FocusPauseScenario : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.booted());
        ASSERT_TRUE(game.reachMainMenu());
        // A detective, so that the main menu itself is the screen beneath.
        ASSERT_TRUE(game.runUntil([&] { return game.onTop("PLAYER_NAME_ENTRY"); }, 4000));
        game.type("Ada");
        game.press(SDLK_RETURN);
        ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 4000));
        game.run(600);
        ASSERT_EQ(PlayerProfiles::instance().count(), 1);
        base = game.screens();
    }

    // The stack above the starting screens, in the model's letters; '?' when
    // the starting screens themselves changed.
    std::string above() {
        const std::vector<GameState*>& states = game.app().getStates();
        std::string letters;
        for (size_t i = 0; i < states.size(); ++i) {
            if (i < base.size()) {
                if (game.screens()[i] != base[i]) return "?";
                continue;
            }
            if (dynamic_cast<GlobalGamePauseScreen*>(states[i]))
                letters += 'P';
            else if (dynamic_cast<QuitDialogScreen*>(states[i]))
                letters += 'Q';
            else
                letters += '?';
        }
        return letters;
    }

    bool questionAnswerable() {
        auto* question = dynamic_cast<QuitDialogScreen*>(game.app().topState());
        return question && question->getDialog() && question->getDialog()->isContentShown();
    }

    // Sends one event the way a player would; `model` is the stack before it.
    void send(char event, const StackModel& model) {
        switch (event) {
        case 'L':
        case 'G':
            game.focus(event == 'G');
            break;
        case 'C':
            game.closeWindow();
            break;
        case 'N':
            if (!model.questionAnswerable()) return;
            ASSERT_TRUE(game.runUntil([&] { return questionAnswerable(); }, 3000)) << "the question opens";
            game.press(SDLK_ESCAPE);
            break;
        default:
            break;
        }
        game.frame();
    }

    void TearDown() override { PlayerProfiles::instance().clear(); }

    GameScenario game;
    std::vector<std::string> base;
};

// Every order of three focus changes and close requests, each followed by a
// return to focus and a "No", and answers in between, the first of them the
// order a player reported (L C G N): the overlay never sticks.
TEST_F(FocusPauseScenario, EveryOrderOfFocusQuitAndAnswerLeavesOneOverlayOrNone) {
    std::vector<std::string> sequences = {"LCGN", "LCLGN", "CLNGN", "CGNLCG", "LCNGLN", "CLGLN"};
    for (char a : std::string(kEvents))
        for (char b : std::string(kEvents))
            for (char c : std::string(kEvents)) sequences.push_back(std::string{a, b, c});

    for (const std::string& sequence : sequences) {
        SCOPED_TRACE(sequence);
        StackModel model;
        for (char event : sequence + "GN") {
            send(event, model);
            model.apply(event);
            // Dialogs take a moment to come and go.
            game.runUntil([&] { return above() == model.above; }, 2000);
            ASSERT_EQ(above(), model.above) << "after " << event << ": " << testing::PrintToString(game.screens());
            ASSERT_EQ(game.count<GlobalGamePauseScreen>(), model.focused ? 0 : 1);
        }
        ASSERT_FALSE(game.ended());
        ASSERT_TRUE(game.app().topState()->isActive()) << "the screen beneath takes input again";
    }

    // Still the live game: a close request asks, and yes ends it.
    game.closeWindow();
    ASSERT_TRUE(game.runUntil([&] { return questionAnswerable(); }, 3000));
    game.press(SDLK_RETURN);
    EXPECT_TRUE(game.runUntil([&] { return game.ended(); }, 2000));
}

}  // namespace
