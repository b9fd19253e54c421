#pragma once

#include <string>

#include "game/flow/StepAttributes.h"

// One step of the story: the kind of screen and everything written for it
// ("type" included among the attributes).
struct GameFlowStep final {
    std::string type;
    StepAttributes attributes;
};
