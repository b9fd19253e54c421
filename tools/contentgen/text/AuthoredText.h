#pragma once

#include <string>

// Texts written by hand live as files in the game's own formats under
// tools/contentgen/data/content/, mirroring the content tree. The generator
// validates each (every XML file must parse; labels files by labelsProblems)
// and copies it byte for byte.

// The folder of authored data: $CV_CONTENTGEN_DATA when set, else the source
// tree's tools/contentgen/data.
std::string authoredDataDirectory();

// Validates and copies data/content/** into the content root. False (after
// printing each problem) when anything fails.
bool writeAuthoredText(const std::string& contentRoot);
