#include "tests/scenario/Monkey/MonkeyChecks.h"

#include <vector>

#include "engine/gui/GlobalGamePauseScreen.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/Widget.h"
#include "engine/gui/WidgetManager.h"
#include "engine/save/FileSaveGame.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/StoreSettings.h"
#include "game/menus/QuitDialogScreen.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/Monkey/MonkeyInput.h"
#include "tests/scenario/Monkey/MonkeyScreenTally.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

std::string describeTop(GameScenario& game) {
    ScreenBase* top = StepPlayerInput::topScreen(game);
    return MonkeyScreenTally::kindOf(top) + " \"" + (top ? top->getName() : "") + "\"";
}

std::vector<std::string> profileNames(const PlayerProfiles& profiles) {
    std::vector<std::string> names;
    for (int i = 0; i < profiles.count(); ++i) names.push_back(profiles.getProfile(i)->name);
    return names;
}

}  // namespace

std::string MonkeyChecks::pauseOverlays(bool focused) const {
    const int overlays = game.count<GlobalGamePauseScreen>();
    if (overlays > 1) return std::to_string(overlays) + " pause overlays on the stack";
    // The quit question may keep it until answered; once that is gone, so must it be.
    if (focused && overlays > 0 && game.count<QuitDialogScreen>() == 0)
        return "a pause overlay stays while the window has its focus";
    return "";
}

std::string MonkeyChecks::answers(const std::function<void(const std::string&)>& describe) {
    if (game.ended()) return "";
    if (game.app().getStates().empty()) return "no screen on the stack";
    // A screen in a transition, or playing something before it lets the player
    // act, takes no input yet; wait for the one on top to settle.
    ScreenBase* top = nullptr;
    auto settled = [&top] {
        return top->getPhase() == ScreenBase::Idle &&
               (!top->getWidgetManager() || top->getWidgetManager()->isInputEnabled());
    };
    for (int t = 0; t < settleLimitMs && !game.ended(); t += GameScenario::kFrameMs) {
        top = StepPlayerInput::topScreen(game);
        if (!top) return "the top of the stack is not a screen";
        if (settled()) break;
        game.frame();
    }
    if (game.ended()) return "";
    top = StepPlayerInput::topScreen(game);
    if (!top) return "the top of the stack is not a screen";
    WidgetManager* manager = top->getWidgetManager();
    if (!settled())
        return describeTop(game) + " is still in phase " + std::to_string(top->getPhase()) + " with input " +
               (manager && manager->isInputEnabled() ? "on" : "off") + " after " + std::to_string(settleLimitMs) +
               " ms";
    if (!manager) return "";
    // Up to three widgets of the top screen that a pointer can reach; a screen
    // with none (the pause overlay, a picture) has nothing to probe. Each move
    // steps a frame, which may change the widgets, so they are looked up afresh.
    int probed = 0;
    for (; probed < 3; ++probed) {
        Widget* target = nullptr;
        Point at;
        int skip = probed;
        for (Widget* w : manager->getWidgets()) {
            if (!w->isEnabled() || !w->isVisible() || !StepPlayerInput::pointOn(*top, *w, at)) continue;
            if (skip-- == 0) {
                target = w;
                break;
            }
        }
        if (!target) break;
        describe("probe: move to " + std::to_string(at.x) + "," + std::to_string(at.y));
        MonkeyInput::move(at.x, at.y, false);
        game.frame();
        // The move may well change the screen (a hover that opens something): an answer too.
        if (game.ended() || StepPlayerInput::topScreen(game) != top || manager->getPointed() == target) return "";
    }
    if (probed == 0) return "";
    return "pointer moves over " + std::to_string(probed) + " widgets of " + describeTop(game) + " reach none of them";
}

std::string MonkeyChecks::storeLoads() const {
    FileSaveGame store(game.storePath(), game.app().getIdentity());
    PlayerProfiles stored;
    declareStoreEntries(store, stored);
    if (!store.load()) return "the store " + game.storePath() + " does not load";
    const std::vector<std::string> onDisk = profileNames(stored);
    const std::vector<std::string> inGame = profileNames(PlayerProfiles::instance());
    if (onDisk == inGame) return "";
    std::string out = "the store holds " + std::to_string(onDisk.size()) + " profiles, the game " +
                      std::to_string(inGame.size()) + ":";
    for (const std::string& name : onDisk) out += " [" + name + "]";
    out += " against";
    for (const std::string& name : inGame) out += " [" + name + "]";
    return out;
}
