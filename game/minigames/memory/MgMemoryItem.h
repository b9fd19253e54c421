#pragma once

#include <memory>

#include "engine/anim/Action.h"
#include "engine/core/Color.h"
#include "engine/gui/Widget.h"

class MgMemoryListener;
class Texture;

// One memory card: turns up when clicked (if its puzzle allows), shows its
// picture, turns back or fades away when the puzzle says so.
class MgMemoryItem final : public Widget, public ActionListener {
public:
    enum State { FaceDown = 0, TurningUp = 1, FaceUp = 2, TurningDown = 3, Vanishing = 4, Gone = 5 };
    enum ActionId { FlipUpDone = 0, FlipDownDone = 1, VanishDone = 2 };
    static constexpr int kFrames = 10;
    static constexpr int kFlipMs = 300;
    static constexpr int kVanishMs = 200;

    // Textures are not owned. `faceLayout` 0 draws the small pictures of the
    // memory table, anything else the large ones.
    MgMemoryItem(int index, Texture* backStrip, MgMemoryListener* listener, int x, int y, int width, int height,
                 Texture* faces, Texture* hoverImage, int value, int faceLayout = 0);
    ~MgMemoryItem() override;

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseEnter() override { hovered = true; }
    void mouseLeave() override { hovered = false; }
    void actionFinished(int id) override;

    // Disabling also drops the highlight.
    void setCardEnabled(bool on);
    void turnBack();
    void vanish();

    int getIndex() const { return index; }
    int getValue() const { return value; }
    int getState() const { return state; }
    int getFrame() const { return frame; }
    int getAlpha() const { return alpha; }
    bool isHovered() const { return hovered; }

private:
    void drawPicture(Graphics& g, const Color& color);

    int state = FaceDown;
    std::unique_ptr<Action> flipUp;
    std::unique_ptr<Action> flipDown;
    std::unique_ptr<Action> fade;
    MgMemoryListener* listener;
    int index;
    Texture* backStrip;
    Texture* faces;
    Texture* hoverImage;
    int value;
    int frame = 0;
    bool hovered = false;
    int alpha = 255;
    int faceLayout;
};
