/*
 * Keeps one process-wide player pointer; play forwards the effect name to it and does nothing
 * while none is set.
 */
#include "engine/gui/InterfaceSounds.h"

namespace {
InterfaceSoundPlayer* current = nullptr;
}

void InterfaceSounds::setPlayer(InterfaceSoundPlayer* player) { current = player; }

bool InterfaceSounds::isConnected() { return current != nullptr; }

void InterfaceSounds::play(const char* name) {
    if (current) current->playInterfaceSound(name);
}
