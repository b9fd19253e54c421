#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The game's progress as the player profiles keep it: the story steps' saved
// states and the progress value. The game flow implements it; the profiles
// capture it into the active profile and give it back when a profile becomes
// active.
class GameProgress {
public:
    virtual ~GameProgress() = default;

    // The current state of every step, in order; the profiles keep those of at
    // least two bytes.
    virtual std::vector<std::vector<uint8_t>> captureStepStates() = 0;
    // Forgets every step state, before the states of a profile are given back.
    virtual void resetStepStates() = 0;
    virtual void restoreStepState(const uint8_t* data, size_t size) = 0;
    virtual int getProgressValue() = 0;
    virtual void setProgressValue(int value) = 0;
};
