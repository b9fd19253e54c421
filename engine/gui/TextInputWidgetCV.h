#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/gui/TextInputCursor.h"
#include "engine/gui/Widget.h"

class Font;
class TextInputListener;

// A one-line text field. Typed Latin-1 characters are kept as UTF-8; the caret
// and the maximum length count characters, not bytes.
class TextInputWidgetCV final : public Widget {
public:
    // Decides whether a typed Latin-1 character may go into the field. Control
    // characters never do, whatever the filter says.
    using CharFilter = bool (*)(uint8_t character);

    // The font is not owned; the caret is (it may be null). A null filter
    // accepts every printable character.
    TextInputWidgetCV(Font* font, int maxLength, TextInputListener* listener, int id,
                      TextInputCursor* caret = nullptr, CharFilter filter = nullptr);

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    void handleKeyEvent(KeyEvent& event) override;
    void rectChanged(const Rect& oldRect, const Rect& newRect) override;

    // Keeps what fits in the maximum length; the caret goes to the end.
    void setText(const std::string& utf8);
    const std::string& getText() const { return text; }
    int getLength() const { return length; }
    int getCursor() const { return cursor; }
    void setActive(bool on) { active = on; }
    bool isActive() const { return active; }
    void setTextColor(const Color& c) { textColor = c; }
    TextInputCursor* getCaret() const { return caret.get(); }

    // Space left of the text, and of the caret at position 0.
    static constexpr int padding = 4;

    // SDL 1.2 key symbols of the editing keys.
    enum EditKey : uint32_t {
        KeyBackspace = 8,
        KeyDelete = 127,
        KeyUp = 273,
        KeyDown = 274,
        KeyRight = 275,
        KeyLeft = 276,
        KeyHome = 278,
        KeyEnd = 279,
    };

private:
    // Handles an editing key; false for any other key.
    bool edit(uint32_t key);
    void type(uint8_t character);
    void placeCaret();
    void changed();
    // Byte offset of the character at index `index` of `text`.
    size_t byteOffset(int index) const;

    Font* font;
    std::string text;
    int length = 0;  // in characters
    int cursor = 0;  // character index, 0..length
    int maxLength;
    CharFilter charFilter;
    bool active = true;
    std::unique_ptr<TextInputCursor> caret;
    TextInputListener* listener;
    int id;
    Color textColor = Color::black;
};
