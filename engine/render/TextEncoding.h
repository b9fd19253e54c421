#pragma once

#include <cstdint>
#include <string>

// Texts come from the labels file as UTF-8; fonts index glyphs by character
// code. Every font measures and draws through these helpers so that "Zoë"
// reaches the font as Z, o, ë rather than as four bytes.
//
// A byte that does not begin a complete, valid UTF-8 sequence is taken on its
// own as a Latin-1 code (0..255). That keeps older single-byte texts drawing
// and never reads past the end of the text.

// The code starting at `pos`, which is advanced past it. `pos` must be before `end`.
uint32_t nextTextCode(const char*& pos, const char* end);

// The whole text as 16-bit font codes. Codes above 0xFFFF have no glyph in any
// font and are left out.
std::u16string utf8ToFontCodes(const std::string& text);
