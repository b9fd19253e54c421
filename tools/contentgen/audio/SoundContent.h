#pragma once

#include <string>
#include <vector>

// Writes every sound effect (WAV), the music loops (OGG) and their catalogues
// (config/sfx.xml, config/scene/music.xml) under the content root. False on failure.
bool writeSoundContent(const std::string& contentRoot);

// Catalogue paths of the effects the game loads by path rather than through
// sfx.xml ("content/sfx/button_hover.wav").
std::vector<std::string> directSoundPaths();
