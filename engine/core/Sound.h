#pragma once

#include "engine/core/ReferenceCountable.h"

// One decoded sound effect. Loop counts are extra repeats, -1 repeats forever;
// times are milliseconds.
class Sound : public ReferenceCountable {
public:
    ~Sound() override = default;
    virtual void play() = 0;
    virtual void play(int loops) = 0;
    virtual void fadeIn(int loops, int ms) = 0;
    // The fade and stop act only while this sound is still the one playing.
    virtual void fadeOut(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};
