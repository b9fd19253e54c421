#pragma once

#include <memory>

#include "engine/anim/Action.h"
#include "engine/gui/ImageWidget.h"

// An image with a second image faded in and out over it.
class FadingImageWidget : public ImageWidget, public ActionListener {
public:
    static constexpr int defaultFadeLength = 200;

    // Textures are not owned; the widget takes the base picture's size.
    FadingImageWidget(Texture* baseTexture, Texture* overlayTexture, int x, int y,
                      int fadeLength = defaultFadeLength);
    ~FadingImageWidget() override;

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    void actionFinished(int id) override { (void)id; }

    // Both start from the overlay's present alpha, so reversing half-way
    // does not jump.
    void fadeIn();
    void fadeOut();
    // Fades the overlay in, holds it for `holdMs`, and fades it out again.
    void flash(int holdMs);

    int getOverlayAlpha() const { return overlayAlpha; }
    void setOverlayAlpha(int alpha) { overlayAlpha = alpha; }
    int getFadeLength() const { return fadeLength; }
    bool isFading() const { return fadeAction && fadeAction->isRunning(); }

protected:
    Texture* overlayTexture;
    int overlayAlpha = 0;
    int fadeLength;
    std::unique_ptr<Action> fadeAction;

private:
    void startFade(Action* fade);
    // Brings an alpha set out of range back to `fallback` before a fade.
    void keepAlphaInRange(int fallback);
};
