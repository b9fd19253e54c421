#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

class Font;
class ScreenBase;
class SimpleButtonListener;
class StaticImageButton;
class TextLabelEx;

// What the journal and the diary share of the open book: the paper, the two
// page boxes and the OK button.
namespace JournalSpread {

inline const Rect kLeftPage(117, 118, 344, 500);
inline const Rect kRightPage(556, 118, 344, 500);
// Ink on the book's paper.
inline const Color kInk(0, 0, 0, 255);

// Adds the background picture at the top-left corner.
void addBackground(ScreenBase& screen);
// Adds a page of text in `font` (left-aligned, already wrapped) and returns it.
TextLabelEx* addPage(ScreenBase& screen, Font* font, const std::string& text, const Rect& box,
                     const Color& ink = kInk);
// Adds the OK button (id 0) at `x`, `y`.
StaticImageButton* addOkButton(ScreenBase& screen, SimpleButtonListener* listener, int x, int y);

}  // namespace JournalSpread
