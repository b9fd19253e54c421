#pragma once

#include <string>

// Path of the English labels file as config.xml names it (relative to the folder
// that holds content/).
inline const char* const kLabelsFileEN = "content/config/Labels_EN.xml";

// Writes the labels file (root "Strings") to <contentRoot>/config/Labels_EN.xml,
// where contentRoot is the content/ folder itself. False on failure.
bool writeLabelsContent(const std::string& contentRoot);
