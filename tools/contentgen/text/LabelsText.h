#pragma once

#include <vector>

// One English text of the game by its label id.
struct LabelText {
    const char* id;
    const char* text;  // UTF-8, Latin-1 characters only (the fonts cover no more)
};

// Every label the game shows, in the order the labels file lists them.
const std::vector<LabelText>& englishLabels();
