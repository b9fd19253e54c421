#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/gui/Widget.h"

class Font;
class SimpleButtonListener;
class Sound;

// A button that is only a caption on a coloured box, with hover and press looks.
class SimpleTextButton : public Widget {
public:
    SimpleTextButton(const std::string& text, SimpleButtonListener* listener, Font* font, int id);

    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseLeave() override;
    void mouseEnter() override;

    // Played when no sound-effect catalogue is connected. Not owned.
    void setSounds(Sound* press, Sound* over) {
        pressSound = press;
        overSound = over;
    }
    void setText(const std::string& t) { text = t; }
    const std::string& getText() const { return text; }
    void setTextColors(const Color& normal, const Color& pressedColor, const Color& hovered);
    void setBackgroundColors(const Color& normal, const Color& hovered, const Color& pressedColor);
    bool isPressed() const { return pressed; }
    int getId() const { return id; }

protected:
    enum class Look { Normal, Hovered, Pressed };
    // Pressed wins over hovered; hovered means the manager finds this button
    // under the pointer right now.
    Look currentLook() const;
    bool isUnderPointer() const;
    bool isUnder(int x, int y) const;

    Sound* pressSound = nullptr;
    Sound* overSound = nullptr;
    SimpleButtonListener* listener;
    std::string text;
    Color textNormal{255, 255, 255, 255};
    Color textPressed{127, 127, 127, 255};
    Color textHovered{200, 200, 200, 255};
    Color backgroundNormal{0, 0, 0, 255};
    Color backgroundHovered{255, 255, 255, 255};
    Color backgroundPressed{255, 255, 255, 255};
    bool pressed = false;
    bool savedPressed = false;
    int id;
    Font* font;
};
