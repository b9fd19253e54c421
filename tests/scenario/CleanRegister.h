#pragma once

#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"

// The register and the story's place outlive a test in one process; a test
// that holds one starts and leaves them as a first start finds them.
class CleanRegister final {
public:
    CleanRegister() { PlayerProfiles::instance().clear(); }
    ~CleanRegister() {
        PlayerProfiles::instance().clear();
        GameFlow::instance().setCurrentStep(0);
    }
    CleanRegister(const CleanRegister&) = delete;
    CleanRegister& operator=(const CleanRegister&) = delete;
};
