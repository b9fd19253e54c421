/*
 * Drives the game through its story with a list of step players. For the screen on top, the first
 * player whose handles accepts it plays it. Screens no player accepts are waited out frame by
 * frame, up to kIdleMs. playUntil loops until its condition holds, recording each player's name in
 * played and keeping a numbered screenshot. playTop plays one overlay screen without recording it.
 * where builds the text of every failure from the flow's current step and the top screen's name.
 */
#include "tests/scenario/StoryPlayer.h"

#include <cstdio>

#include "game/flow/GameFlow.h"
#include "tests/scenario/GameScenario.h"

void StoryPlayer::add(std::unique_ptr<StepPlayer> player) {
    if (!player) return;
    // A null player is dropped. Otherwise the player learns its story before the list takes
    // ownership of it.
    player->joinStory(*this);
    players.push_back(std::move(player));
}

bool StoryPlayer::playTop(std::string& problem) {
    StepPlayer* player = playerForTop();
    // The screen may still be on its way up.
    for (int idle = 0; !player && idle < kIdleMs; idle += GameScenario::kFrameMs) {
        // Each idle frame counts as kFrameMs toward kIdleMs, so the limit is in game time rather
        // than wall-clock time.
        game.frame();
        player = playerForTop();
    }
    if (!player) {
        problem = "no player takes the screen over " + where();
        return false;
    }
    std::string reason;
    if (player->play(game, reason)) return true;
    problem = "the " + std::string(player->name()) + " player got stuck over " + where() + ": " + reason;
    return false;
}

StepPlayer* StoryPlayer::playerForTop() const {
    for (const auto& player : players)
        if (player->handles(game)) return player.get();
    return nullptr;
}

std::string StoryPlayer::where() const {
    const GameFlow& flow = GameFlow::instance();
    const int step = flow.getCurrentStep();
    const GameFlowStep* current = flow.getStep(step);
    std::string text = "step " + std::to_string(step);
    if (current) {
        text += " (" + current->type;
        if (current->attributes.has("fileName")) text += " " + current->attributes.text("fileName");
        if (current->attributes.has("gameType")) text += " variant " + current->attributes.text("gameType");
        text += ")";
    }
    return text + ", screen \"" + game.topScreen() + "\"";
}

bool StoryPlayer::playUntil(const std::function<bool()>& done, int maxSteps, std::string& problem) {
    int idle = 0;
    while (!done()) {
        if (game.ended()) {
            problem = "the game ended at " + where();
            return false;
        }
        StepPlayer* player = playerForTop();
        if (!player) {
            if (idle >= kIdleMs) {
                problem = "no player takes " + where();
                return false;
            }
            game.frame();
            idle += GameScenario::kFrameMs;
            continue;
        }
        // Idle time resets whenever a player takes a screen, so the kIdleMs limit applies to each
        // gap, not to the whole story.
        idle = 0;
        // The limit is checked before playing, so at most maxSteps screens are ever played.
        if (int(played.size()) >= maxSteps) {
            problem = "more than " + std::to_string(maxSteps) + " screens played, at " + where();
            return false;
        }
        // The place is captured before play, because playing moves the flow on and the problem
        // should name where the player started.
        const std::string at = where();
        std::string reason;
        played.push_back(player->name());
        // Under CV_SHOTS every screen of the story is kept as its player finds it.
        char number[8];
        // The count is zero-padded to three digits, so the seventh screen is kept as "story-007-"
        // followed by its player's name.
        std::snprintf(number, sizeof number, "%03d", int(played.size()));
        game.keepShot(std::string("story-") + number + "-" + player->name(), kShotSettleMs);
        if (!player->play(game, reason)) {
            problem = "the " + std::string(player->name()) + " player got stuck at " + at + ": " + reason;
            return false;
        }
    }
    return true;
}
