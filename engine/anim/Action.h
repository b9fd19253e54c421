#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ReferenceCountable.h"

// Timed actions: small state machines that change one value over time and say
// when they are done. They own no timer; their owner advances them every frame,
// either by the game clock (update()) or by a time step it hands in (update(dt)).

class ActionListener {
public:
    virtual ~ActionListener() = default;
    virtual void actionFinished(int id) = 0;
};

// How long an action runs, and how much of it has passed. It measures on the game
// clock until the first time step is added; from then on it counts the steps only.
class Duration {
public:
    explicit Duration(int length);
    Duration(const Duration&) = default;
    Duration& operator=(const Duration&) = default;
    virtual ~Duration() = default;

    virtual int getLength() const { return length; }
    void start();
    void addTime(int dt);
    int elapsed() const;
    bool isManual() const { return manual != 0; }

private:
    uint8_t manual = 0;
    int accumulated = 0;
    int length;
    uint32_t startTick = 0;
};

class Action : public ReferenceCountable {
public:
    Action() = default;
    Action& operator=(const Action&) = delete;
    ~Action() override = default;

    // Advance by a step of dt ms; plain actions ignore the step and use the clock.
    virtual void update(int dt);
    // Advance by the game clock.
    virtual void update();
    virtual void start(ActionListener* listener, int id);
    // Cancels without telling the listener.
    virtual void stop();
    // An independent copy of the same kind, children included.
    virtual Action* clone() const;
    // New composites owning this action and other (in that order); the caller owns the result.
    virtual Action* parallelWith(Action* other);
    virtual Action* then(Action* other);

    bool isRunning() const { return running != 0; }

protected:
    Action(const Action&) = default;

    // Clears running before telling the listener, so the listener may start this
    // action again from inside the callback.
    void finish();

    // Composites rewire their children's listener when they are copied.
    static ActionListener* listenerOf(const Action& action) { return action.listener; }
    static void setListenerOf(Action& action, ActionListener* l) { action.listener = l; }

    int id = -1;
    ActionListener* listener = nullptr;
    int running = 0;
};

class ActionDelay final : public Action {
public:
    explicit ActionDelay(const Duration& duration);

    using Action::update;
    void update(int dt) override;
    void update() override;
    void start(ActionListener* listener, int id) override;
    Action* clone() const override;

private:
    Duration duration;
};

// Writes a value once when started and finishes on the next update.
template <typename T>
class Setter final : public Action {
public:
    Setter(T* target, T value) : target(target), value(value) {}

    using Action::update;
    void update() override {
        if (running) finish();
    }
    void start(ActionListener* l, int actionId) override {
        if (target) *target = value;
        Action::start(l, actionId);
    }
    Action* clone() const override { return new Setter(*this); }

    T* getTarget() const { return target; }
    T getValue() const { return value; }

private:
    Setter(const Setter&) = default;

    T* target;
    T value;
};

namespace actiondetail {

// Truncates toward zero and stores into T the way T's own arithmetic wraps, so an
// intermediate value past T's range is well defined (it is replaced by the exact end
// value in the same update anyway).
template <typename T>
T fromDouble(double v) {
    if constexpr (std::is_floating_point_v<T>) {
        return T(v);
    } else {
        constexpr double limit = 9.0e18;
        if (!(v < limit)) v = limit;
        if (!(v > -limit)) v = -limit;
        using U = std::make_unsigned_t<T>;
        return T(U(static_cast<unsigned long long>(static_cast<long long>(v))));
    }
}

template <typename T>
T wrapAdd(T a, T b, bool subtract) {
    if constexpr (std::is_floating_point_v<T>) {
        return subtract ? a - b : a + b;
    } else {
        using U = std::make_unsigned_t<T>;
        return T(U(subtract ? U(a) - U(b) : U(a) + U(b)));
    }
}

}  // namespace actiondetail

// Linear change of *target by delta over a duration, relative to the value the
// target holds when the action starts.
template <typename T>
class RelativeChange : public Action {
public:
    using Action::update;
    void update(int dt) override {
        duration.addTime(dt);
        update();
    }
    void update() override {
        if (!running) return;
        const int e = duration.elapsed();
        const int len = duration.getLength();
        if (len > 0 && target) {
            const double step = double(e) * double(delta) / double(len);
            const double base = double(startValue);
            *target = actiondetail::fromDouble<T>(subtract ? base - step : base + step);
        }
        // A zero or negative length is over at once.
        if (len <= 0 || e >= len) {
            if (target) *target = actiondetail::wrapAdd(startValue, delta, subtract);
            finish();
        }
    }
    void start(ActionListener* l, int actionId) override {
        duration.start();
        if (target) startValue = *target;
        Action::start(l, actionId);
    }

    T* getTarget() const { return target; }
    T getDelta() const { return delta; }

protected:
    RelativeChange(const Duration& duration, T* target, T delta, bool subtract)
        : duration(duration), target(target), delta(delta), subtract(subtract) {}
    RelativeChange(const RelativeChange&) = default;

private:
    T startValue{};
    Duration duration;
    T* target;
    T delta;
    bool subtract;
};

template <typename T>
class RelIncrementator final : public RelativeChange<T> {
public:
    RelIncrementator(const Duration& duration, T* target, T delta)
        : RelativeChange<T>(duration, target, delta, false) {}
    Action* clone() const override { return new RelIncrementator(*this); }

private:
    RelIncrementator(const RelIncrementator&) = default;
};

template <typename T>
class RelDecrementator final : public RelativeChange<T> {
public:
    RelDecrementator(const Duration& duration, T* target, T delta)
        : RelativeChange<T>(duration, target, delta, true) {}
    Action* clone() const override { return new RelDecrementator(*this); }

private:
    RelDecrementator(const RelDecrementator&) = default;
};

extern template class Setter<float>;
extern template class Setter<int>;
extern template class Setter<unsigned char>;
extern template class RelativeChange<float>;
extern template class RelativeChange<int>;
extern template class RelativeChange<unsigned char>;
extern template class RelIncrementator<float>;
extern template class RelIncrementator<int>;
extern template class RelIncrementator<unsigned char>;
extern template class RelDecrementator<int>;
extern template class RelDecrementator<unsigned char>;

// Owns its children. They report to it, but it finds their completion by polling
// in update, so its actionFinished does nothing.
class CompositeAction : public Action, public ActionListener {
public:
    ~CompositeAction() override;

    // Takes ownership. Null, the composite itself and a child already held are
    // ignored: each would crash or be deleted twice.
    void add(Action* child);
    void stop() override;
    void actionFinished(int id) override { (void)id; }

    size_t size() const { return children.size(); }
    Action* child(size_t index) const { return index < children.size() ? children[index].get() : nullptr; }

protected:
    CompositeAction() = default;
    // Clones every child; children that reported to other report to the copy.
    CompositeAction(const CompositeAction& other);

    // update(dt) for a step, update() for the clock (dt < 0).
    static void advance(Action& action, int dt) {
        if (dt >= 0)
            action.update(dt);
        else
            action.update();
    }

    std::vector<std::unique_ptr<Action>> children;
};

// Runs its children one after another. A finished child is noticed on the next
// update, and the next child starts then without an update of its own.
class ActionSequence final : public CompositeAction {
public:
    ActionSequence() = default;

    void update(int dt) override;
    void update() override { update(-1); }
    void start(ActionListener* listener, int id) override;
    Action* clone() const override;
    // Appends to this sequence, so chains stay one flat sequence.
    ActionSequence* then(Action* other) override;

private:
    ActionSequence(const ActionSequence&) = default;

    int current = 0;
};

// Runs its children side by side; done on the first update that finds none running.
class ParalelAction final : public CompositeAction {
public:
    ParalelAction() = default;

    void update(int dt) override;
    void update() override { update(-1); }
    void start(ActionListener* listener, int id) override;
    Action* clone() const override;
    // Appends to this composite.
    ParalelAction* parallelWith(Action* other) override;

private:
    ParalelAction(const ParalelAction&) = default;
};

// Restarts its inner action count times (-1: for ever; 0 counts as 1). The inner
// action always runs on the game clock.
class LoopAction final : public Action, public ActionListener {
public:
    LoopAction(Action* inner, int count);
    ~LoopAction() override;

    using Action::update;
    void update() override;
    void start(ActionListener* listener, int id) override;
    void stop() override;
    Action* clone() const override;
    void actionFinished(int id) override;

    int getLoopsDone() const { return loopsDone; }

private:
    LoopAction(const LoopAction& other);
    void startInner();

    std::unique_ptr<Action> inner;
    int count;
    int loopsDone = 0;
    // An inner action that finishes inside its own start is restarted on the next
    // update rather than at once, which would recurse without end.
    bool restarting = false;
    bool restartPending = false;
};

// A list of actions advanced together by time steps; it owns and deletes them.
class ActionContainer final : public std::vector<Action*> {
public:
    ActionContainer() = default;
    ActionContainer(const ActionContainer&) = delete;
    ActionContainer& operator=(const ActionContainer&) = delete;
    ~ActionContainer();

    void update(int dt);
};
