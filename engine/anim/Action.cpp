/*
 * Runs timed actions that their owner advances each frame, either by explicit steps (update(dt))
 * or by the game clock (update()). Duration supplies elapsed time to ActionDelay and the relative
 * changes. Every action is inert until start records its listener and id and sets running, and
 * finish clears running before reporting. ActionSequence and ParalelAction own their children
 * through unique_ptr and notice completion by polling isRunning on their next update, while
 * LoopAction reacts to its inner action's finish callback. ActionContainer owns raw action
 * pointers and deletes them when it is destroyed.
 */
#include "engine/anim/Action.h"

#include <algorithm>
#include <climits>

#include "engine/app/GameApp.h"
#include "engine/app/GameClock.h"

namespace {

// Without a running application there is no clock; time then stands at 0.
uint32_t clockNow() {
    GameApp* app = GameApp::instance();
    GameClock* clock = app ? app->getClock() : nullptr;
    return clock ? clock->now() : 0;
}

}  // namespace

// ---- Duration

Duration::Duration(int length) : length(length) {}

// Does not clear manual: once a step has been added, a restarted duration counts steps from 0 and
// never goes back to the clock.
void Duration::start() {
    startTick = clockNow();
    accumulated = 0;
}

void Duration::addTime(int dt) {
    manual = 1;
    // Saturate rather than overflow when an action is fed steps for a very long time.
    const long long sum = (long long)accumulated + dt;
    accumulated = int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// On the clock, the unsigned difference stays correct across a wrap of the tick counter; e.g.
// start 0xFFFFFFF0 and now 0x10 give 32.
int Duration::elapsed() const { return manual ? accumulated : int(clockNow() - startTick); }

// ---- Action

void Action::update(int dt) {
    (void)dt;
    // Subclasses that override only update() therefore advance by the clock even when their owner
    // hands in steps.
    update();
}

void Action::update() {}

void Action::start(ActionListener* l, int actionId) {
    listener = l;
    id = actionId;
    running = 1;
}

void Action::stop() { running = 0; }

Action* Action::clone() const { return new Action(*this); }

// add drops a null other or this itself, leaving a composite of just this action; ParalelAction
// overrides this to append instead.
Action* Action::parallelWith(Action* other) {
    ParalelAction* both = new ParalelAction();
    both->add(this);
    both->add(other);
    return both;
}

// ActionSequence overrides this to append, so only the first then on a plain action creates a
// sequence.
Action* Action::then(Action* other) {
    ActionSequence* both = new ActionSequence();
    both->add(this);
    both->add(other);
    return both;
}

void Action::finish() {
    running = 0;
    if (listener) listener->actionFinished(id);
}

// ---- ActionDelay

ActionDelay::ActionDelay(const Duration& duration) : duration(duration) {}

// The step switches the duration to step counting for good; e.g. length 300 fed update(100)
// finishes on the third call.
void ActionDelay::update(int dt) {
    duration.addTime(dt);
    update();
}

// A length of zero or less finishes on the first update after start, not inside start.
void ActionDelay::update() {
    if (running && duration.elapsed() >= duration.getLength()) finish();
}

void ActionDelay::start(ActionListener* l, int actionId) {
    duration.start();
    Action::start(l, actionId);
}

Action* ActionDelay::clone() const { return new ActionDelay(*this); }

// ---- Typed actions used by the game

template class Setter<float>;
// Explicit instantiation definitions matching the extern declarations in the header, so these
// types are compiled only here.
template class Setter<int>;
template class Setter<unsigned char>;
template class RelativeChange<float>;
template class RelativeChange<int>;
template class RelativeChange<unsigned char>;
template class RelIncrementator<float>;
template class RelIncrementator<int>;
template class RelIncrementator<unsigned char>;
template class RelDecrementator<int>;
template class RelDecrementator<unsigned char>;

// ---- CompositeAction

CompositeAction::CompositeAction(const CompositeAction& other) : Action(other), ActionListener(other) {
    children.reserve(other.children.size());
    for (const auto& c : other.children) {
        Action* copy = c->clone();
        if (listenerOf(*c) == static_cast<const ActionListener*>(&other)) setListenerOf(*copy, this);
        children.emplace_back(copy);
    }
}

CompositeAction::~CompositeAction() = default;

void CompositeAction::add(Action* child) {
    if (!child || child == this) return;
    for (const auto& c : children)
        if (c.get() == child) return;
    children.emplace_back(child);
}

// Children are stopped before this action, and no listener hears of either.
void CompositeAction::stop() {
    for (auto& c : children) c->stop();
    Action::stop();
}

// ---- ActionSequence

void ActionSequence::start(ActionListener* l, int actionId) {
    current = 0;
    Action::start(l, actionId);
    // An empty sequence finishes inside start, so its listener is called before start returns;
    // each child is started with its index as id.
    if (children.empty())
        finish();
    else
        children[0]->start(this, 0);
}

void ActionSequence::update(int dt) {
    if (!running) return;
    const int count = int(children.size());
    // Example with children A and B: A finishes during update k; update k+1 finds it stopped and
    // starts B without advancing it; update k+2 advances B. A dt below 0 advances the child by the
    // clock.
    if (current >= 0 && current < count && children[size_t(current)]->isRunning()) {
        advance(*children[size_t(current)], dt);
        return;
    }
    ++current;
    if (current >= 0 && current < count)
        children[size_t(current)]->start(this, current);
    else
        finish();
}

Action* ActionSequence::clone() const { return new ActionSequence(*this); }

ActionSequence* ActionSequence::then(Action* other) {
    add(other);
    return this;
}

// ---- ParalelAction

void ParalelAction::start(ActionListener* l, int actionId) {
    Action::start(l, actionId);
    // A child that finishes inside its own start is only noticed by the next update, because
    // actionFinished does nothing.
    for (size_t i = 0; i < children.size(); ++i) children[i]->start(this, int(i));
    if (children.empty()) finish();
}

void ParalelAction::update(int dt) {
    if (!running) return;
    int active = 0;
    for (auto& c : children) {
        if (!c->isRunning()) continue;
        advance(*c, dt);
        ++active;
    }
    // Children are counted while still running, before they are advanced, so finishing lags one
    // update: two children ending in update k leave the composite running until update k+1 finds
    // none.
    if (active < 1) finish();
}

Action* ParalelAction::clone() const { return new ParalelAction(*this); }

ParalelAction* ParalelAction::parallelWith(Action* other) {
    add(other);
    return this;
}

// ---- LoopAction

LoopAction::LoopAction(Action* inner, int count) : inner(inner), count(count) {}

LoopAction::LoopAction(const LoopAction& other)
    : Action(other),
      ActionListener(other),
      inner(other.inner ? other.inner->clone() : nullptr),
      count(other.count),
      loopsDone(other.loopsDone),
      restartPending(other.restartPending) {
    if (inner && listenerOf(*other.inner) == static_cast<const ActionListener*>(&other)) setListenerOf(*inner, this);
}

LoopAction::~LoopAction() = default;

void LoopAction::startInner() {
    // Restores the previous flag rather than clearing it, so a nested call leaves it as found; the
    // inner action always gets id -1.
    const bool outer = restarting;
    restarting = true;
    inner->start(this, -1);
    restarting = outer;
}

void LoopAction::start(ActionListener* l, int actionId) {
    // Running before the inner action starts, so that an inner action finishing
    // inside its own start is counted like any other completion.
    Action::start(l, actionId);
    loopsDone = 0;
    restartPending = false;
    if (!inner) {
        finish();
        return;
    }
    startInner();
}

void LoopAction::update() {
    if (!running) return;
    // A deferred restart uses up this update: the inner action is started but not advanced until
    // the next one.
    if (restartPending) {
        restartPending = false;
        startInner();
        return;
    }
    // update(dt) reaches here through Action::update(int), so any step is ignored.
    inner->update();
}

void LoopAction::stop() {
    if (inner) inner->stop();
    restartPending = false;
    Action::stop();
}

Action* LoopAction::clone() const { return new LoopAction(*this); }

void LoopAction::actionFinished(int finishedId) {
    (void)finishedId;
    if (!running) return;
    // Example: count 3 finishes on the third completion; 0, or any negative other than -1,
    // finishes after one, since loopsDone reaches 1.
    if (count != -1) {
        ++loopsDone;
        if (loopsDone >= count) {
            finish();
            return;
        }
    }
    if (restarting)
        restartPending = true;
    else
        startInner();
}

// ---- ActionContainer

ActionContainer::~ActionContainer() {
    for (Action* a : *this) delete a;
}

void ActionContainer::update(int dt) {
    // By index: an action's listener may append to the container.
    for (size_t i = 0; i < size(); ++i)
        if (Action* a = (*this)[i]) a->update(dt);
}
