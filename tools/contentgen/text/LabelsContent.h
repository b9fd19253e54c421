#pragma once

#include <string>

// Path of the English labels file inside the content tree, as config.xml names it.
inline const char* const kLabelsFileEN = "content/config/Labels_EN.xml";

// Writes the labels file (root "Strings") under the content root's parent, at
// kLabelsFileEN. False on failure.
bool writeLabelsContent(const std::string& contentRoot);
