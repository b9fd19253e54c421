#pragma once

#include <string>
#include <vector>

// Path of the English labels file as config.xml names it (relative to the folder
// that holds content/).
inline const char* const kLabelsFileEN = "content/config/Labels_EN.xml";

// Problems of a labels document (root "Strings", one attribute per child as
// id="text"), one line each; empty when the game can show every text as meant:
// UTF-8 within Latin-1 (what the fonts cover), no control characters but line
// feeds, percent signs only as the placeholders the game fills in ("%s", "%d",
// "%i", "%%"), and no id given twice (the later text would silently win).
std::vector<std::string> labelsProblems(const std::string& xmlText);
