#pragma once

#include <memory>
#include <string>

#include "engine/anim/Action.h"
#include "engine/core/Color.h"
#include "engine/gui/Widget.h"

class Font;
class SimpleButtonListener;
class Texture;

// An image button with normal, over and pressed pictures, an optional caption
// and an optional glow that swells and fades once a second. By default only its
// opaque pixels react to the pointer, so round buttons have round hit areas.
class StaticImageButton : public Widget, public ActionListener {
public:
    // Textures are not owned. The button takes the normal texture's size.
    StaticImageButton(Texture* overTexture, Texture* pressedTexture, SimpleButtonListener* listener,
                      Texture* normalTexture, int id, bool pulsing = false);
    ~StaticImageButton() override;

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseLeave() override;
    void mouseEnter() override;
    bool contains(int px, int py) const override;
    void actionFinished(int id) override;

    virtual void resetState();
    virtual void setPosition(int x, int y);
    // A disabled button also drops its hover and press.
    void setEnabled(bool on) override;

    void setLabel(Font* font, const std::string& text, const Rect& rect, int align, const Color& color);
    void setSilent(bool on) { silent = on; }
    void setRectangularHit(bool on) { rectangularHit = on; }
    void setDisabledTint(const Color& tint) { disabledTint = tint; }

    int getId() const { return id; }
    bool isHovered() const { return hovered; }
    bool isPressed() const { return pressed; }
    Texture* getCurrentTexture() const { return currentTexture; }
    int getPulseAlpha() const { return pulseAlpha; }
    const std::string& getLabel() const { return label; }

protected:
    void startPulse();
    void drawLabel(Graphics& g);

    Texture* normalTexture;
    Texture* overTexture;
    Texture* pressedTexture;
    bool hovered = false;
    bool pressed = false;
    SimpleButtonListener* listener;
    int id;
    bool rectangularHit = false;
    Texture* currentTexture;
    Font* labelFont = nullptr;
    std::string label;
    Rect labelRect;
    int labelAlign = 2;
    Color labelColor = Color::white;
    std::unique_ptr<Action> pulse;
    int pulseAlpha = 0;
    bool silent = false;
    Color disabledTint = Color::white;
};
