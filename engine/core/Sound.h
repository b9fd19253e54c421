#pragma once

#include "engine/core/ReferenceCountable.h"

// One decoded sound effect.
class Sound : public ReferenceCountable {
public:
    ~Sound() override = default;
    virtual void play() = 0;
    virtual void stop() = 0;
};
