#pragma once

#include <string>

// The places the story's dialogs are held, as full-screen paintings with a paper
// panel along the bottom for the lines (content/images/dialogs/*.jpg).
bool writeDialogBackdrops(const std::string& contentRoot);

// The panel the characters' text and name boxes sit in.
inline constexpr int kPanelX = 16, kPanelY = 574, kPanelW = 992, kPanelH = 184;
