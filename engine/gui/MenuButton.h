#pragma once

#include <memory>
#include <string>

#include "engine/anim/Action.h"
#include "engine/core/Color.h"
#include "engine/gui/Widget.h"

class Font;
class SimpleButtonListener;
class Texture;

// A menu entry: a caption that lights up under the pointer. The highlight picture
// fades in and out rather than switching, the caption changes to the hover font,
// and a pressed caption sinks by a pixel. An inactive entry is greyed and deaf.
class MenuButton final : public Widget, public ActionListener {
public:
    // Fonts and texture are not owned; `overFont` and `highlight` may be null.
    // The button takes the highlight picture's size when there is one.
    MenuButton(const std::string& caption, SimpleButtonListener* listener, int id, Font* normalFont,
               Font* overFont, Texture* highlight);
    ~MenuButton() override;

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseLeave() override;
    void mouseEnter() override;
    void actionFinished(int id) override { (void)id; }

    void setActive(bool on);
    void setSilent(bool on) { silent = on; }
    void setCaption(const std::string& text) { caption = text; }
    void setPosition(int x, int y) { setRect(Rect(x, y, rect.z, rect.w, rect.h)); }

    bool isActive() const { return active; }
    bool isHovered() const { return hovered; }
    bool isPressed() const { return pressed; }
    int getHighlight() const { return highlightAlpha; }
    const std::string& getCaption() const { return caption; }

    static constexpr int highlightFadeMs = 150;

private:
    // Sets the look from (active, hovered, pressed): the highlight heads for full
    // while hovered and active, for nothing otherwise, from wherever it is now.
    void refreshLook();

    bool pressed = false;
    bool hovered = false;
    bool active = true;
    std::string caption;
    SimpleButtonListener* listener;
    int id;
    std::unique_ptr<Action> effect;
    bool silent = false;
    Font* normalFont;
    Font* overFont;
    Texture* highlight;
    int highlightAlpha = 0;
    int highlightTarget = 0;
};
