#pragma once

#include <functional>
#include <memory>

class Action;

// The price of clicking about at random: every fifth miss in a row takes the
// pointer away from the player for a moment. Input goes off, the pointer spirals
// out of the middle of the screen in four turns, lands somewhere at random, and
// input comes back. A find in between starts the count again.
class MissPenalty final {
public:
    using Warp = std::function<void(int x, int y)>;
    using InputSwitch = std::function<void(bool on)>;
    using Random = std::function<int()>;

    static constexpr int kMissesInARow = 5;
    static constexpr int kSpinMs = 2400;
    static constexpr int kSpinDegrees = 1440;
    static constexpr int kCentreX = 512;
    static constexpr int kCentreY = 384;
    static constexpr int kMaxRadius = 384;

    // `random` defaults to the C library generator.
    MissPenalty(Warp warp, InputSwitch input, Random random = nullptr);
    ~MissPenalty();
    MissPenalty(const MissPenalty&) = delete;
    MissPenalty& operator=(const MissPenalty&) = delete;

    // A click that found nothing; true when it started the spin.
    bool miss();
    // An item was found: the misses so far are forgiven.
    void found() { misses = 0; }
    void update(int dt);

    bool isSpinning() const { return spin != nullptr; }
    int getMisses() const { return misses; }
    int getAngle() const { return angle; }

private:
    void start();
    void moveAlongSpiral();

    Warp warp;
    InputSwitch input;
    Random random;
    int misses = 0;
    int angle = 0;
    std::unique_ptr<Action> spin;
};
