#pragma once

#include <string>
#include <vector>

class TiXmlElement;

// Problems of an authored likeness description (root "DressTheDolls"): what the
// game would refuse, skip or show empty. Empty when the puzzle is sound.
//  - a category or item without an id, an item without a picture, a category
//    without items, an id given twice;
//  - a picture no catalogue names, so nothing draws it;
//  - a default or condition naming a category or item the file does not hold,
//    two conditions for one category, or no condition at all.
std::vector<std::string> likenessProblems(const TiXmlElement& root);
