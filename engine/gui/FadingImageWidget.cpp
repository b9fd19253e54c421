/*
 * Draws a base image with an overlay texture laid on top, tinted with the widget's colour at an
 * animated alpha. fadeIn, fadeOut and flash each build an ActionSequence of relative steps on
 * overlayAlpha. startFade takes ownership of that sequence and starts it, and update advances it
 * by game time.
 */
#include "engine/gui/FadingImageWidget.h"

#include "engine/render/Graphics.h"

FadingImageWidget::FadingImageWidget(Texture* base, Texture* overlay, int x, int y, int length)
    : ImageWidget(base, x, y), overlayTexture(overlay), fadeLength(length < 0 ? 0 : length) {}

FadingImageWidget::~FadingImageWidget() = default;

void FadingImageWidget::update(int dt, ScreenBase& screen) {
    (void)screen;
    // Only a running fade moves the alpha, so a finished or absent one leaves it wherever it
    // stopped.
    if (fadeAction && fadeAction->isRunning()) fadeAction->update(dt);
}

void FadingImageWidget::draw(Graphics& g, ScreenBase& screen) {
    ImageWidget::draw(g, screen);
    if (!overlayTexture || overlayAlpha <= 0) return;
    // The alpha can be set past 255 through setOverlayAlpha, so it is clamped here; zero or below
    // draws no overlay at all.
    const int alpha = overlayAlpha > 255 ? 255 : overlayAlpha;
    g.drawImage(0, 0, overlayTexture, Color(color.r, color.g, color.b, uint8_t(alpha)));
}

void FadingImageWidget::keepAlphaInRange(int fallback) {
    if (overlayAlpha < 0 || overlayAlpha > 255) overlayAlpha = fallback;
}

void FadingImageWidget::startFade(Action* fade) {
    // reset deletes any earlier fade, so a new call replaces one that is still running.
    fadeAction.reset(fade);
    fadeAction->start(this, 0);
}

void FadingImageWidget::fadeIn() {
    keepAlphaInRange(0);
    auto* fade = new ActionSequence();
    // The step is relative and worked out now: from alpha 100 it adds 155 over fadeLength, ending
    // at 255.
    fade->add(new RelIncrementator<int>(Duration(fadeLength), &overlayAlpha, 255 - overlayAlpha));
    startFade(fade);
}

void FadingImageWidget::fadeOut() {
    keepAlphaInRange(255);
    auto* fade = new ActionSequence();
    fade->add(new RelIncrementator<int>(Duration(fadeLength), &overlayAlpha, -overlayAlpha));
    startFade(fade);
}

void FadingImageWidget::flash(int holdMs) {
    keepAlphaInRange(0);
    auto* fade = new ActionSequence();
    fade->add(new RelIncrementator<int>(Duration(fadeLength), &overlayAlpha, 255 - overlayAlpha));
    fade->add(new ActionDelay(Duration(holdMs < 0 ? 0 : holdMs)));
    // The first step always ends at 255, so taking away 255 brings the overlay back to 0.
    fade->add(new RelIncrementator<int>(Duration(fadeLength), &overlayAlpha, -255));
    startFade(fade);
}
