#pragma once

#include "engine/app/TickSource.h"

// Milliseconds since SDL was initialised.
class SDLTickSource final : public TickSource {
public:
    uint32_t ticks() override;
    static SDLTickSource& shared();
};
