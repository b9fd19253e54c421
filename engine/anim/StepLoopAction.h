#pragma once

#include <memory>

#include "engine/anim/Action.h"

// Repeats its inner action for ever, advancing it by the time steps it is given
// (LoopAction runs its inner action on the game clock, which keeps moving while
// the owner holds the steps back, for example while an animation is paused).
// A finished run restarts on the next update, so an inner action that ends at
// once cannot recurse.
class StepLoopAction final : public Action, public ActionListener {
public:
    // Takes ownership of `inner` (null: the loop ends when started).
    explicit StepLoopAction(Action* inner);
    ~StepLoopAction() override;

    void update(int dt) override;
    void update() override { update(-1); }
    void start(ActionListener* listener, int id) override;
    void stop() override;
    Action* clone() const override;
    void actionFinished(int id) override;

    int getRunsDone() const { return runsDone; }

private:
    StepLoopAction(const StepLoopAction& other);

    std::unique_ptr<Action> inner;
    int runsDone = 0;
    bool restartPending = false;
};
