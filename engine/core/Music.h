#pragma once

#include "engine/core/ReferenceCountable.h"

// One streamed music file. Only one music sounds at a time: playing one halts
// whatever music was playing. Loop counts as for sounds, -1 forever.
class Music : public ReferenceCountable {
public:
    ~Music() override = default;
    virtual void play(int loops) = 0;
    // Halts this music; another music playing meanwhile is left alone.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};
