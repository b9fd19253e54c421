#pragma once

#include "engine/core/ReferenceCountable.h"

// One streamed music file.
class Music : public ReferenceCountable {
public:
    ~Music() override = default;
    virtual void play(int loops) = 0;
    virtual void stop() = 0;
};
