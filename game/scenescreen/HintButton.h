#pragma once

#include <memory>
#include <string>

#include "engine/anim/Action.h"
#include "engine/gui/Widget.h"

class Font;
class SimpleButtonListener;
class Texture;

// The scene's hint button: a picture per look, its caption, and the hints left
// written in the hint-count font. Only the opaque pixels of the picture shown
// catch the pointer, so the button's torn-paper edge lets clicks through to the
// scene. A glow can pulse over it once a second to draw the eye.
class HintButton final : public Widget, public ActionListener {
public:
    enum Code { Pressed = 0, Released = 1, Entered = 2, Left = 3 };
    static constexpr int kGlowHalfMs = 500;

    // Textures and fonts are not owned; a missing over or pressed picture falls
    // back to the normal one. The button takes the normal picture's size.
    HintButton(const std::string& caption, SimpleButtonListener* listener, int id, Texture* normal, Texture* over,
               Texture* pressed, Font* captionFont, Font* countFont);
    ~HintButton() override;

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    bool contains(int px, int py) const override;
    void mouseEnter() override;
    void mouseLeave() override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void actionFinished(int id) override;

    void setCount(int hints);
    void setGlow(bool on);
    void setPosition(int x, int y) { setRect(Rect(x, y, rect.z, rect.w, rect.h)); }

    int getCount() const { return count; }
    const std::string& getCountText() const { return countText; }
    bool isGlowing() const { return glow != nullptr; }
    int getGlowAlpha() const { return glowAlpha; }
    bool isPressed() const { return look == Look::Pressed; }
    bool isHovered() const { return look == Look::Over; }

private:
    enum class Look { Normal, Over, Pressed };

    Texture* currentTexture() const;
    void report(int code);
    void startGlowPulse();

    SimpleButtonListener* listener;
    int id;
    Texture* normalTexture;
    Texture* overTexture;
    Texture* pressedTexture;
    Font* captionFont;
    Font* countFont;
    std::string caption;
    int count = 0;
    // Kept as text so that drawing formats nothing.
    std::string countText = "0";
    Look look = Look::Normal;
    int glowAlpha = 0;
    std::unique_ptr<Action> glow;
    // A pulse that finished inside its own update: it cannot be deleted there,
    // so it waits for the next update.
    std::unique_ptr<Action> spentGlow;
};
