/*
 * Plays one dialog file, either full-screen or as an overlay over a screen that goes on beneath
 * it. createWidgets builds a MyDialog with this screen as its listener and owner, plus a hidden
 * continue button. The dialog calls showContinueButton when a step waits, and a press goes back to
 * it through continueClicked. At the end, a full screen closes at once, while an overlay first
 * fades its tint out and closes from actionFinished. onUpdate runs that fade and wraps each new
 * line once for drawForeground. onLeft pops the state, calls the finish listener and, unless this
 * is an overlay, launches the next story step.
 */
#include "game/story/DialogScreen.h"

#include <algorithm>

#include "engine/app/GameApp.h"
#include "engine/core/Alignment.h"
#include "engine/core/LogicalSize.h"
#include "engine/gui/AnimationPlayer.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/Transition.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/flow/GameFlow.h"
#include "game/flow/SubScreenCode.h"
#include "game/flow/StoryStepParameters.h"
#include "game/story/Dialog.h"

namespace {
// The button sits in the top right corner, 15 pixels in from both edges.
constexpr int kButtonRight = 1009;
constexpr int kButtonTop = 15;
// Its alpha of 0 is never drawn as it is: drawBackground replaces it with overlayAlpha.
const Color kOverlayTint(40, 20, 25, 0);
}  // namespace

DialogScreen::DialogScreen(const std::string& dialogPath, bool overlayMode)
    : ScreenBase("DIALOG"), path(dialogPath), player(std::make_unique<AnimationPlayer>(this)), overlay(overlayMode) {
    // Unlike AnimatedScreen, the screen fades in and out around the dialog.
    setEnterTransition(new FadeInTransition());
    setLeaveTransition(new FadeOutTransition());
}

std::unique_ptr<GameState> DialogScreen::fromStep(const StepAttributes& attributes) {
    const StoryDialogStep step = StoryDialogStep::from(attributes);
    return std::make_unique<DialogScreen>(step.fileName, step.overlay);
}

// The portraits belong to the player and leave the widget manager as they go.
DialogScreen::~DialogScreen() = default;

// The listener is called from onLeft with `value`, after the state has been popped.
void DialogScreen::setFinishListener(std::function<void(int)> listener, int value) {
    finishListener = std::move(listener);
    finishValue = value;
}

// The font may be null; wrapping, the fit check and drawing all allow for that.
void DialogScreen::loadResources() { font = catalogueFont(CatalogueId::FONT_DIALOGS); }

void DialogScreen::createWidgets() {
    // Because the dialog is built here, its file is read and its sound plays when the widgets are
    // made, and it is unpaused at once.
    dialog = new MyDialog(this, path, *player, this);
    addWidget(dialog);
    dialog->setRect(Rect(0, 0, LogicalSize::width, LogicalSize::height));
    // It only plays the script; clicks belong to the button.
    dialog->setEnabled(false);
    dialog->setPaused(false);
    // The fade is relative, so it adds the difference. From an overlayAlpha of 0 it rises by
    // kOverlayAlpha over kFadeMs.
    if (overlay) startOverlayFade(kOverlayAlpha - overlayAlpha, nullptr);

    Texture* normal = catalogueTexture(CatalogueId::GTEX_BTN);
    Texture* over = catalogueTexture(CatalogueId::GTEX_BTN_OVER);
    continueButton = new StaticImageButton(over, over, this, normal, ContinueButton);
    continueButton->setRectangularHit(true);
    const Rect size = continueButton->getRect();
    // The button's right edge lands on kButtonRight, so with a width of 200 it sits at x 809.
    continueButton->setPosition(kButtonRight - size.w, kButtonTop);
    GameApp* app = GameApp::instance();
    Font* buttonFont = catalogueFont(CatalogueId::FONT_BTN_TEXT);
    // Without the font or a label manager, the button shows its images with no text.
    if (buttonFont && app && app->getLabelManager())
        continueButton->setLabel(buttonFont, app->getLabelManager()->getLabel("LABEL_CONTINUE"),
                                 Rect(0, 0, size.w, size.h), AlignCentre, Color::white);
    addWidget(continueButton);
    // The dialog may already wait for a click; it shows the button when it does.
    if (!dialog->isWaitingForClick()) {
        continueButton->setVisible(false);
        continueButton->setEnabled(false);
    }
}

void DialogScreen::showContinueButton() {
    if (!continueButton) return;
    continueButton->setVisible(true);
    // It is raised above the portraits, which were added to the stage after it.
    widgetManager->bringToFront(continueButton);
    // Enabling it hovers it at once when the pointer rests on its place.
    continueButton->setEnabled(true);
}

void DialogScreen::buttonEvent(int id, int kind) {
    // Only clicks count; other button events are ignored.
    if (kind != ButtonClicked) return;
    if (id == ContinueButton) {
        continueButton->setVisible(false);
        continueButton->setEnabled(false);
        if (dialog) dialog->continueClicked();
    } else if (id == FinishButton) {
        // The finish button ends the dialog the same way its last step does, with tag -1.
        dialogFinished(-1);
    }
}

void DialogScreen::startOverlayFade(int delta, ActionListener* listener) {
    // Any fade still running is replaced, and the delta is added to the current alpha.
    overlayFade = std::make_unique<RelIncrementator<int>>(Duration(kFadeMs), &overlayAlpha, delta);
    overlayFade->start(listener, 0);
}

void DialogScreen::dialogFinished(int tag) {
    (void)tag;
    // Once is enough: the screen is already on its way out.
    if (leaving) return;
    leaving = true;
    if (!overlay) {
        close(0, true);
        return;
    }
    // Input is turned off so that nothing is pressed during the fade-out. This screen listens to
    // that fade and closes from actionFinished.
    widgetManager->setInputEnabled(false);
    startOverlayFade(-overlayAlpha, this);
}

void DialogScreen::actionFinished(int id) {
    (void)id;
    // Only an overlay fades out this way: the screen beneath goes on.
    close(SubScreenCode::Done, true);
}

void DialogScreen::onUpdate(int dt) {
    if (overlayFade) overlayFade->update(dt);
    // The wrap runs after the dialog's update, so a line said this frame is laid out before
    // drawing.
    wrapCurrentLine();
}

void DialogScreen::wrapCurrentLine() {
    // Comparing line counts wraps each new line once rather than every frame. The count is stored
    // even when there is no talker.
    if (!dialog || dialog->getLineCount() == wrappedLineCount) return;
    wrappedLineCount = dialog->getLineCount();
    const DialogCharacter* talker = dialog->getTalker();
    if (!talker) return;
    if (font)
        font->wrapText(talker->getLine(), wrappedLine, talker->getTextBox().w);
    else
        wrappedLine = talker->getLine();
}

bool DialogScreen::currentLineFits() const {
    const DialogCharacter* talker = dialog ? dialog->getTalker() : nullptr;
    // With nothing to measure, or a line not yet wrapped, the line counts as fitting.
    if (!talker || !font || wrappedLineCount != dialog->getLineCount()) return true;
    // Two newlines give three rows; with a 30-pixel line height they fit a box 90 high.
    const int rows = 1 + int(std::count(wrappedLine.begin(), wrappedLine.end(), '\n'));
    return rows * font->getLineHeight() <= talker->getTextBox().h;
}

void DialogScreen::drawBackground(Graphics& g) {
    // A dialog background replaces the tint entirely.
    if (Texture* background = dialog ? dialog->getBackground() : nullptr) {
        g.drawImage(0, 0, background, Color::white);
        return;
    }
    Color tint = kOverlayTint;
    // The fading alpha is clamped into the byte range before the cast.
    tint.a = uint8_t(std::clamp(overlayAlpha, 0, 255));
    g.fillRect(0, 0, LogicalSize::width, LogicalSize::height, tint);
}

void DialogScreen::drawForeground(Graphics& g) {
    if (!dialog) return;
    const DialogCharacter* talker = dialog->getTalker();
    if (talker && font) {
        // The line and the name share the talker's text alpha, so they fade together.
        const Color color(255, 255, 255, uint8_t(std::clamp(talker->getTextAlpha(), 0, 255)));
        // A line said before this frame's update laid it out waits one frame.
        if (wrappedLineCount == dialog->getLineCount())
            font->drawTextInRect(g, talker->getTextBox(), wrappedLine, color, AlignLeft, AlignMiddle, false);
        font->drawTextInRect(g, talker->getNameBox(), talker->getDisplayName(), color, AlignCentre, AlignMiddle,
                             false);
    }
    if (dialog->isWaitingForClick()) dialog->drawWaitingMark(g);
}

void DialogScreen::onLeft(int result) {
    (void)result;
    GameApp* app = GameApp::instance();
    // The state is popped before the listener runs, so the listener sees the screen beneath.
    if (app) app->popState();
    if (finishListener) finishListener(finishValue);
    // An overlay launches nothing, because the screen beneath goes on. Without an application
    // there is nothing to launch into.
    if (overlay || !app) return;
    // Ownership of the next state passes to launchState through release.
    if (std::unique_ptr<GameState> next = GameFlow::instance().advanceOrMainMenu(true)) app->launchState(next.release());
}
