/*
 * Runs screen transitions: start records the listener and id and calls onStart, and finish clears
 * running and reports the id. EmptyTransition finishes inside start. The fades animate alpha with
 * an owned relative action that update polls, and drawOver covers the window with black at that
 * alpha.
 */
#include "engine/gui/Transition.h"

#include <algorithm>

#include "engine/anim/Action.h"
#include "engine/app/GameApp.h"
#include "engine/core/Listeners.h"
#include "engine/core/LogicalSize.h"
#include "engine/render/Graphics.h"

void Transition::start(TransitionListener* l, int transitionId) {
    listener = l;
    id = transitionId;
    running = true;
    onStart();
}

void Transition::finish() {
    running = false;
    if (listener) listener->transitionFinished(id);
}

void EmptyTransition::onStart() { finish(); }

FadeInTransition::FadeInTransition() = default;
FadeInTransition::~FadeInTransition() = default;

void FadeInTransition::startFade(int from, int delta) {
    fadeAction.reset();
    alpha = from;
    fadeAction = std::make_unique<RelIncrementator<int>>(Duration(length), &alpha, delta);
    // Started with no listener; update polls isRunning instead and calls finish on the first
    // update after the action ends.
    fadeAction->start(nullptr, -1);
}

void FadeInTransition::onStart() { startFade(255, -255); }

void FadeOutTransition::onStart() { startFade(0, 255); }

void FadeInTransition::update(int dt) {
    (void)dt;  // the fade runs on the game clock, so it stands still while paused
    if (!running) return;
    if (fadeAction && fadeAction->isRunning()) {
        fadeAction->update();
        alpha = std::clamp(alpha, 0, 255);
    } else {
        finish();
    }
}

void FadeInTransition::drawOver(Graphics& g) {
    // The logical size is the fallback when no app instance exists.
    int w = LogicalSize::width, h = LogicalSize::height;
    if (GameApp* app = GameApp::instance()) {
        w = app->getWidth();
        h = app->getHeight();
    }
    g.fillRect(0, 0, w, h, Color(0, 0, 0, uint8_t(std::clamp(alpha, 0, 255))));
}
