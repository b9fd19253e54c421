#pragma once

#include "engine/audio/SfxContainer.h"
#include "engine/gui/InterfaceSounds.h"

// Lets the standard widgets' hover, press and tick sounds play from the game's
// sound-effect catalogue, where they are listed under the widgets' own names.
class SfxInterfaceSounds final : public InterfaceSoundPlayer {
public:
    void playInterfaceSound(const char* name) override { SfxContainer::instance().play(name); }
};
