#pragma once

#include "game/minigames/fingerfinder/FingerFinderScreen.h"

// Powder on the tag of the second key the ironmonger cut (chapter two).
class MgFingerFinder2 final : public FingerFinderScreen {
public:
    MgFingerFinder2(int variant, bool popOnLeave, bool replayMode);
};
