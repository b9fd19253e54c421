/*
 * A message box that spans the logical screen. onAdded loads the open and close animations and
 * plays the open one at the anchor. When the open animation ends, or fails to start, showContent
 * brings the box to the front, adds the OK button to the owner screen and takes focus. A click on
 * OK, or Return, keypad Enter or Escape, sets result 1 and calls close, which removes the buttons
 * and plays the close animation. closingFinished then tells the listener once and removes the
 * dialog; onRemoved stops both animations and removes any buttons left behind.
 */
#include "engine/gui/MessageDialogSimple.h"

#include "engine/app/KeyEvent.h"
#include "engine/core/LogicalSize.h"
#include "engine/gui/Animation2D.h"
#include "engine/gui/AnimationPlayer.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {
// SDL 1.2 key symbols.
constexpr uint32_t keyReturn = 13;
constexpr uint32_t keyEscape = 27;
constexpr uint32_t keyPadEnter = 271;

// Shifts a rect by the anchor and keeps its size.
Rect moved(const Rect& r, const Point& by) { return Rect(r.x + by.x, r.y + by.y, r.w, r.h); }
}  // namespace

MessageDialogSimple::MessageDialogSimple(const MessageDialogSettings& dialogSettings)
    : settings(dialogSettings), animationPlayer(std::make_unique<AnimationPlayer>(this)) {
    // The widget covers the whole logical screen; draw places everything relative to the anchor.
    rect = Rect(0, 0, LogicalSize::width, LogicalSize::height);
}

MessageDialogSimple::~MessageDialogSimple() = default;

Point MessageDialogSimple::placedButtonPosition(const Point& anchor, int buttonWidth) {
    // With a logical size of 800x600, anchor (200,150) and a button 100 wide: x = 300+45+50 = 395
    // and y = 225+150-40 = 335.
    const double x = (LogicalSize::width - anchor.x) * 0.5 + 45 + (anchor.x - buttonWidth) * 0.5;
    const double y = 0.5 * (LogicalSize::height - anchor.y) + anchor.y - 40;
    return Point(int(x), int(y));
}

Point MessageDialogSimple::firstButtonPosition() const {
    // Both coordinates must be non-negative to use the given position; -1 in either one falls back
    // to the computed spot.
    if (settings.buttonPosition.x >= 0 && settings.buttonPosition.y >= 0) return settings.buttonPosition;
    const int width = settings.buttonNormal ? settings.buttonNormal->getWidth() : 0;
    return placedButtonPosition(settings.anchor, width);
}

void MessageDialogSimple::onAdded() {
    // The owner screen is kept so buttons can be added to it later; manager must already be set at
    // this point.
    owner = manager->getOwner();
    animationPlayer->loadAnimation(OpenAnimation, settings.openAnimation);
    animationPlayer->loadAnimation(CloseAnimation, settings.closeAnimation);
    animationPlayer->playAt(OpenAnimation, 0, settings.anchor.x, settings.anchor.y, manager);
    // An open animation that could not be loaded never plays, so the content appears at once.
    if (!animationPlayer->isPlaying(OpenAnimation)) showContent();
}

void MessageDialogSimple::onRemoved() {
    for (int id : {OpenAnimation, CloseAnimation}) {
        animationPlayer->stop(id);
        // The animation widgets live in the manager and must be taken out of it here.
        if (Animation2D* a = animationPlayer->getAnimation(id)) manager->remove(a);
    }
    // Buttons left behind would report to a deleted dialog.
    removeButtons();
    contentShown = false;
}

void MessageDialogSimple::showContent() {
    // Content is shown only once, never while closing, and never when the dialog is detached.
    if (contentShown || closing || !manager) return;
    // Above the window picture, so the text is drawn over it; the buttons go above both.
    manager->bringToFront(this);
    createButtons();
    contentShown = true;
    // Focus routes key events to handleKeyEvent.
    manager->setFocus(this);
}

void MessageDialogSimple::createButtons() {
    addButton(OkButton, settings.buttonCaption, firstButtonPosition());
}

StaticImageButton* MessageDialogSimple::addButton(int id, const std::string& caption, const Point& at) {
    if (!owner) return nullptr;
    auto* button = new StaticImageButton(settings.buttonOver, settings.buttonPressed, this, settings.buttonNormal, id);
    button->setRectangularHit(true);
    button->setPosition(at.x, at.y);
    if (settings.buttonFont && !caption.empty()) {
        const Rect r = button->getRect();
        button->setLabel(settings.buttonFont, caption, Rect(0, 0, r.w, r.h), 2, settings.buttonCaptionColor);
    }
    buttons.push_back(button);
    // The owner screen holds the button; the dialog keeps only a pointer in buttons so it can
    // remove it later.
    owner->addWidget(button);
    return button;
}

void MessageDialogSimple::removeButtons() {
    for (StaticImageButton* button : buttons)
        // One the screen already deleted (it empties itself from the top) is no longer managed.
        if (owner && manager && manager->contains(button)) owner->safeRemoveWidget(button);
    buttons.clear();
}

bool MessageDialogSimple::close() {
    if (!animationPlayer) return false;
    // A repeated close does nothing but still reports success.
    if (closing) return true;
    closing = true;
    animationPlayer->stop(OpenAnimation);
    if (Animation2D* a = animationPlayer->getAnimation(OpenAnimation))
        if (manager) manager->remove(a);
    removeButtons();
    contentShown = false;
    animationPlayer->playAt(CloseAnimation, 0, settings.anchor.x, settings.anchor.y, manager);
    // If no close animation plays, the finish is deferred to the next update instead of happening
    // inside this call.
    if (!animationPlayer->isPlaying(CloseAnimation)) finishPending = true;
    return true;
}

void MessageDialogSimple::closeOrRemove() {
    // close fails only without an animation player; the dialog is then removed without telling the
    // listener.
    if (!close()) removeFromScreen();
}

void MessageDialogSimple::removeFromScreen() {
    if (owner) owner->safeRemoveWidget(this);
}

void MessageDialogSimple::buttonEvent(int id, int kind) {
    // Other event kinds, other ids and clicks during closing are ignored.
    if (kind != ButtonClicked || closing || id != OkButton) return;
    result = 1;
    closeOrRemove();
}

void MessageDialogSimple::handleKeyEvent(KeyEvent& event) {
    if (event.type != KeyEvent::Pressed || !contentShown || closing) return;
    // Both branches answer the same way, since answerKey ignores its argument and always clicks
    // OK.
    if (event.key == keyReturn || event.key == keyPadEnter) answerKey(true);
    else if (event.key == keyEscape) answerKey(false);
}

void MessageDialogSimple::answerKey(bool yes) {
    (void)yes;
    buttonEvent(OkButton, ButtonClicked);
}

void MessageDialogSimple::update(int dt, ScreenBase& screen) {
    (void)dt;
    (void)screen;
    if (!finishPending) return;
    finishPending = false;
    // This deferred path finishes a close that had no animation to wait for.
    closingFinished();
}

void MessageDialogSimple::animationFinished(int animationId) {
    // A close animation ending counts only while closing.
    if (animationId == OpenAnimation) showContent();
    else if (animationId == CloseAnimation && closing) closingFinished();
}

void MessageDialogSimple::closingFinished() {
    // The finished flag makes sure the listener hears once, even if both the update path and the
    // animation path reach this point.
    if (finished) return;
    finished = true;
    if (settings.listener) settings.listener->messageDialogClosed(settings.dialogId, result);
    removeFromScreen();
}

void MessageDialogSimple::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    // Nothing is drawn until the content is shown, and nothing after close removes it.
    if (!contentShown) return;
    const Point& at = settings.anchor;
    if (settings.headerImage)
        g.drawImage(at.x + settings.headerOffset.x, at.y + settings.headerOffset.y, settings.headerImage, Color::white);
    if (settings.captionFont && !settings.caption.empty())
        settings.captionFont->drawTextInRect(g, moved(settings.captionRect, at), settings.caption,
                                             settings.captionColor, 2, 2, false);
    if (settings.messageFont && !settings.message.empty())
        settings.messageFont->drawTextInRect(g, moved(settings.messageRect, at), settings.message,
                                             settings.messageColor, 2, 2, true);
}
