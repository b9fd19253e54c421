/*
 * Edits a one-line UTF-8 string from key presses, with the caret and the length counted in
 * characters. handleKeyEvent tries the editing keys first and otherwise passes the key's character
 * to type. Both paths end by moving the caret to the pixel width of the text before the cursor.
 * byteOffset maps character indexes to byte positions by skipping continuation bytes, and every
 * change of content reaches the listener through changed.
 */
#include "engine/gui/TextInputWidgetCV.h"

#include "engine/app/KeyEvent.h"
#include "engine/app/TypedText.h"
#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"

namespace {

// Latin-1 characters with a visible form (or the space): not C0, DEL or C1.
bool isPrintableLatin1(uint8_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0); }

// UTF-8 continuation bytes have the bit pattern 10xxxxxx; any other byte starts a character.
bool isContinuationByte(char c) { return (uint8_t(c) & 0xC0) == 0x80; }

}  // namespace

TextInputWidgetCV::TextInputWidgetCV(Font* f, int maximum, TextInputListener* l, int fieldId,
                                     TextInputCursor* caretToOwn, CharFilter filter)
    : font(f), maxLength(maximum < 0 ? 0 : maximum), charFilter(filter), caret(caretToOwn), listener(l),
      id(fieldId) {
    placeCaret();
}

size_t TextInputWidgetCV::byteOffset(int index) const {
    size_t at = 0;
    // Counts only lead bytes: for "aé" (bytes 61 C3 A9), index 1 gives 1, and index 2 runs past
    // the end and gives 3.
    for (int seen = 0; at < text.size(); ++at) {
        if (isContinuationByte(text[at])) continue;
        if (seen == index) return at;
        ++seen;
    }
    return text.size();
}

void TextInputWidgetCV::setText(const std::string& utf8) {
    text.clear();
    length = 0;
    for (size_t at = 0; at < utf8.size();) {
        size_t end = at + 1;
        while (end < utf8.size() && isContinuationByte(utf8[end])) ++end;
        // Checked after finding the character's end, so a character is kept whole or dropped
        // whole.
        if (length >= maxLength) break;
        text.append(utf8, at, end - at);
        ++length;
        at = end;
    }
    cursor = length;
    placeCaret();
}

void TextInputWidgetCV::handleKeyEvent(KeyEvent& event) {
    if (!active || event.type != KeyEvent::Pressed) return;
    if (!edit(event.key)) type(event.character);
    placeCaret();
}

bool TextInputWidgetCV::edit(uint32_t key) {
    switch (key) {
    case KeyLeft:
        if (cursor > 0) --cursor;
        return true;
    case KeyRight:
        if (cursor < length) ++cursor;
        return true;
    case KeyUp:
    case KeyHome:
        cursor = 0;
        return true;
    case KeyDown:
    case KeyEnd:
        cursor = length;
        return true;
    case KeyBackspace:
        if (cursor >= 1) {
            --cursor;
            const size_t from = byteOffset(cursor);
            // Erases every byte of the one character, e.g. two bytes for é.
            text.erase(from, byteOffset(cursor + 1) - from);
            --length;
            changed();
        }
        return true;
    case KeyDelete:
        if (cursor < length) {
            const size_t from = byteOffset(cursor);
            text.erase(from, byteOffset(cursor + 1) - from);
            --length;
            changed();
        }
        return true;
    default:
        return false;
    }
}

void TextInputWidgetCV::type(uint8_t character) {
    InterfaceSounds::play(InterfaceSounds::textInput);
    if (!isPrintableLatin1(character)) return;
    if (charFilter && !charFilter(character)) return;
    if (length >= maxLength) return;
    std::string encoded;
    if (!appendTypedCharacter(encoded, character)) return;
    text.insert(byteOffset(cursor), encoded);
    ++length;
    ++cursor;
    changed();
}

void TextInputWidgetCV::changed() {
    if (listener) listener->textChanged(id, text);
}

void TextInputWidgetCV::placeCaret() {
    if (!caret) return;
    // The caret's x is the padding plus the width of the text before the cursor; without a font it
    // stays at the padding.
    const int before = font ? font->getTextWidth(text.substr(0, byteOffset(cursor))) : 0;
    const int lineHeight = font ? font->getLineHeight() : rect.h;
    // A zero-width rect one line tall, centred vertically the same way draw centres the text.
    caret->setRect(Rect(padding + before, (rect.h - lineHeight) / 2, 0, lineHeight));
}

void TextInputWidgetCV::rectChanged(const Rect& oldRect, const Rect& newRect) {
    (void)oldRect;
    (void)newRect;
    // The caret's vertical centring depends on the height, so it is recomputed on every resize.
    placeCaret();
}

void TextInputWidgetCV::update(int dt, ScreenBase& screen) {
    (void)screen;
    if (active && caret) caret->update(dt);
}

void TextInputWidgetCV::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    if (font) font->drawString(g, padding, (rect.h - font->getLineHeight()) / 2, text, textColor);
    if (active && caret) caret->draw(g);
}
