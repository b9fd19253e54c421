/*
 * Implements Font's shared word wrapping and in-rectangle layout. wrapText sends both string
 * widths through one template, copying the input first when input and output are the same object,
 * since wrapWords clears result before reading text. layoutInRect optionally wraps into the
 * wrapped member and counts lines by line feeds. It then takes a vertical start from vAlign and
 * draws each line at an x from hAlign through drawLine, which picks the drawString overload for
 * the target type. Positions are computed in 64 bits and clamped into int only at the draw call.
 */
#include "engine/render/Font.h"

#include <climits>

namespace {

int clampToInt(long long v) {
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : int(v);
}

// Greedy word wrap over words separated by single spaces. `line` is scratch.
// A line always takes at least one word, so even a negative maximum ends.
template <class Str>
void wrapWords(Font& font, const Str& text, Str& result, Str& line, int maxWidth) {
    using Char = typename Str::value_type;
    const Char space = Char(' ');
    result.clear();
    // With no space there is nothing to break, so the text is kept whole even when wider than
    // maxWidth.
    if (text.find(space) == Str::npos) {
        result = text;
        return;
    }
    const size_t n = text.size();
    size_t next = 0;  // start of the next unused word
    bool wordsLeft = true;
    bool firstLine = true;
    while (wordsLeft) {
        line.clear();
        int count = 0;
        size_t remembered = 0;
        size_t lastWordStart = 0;
        for (;;) {
            // Words are added until the line is over the maximum; count > 0 means the first word
            // is always taken, however wide.
            if (count > 0 && font.getTextWidth(line) > maxWidth) break;
            // Recorded before the separating space, so cutting back to it removes the space as
            // well as the last word.
            remembered = line.size();
            if (!line.empty()) line += space;
            size_t wordEnd = text.find(space, next);
            if (wordEnd == Str::npos) wordEnd = n;
            line.append(text, next, wordEnd - next);
            lastWordStart = next;
            ++count;
            if (wordEnd == n) {
                wordsLeft = false;
                break;
            }
            next = wordEnd + 1;
        }
        // Trace with one unit per character and maxWidth 5 on "aa bb cc": the line grows to "aa bb
        // cc" (8), is cut back to "aa bb", and "cc" begins the next line, giving "aa bb\ncc".
        if (count >= 2 && font.getTextWidth(line) > maxWidth) {
            // The last word made the line too wide: it starts the next one.
            line.resize(remembered);
            next = lastWordStart;
            wordsLeft = true;
        }
        if (!firstLine) result += Char('\n');
        result += line;
        firstLine = false;
    }
}

}  // namespace

void Font::wrapText(const std::string& text, std::string& result, int maxWidth) {
    // Aliased input and output: wrapWords clears result first, which would erase text.
    if (&text == &result) {
        const std::string copy(text);
        wrapWords(*this, copy, result, wrapLine, maxWidth);
        return;
    }
    wrapWords(*this, text, result, wrapLine, maxWidth);
}

void Font::wrapText(const std::u16string& text, std::u16string& result, int maxWidth) {
    if (&text == &result) {
        const std::u16string copy(text);
        wrapWords(*this, copy, result, wideWrapLine, maxWidth);
        return;
    }
    wrapWords(*this, text, result, wideWrapLine, maxWidth);
}

// Graphics drawString takes no blend flag, so it is ignored here.
void Font::drawLine(Graphics& target, int x, int y, const Color& color, bool) {
    drawString(target, x, y, currentLine, color);
}

void Font::drawLine(ImageGraphics& target, int x, int y, const Color& color, bool blend) {
    drawString(target, x, y, currentLine, color, blend);
}

template <class Target>
void Font::layoutInRect(Target& target, const Rect& rect, const std::string& text, const Color& color, int hAlign,
                        int vAlign, bool wrap, bool blend) {
    const std::string* source = &text;
    if (wrap) {
        wrapText(text, wrapped, rect.w);
        source = &wrapped;
    }
    // Starts at 1, so text without a line feed, or empty text, is one line, and a trailing feed
    // adds an empty last line.
    long long lines = 1;
    for (char c : *source)
        if (c == '\n') ++lines;
    // 64-bit arithmetic: a hostile line height must not overflow the layout.
    const long long total = lines * lineHeight;
    // Middle alignment example: rect.h 100 with three lines of height 20 gives total 60 and y =
    // rect.y + 20.
    long long y = rect.y;
    if (vAlign == AlignMiddle)
        y = rect.y + (rect.h - total) / 2;
    else if (vAlign == AlignBottom)
        y = rect.y + rect.h - total;

    size_t start = 0;
    for (;;) {
        size_t end = source->find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = source->size();
        // The piece after the last feed is drawn too, even when empty.
        currentLine.assign(*source, start, end - start);
        const long long width = getTextWidth(currentLine);
        // Centred example: rect.w 100 and a width of 30 give x = rect.x + 35.
        long long x = rect.x;
        if (hAlign == AlignRight)
            x = rect.x + rect.w - width;
        else if (hAlign == AlignCentre)
            x = rect.x + (rect.w - width) / 2;
        drawLine(target, clampToInt(x), clampToInt(y), color, blend);
        y += lineHeight;
        if (last) break;
        start = end + 1;
    }
}

void Font::drawTextInRect(ImageGraphics& target, const Rect& rect, const std::string& text, const Color& color,
                          int hAlign, int vAlign, bool wrap, bool blend) {
    layoutInRect(target, rect, text, color, hAlign, vAlign, wrap, blend);
}

void Font::drawTextInRect(Graphics& target, const Rect& rect, const std::string& text, const Color& color,
                          int hAlign, int vAlign, bool wrap) {
    // Graphics targets always blend.
    layoutInRect(target, rect, text, color, hAlign, vAlign, wrap, true);
}
