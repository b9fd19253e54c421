#pragma once

#include <string>

// Writes every sound effect (WAV), the music loops (OGG) and their catalogues
// (config/sfx.xml, config/scene/music.xml) under the content root. False on failure.
bool writeSoundContent(const std::string& contentRoot);
