/*
 * Counts misses in a row, and on the fifth one runs a timed spin. For 2400 ms it turns input off,
 * warps the pointer along a widening spiral, then drops it at a random place and turns input back
 * on. The owner must call update each frame to advance the spin.
 */
#include "game/scenescreen/MissPenalty.h"

#include <cmath>
#include <cstdlib>

#include "engine/anim/Action.h"

namespace {

const double kPi = 3.14159;

}  // namespace

MissPenalty::MissPenalty(Warp warpPointer, InputSwitch switchInput, Random randomNumber)
    : warp(std::move(warpPointer)), input(std::move(switchInput)), random(std::move(randomNumber)) {
    if (!random) random = [] { return std::rand(); };
}

MissPenalty::~MissPenalty() = default;

bool MissPenalty::miss() {
    // The fifth miss resets the count and starts the spin, so the count begins anew after each
    // penalty.
    if (++misses < kMissesInARow) return false;
    misses = 0;
    start();
    return true;
}

void MissPenalty::start() {
    if (input) input(false);
    auto* sequence = new ActionSequence();
    sequence->add(new RelIncrementator<int>(Duration(kSpinMs), &angle, kSpinDegrees));
    sequence->add(new Setter<int>(&angle, 0));
    angle = 0;
    spin.reset(sequence);
    // There is no listener; update sees the end through isRunning.
    spin->start(nullptr, -1);
}

void MissPenalty::update(int dt) {
    if (!spin) return;
    spin->update(dt);
    if (spin->isRunning()) {
        moveAlongSpiral();
        return;
    }
    spin.reset();
    // A random landing place, so the player has to find the pointer again.
    const int x = random() % 1024;
    const int y = random() % 768;
    if (warp) warp(x < 0 ? -x : x, y < 0 ? -y : y);
    if (input) input(true);
}

void MissPenalty::moveAlongSpiral() {
    const double a = angle;
    // The radius grows linearly with the angle: at 360 degrees it is 96, at 1440 it is 384.
    const double r = a * kMaxRadius / kSpinDegrees;
    const double radians = a * kPi / 180.0;
    if (warp) warp(int(kCentreX + r * std::cos(radians)), int(kCentreY + r * std::sin(radians)));
}
