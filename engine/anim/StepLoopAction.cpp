/*
 * Drives an owned inner action in a loop. start runs it with this loop as its listener, and update
 * forwards each step. actionFinished only counts the run and flags a restart, which the next
 * update performs in place of a step.
 */
#include "engine/anim/StepLoopAction.h"

StepLoopAction::StepLoopAction(Action* inner) : inner(inner) {}

StepLoopAction::StepLoopAction(const StepLoopAction& other)
    : Action(other),
      ActionListener(other),
      inner(other.inner ? other.inner->clone() : nullptr),
      runsDone(other.runsDone),
      restartPending(other.restartPending) {
    // Without this, the clone's inner action would still report to the original loop; it is
    // retargeted only when the original listened to its own inner action.
    if (inner && listenerOf(*other.inner) == static_cast<const ActionListener*>(&other)) setListenerOf(*inner, this);
}

StepLoopAction::~StepLoopAction() = default;

void StepLoopAction::start(ActionListener* l, int actionId) {
    Action::start(l, actionId);
    runsDone = 0;
    restartPending = false;
    if (!inner) {
        finish();
        return;
    }
    inner->start(this, 0);
}

void StepLoopAction::update(int dt) {
    if (!running) return;
    if (restartPending) {
        restartPending = false;
        inner->start(this, 0);
        return;
    }
    // A negative step means none was given, so the inner action falls back to its own update().
    if (dt >= 0)
        inner->update(dt);
    else
        inner->update();
}

void StepLoopAction::stop() {
    if (inner) inner->stop();
    restartPending = false;
    Action::stop();
}

Action* StepLoopAction::clone() const { return new StepLoopAction(*this); }

void StepLoopAction::actionFinished(int finishedId) {
    (void)finishedId;
    if (!running) return;
    ++runsDone;
    restartPending = true;
}
