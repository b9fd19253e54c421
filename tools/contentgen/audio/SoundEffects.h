#pragma once

#include <string>
#include <vector>

#include "tools/contentgen/audio/Dsp.h"

namespace synth {

// One sound effect the game plays by name. With more than one variant it becomes
// a random choice: files <file>_1.wav ... <file>_<n>.wav; otherwise <file>.wav.
struct SoundEffect {
    const char* name;
    const char* file;
    int variants;
    float level;  // peak as a share of -3 dBFS: quiet interface ticks, fuller fanfares
    Samples (*render)(int variant);
};

// Every effect the game plays through the sound-effect catalogue, in the order
// the catalogue lists them.
const std::vector<SoundEffect>& soundEffects();

// The file names (under sfx/) of one effect, in order.
std::vector<std::string> effectFiles(const SoundEffect& effect);

// The finished, mono samples of one variant: faded at both ends and scaled to
// the effect's level, never above -3 dBFS.
Samples renderEffect(const SoundEffect& effect, int variant);

// The main menu's hover sound, loaded by path rather than through the catalogue.
Samples renderMainButtonHover();

}  // namespace synth
