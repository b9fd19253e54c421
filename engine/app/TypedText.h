#pragma once

#include <cstdint>
#include <string>

// Text typed by the player is kept as UTF-8, like every other text the fonts draw.
// Appends the typed character `codePoint` (KeyEvent::unicode) to `text`. Codes
// that are no character (0, UTF-16 surrogate halves, beyond U+10FFFF) are
// refused and leave `text` as it was; the result says whether it grew.
bool appendTypedCharacter(std::string& text, uint32_t codePoint);
