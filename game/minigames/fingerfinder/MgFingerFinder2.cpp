/*
 * Binds the shared finger-finder screen to the key-tag case, and adds no behaviour of its own.
 */
#include "game/minigames/fingerfinder/MgFingerFinder2.h"

#include "game/minigames/fingerfinder/FingerFinderCase.h"

MgFingerFinder2::MgFingerFinder2(int variant, bool popOnLeave, bool replayMode)
    : FingerFinderScreen(FingerFinderCase::keyTag(), variant, popOnLeave, replayMode) {}
