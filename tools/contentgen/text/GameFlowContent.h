#pragma once

#include <string>
#include <vector>

class TiXmlElement;

// Problems of an authored game flow (root "GameFlow"): what the game would
// silently skip or misread. Empty when the story is sound.
//  - a child other than "Screen", or no "Screen" at all;
//  - a step without a type, or with a type no screen is registered for;
//  - a step without an attribute its screen cannot do without (a scene's five
//    paths, a dialog's or picture screen's file);
//  - a number attribute that is not a decimal integer (the game reads it as 0).
std::vector<std::string> gameFlowProblems(const TiXmlElement& root);
