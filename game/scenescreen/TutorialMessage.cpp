/*
 * Builds the settings for a tutorial message dialog and passes them to the base dialog's
 * constructor. The box is placed next to a target point and kept on the screen. The message and
 * the OK caption are looked up as labels, and fonts and button pictures come from the catalogue.
 */
#include "game/scenescreen/TutorialMessage.h"

#include <algorithm>

#include "engine/app/GameApp.h"
#include "engine/core/LogicalSize.h"
#include "engine/render/LabelManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"

const char* const TutorialMessage::kOpenAnimation = "content/animations/MessageDialog/MessageDialogStart.xml";
const char* const TutorialMessage::kCloseAnimation = "content/animations/MessageDialog/MessageDialogClose.xml";

namespace {

// Light lettering on the box's dark lining.
const Color kLettering(240, 226, 196);
const Color kButtonCaption(240, 222, 178);

// Without a label manager the id itself is shown.
std::string label(const std::string& id) {
    GameApp* app = GameApp::instance();
    LabelManager* labels = app ? app->getLabelManager() : nullptr;
    return labels ? labels->getLabel(id) : id;
}

}  // namespace

TutorialMessage::TutorialMessage(const std::string& labelId, const Point& target, MessageDialogListener* listener,
                                 int dialogId)
    : MessageDialogSimple(settingsFor(labelId, target, listener, dialogId)) {}

Point TutorialMessage::anchorFor(const Point& target) {
    // Targets in the lower half get the box above them, and the rest get it below, leaving room on
    // the screen.
    const bool above = target.y >= LogicalSize::height / 2;
    int x = target.x - kBoxWidth / 2;
    int y = above ? target.y - kGap - kBoxHeight : target.y + kGap;
    // Clamping keeps the whole box on screen, even if that means covering the target near an edge.
    x = std::clamp(x, 0, LogicalSize::width - kBoxWidth);
    y = std::clamp(y, 0, LogicalSize::height - kBoxHeight);
    return Point(x, y);
}

MessageDialogSettings TutorialMessage::settingsFor(const std::string& labelId, const Point& target,
                                                   MessageDialogListener* listener, int dialogId) {
    MessageDialogSettings s;
    s.openAnimation = kOpenAnimation;
    s.closeAnimation = kCloseAnimation;
    const Point box = anchorFor(target);
    s.message = label(labelId);
    s.messageFont = catalogueFont(CatalogueId::FONT_DIALOGS_WHITE);
    s.messageColor = kLettering;
    // Everything of the dialog is placed from where the animation's stage starts.
    s.anchor = Point(box.x - kStageX, box.y - kStageY);
    // Unlike the anchor, these values are relative to the stage: 50 pixels inside each side and 45
    // from the top.
    s.messageRect = Rect(kStageX + 50, kStageY + 45, kBoxWidth - 100, 190);
    s.buttonNormal = catalogueTexture(CatalogueId::GTEX_BTN);
    s.buttonOver = catalogueTexture(CatalogueId::GTEX_BTN_OVER);
    // The over picture also serves as the pressed one.
    s.buttonPressed = s.buttonOver;
    s.buttonFont = catalogueFont(CatalogueId::FONT_BTN_TEXT);
    s.buttonCaptionColor = kButtonCaption;
    s.buttonCaption = label("LABEL_OK");
    const int buttonWidth = s.buttonNormal ? s.buttonNormal->getWidth() : 0;
    const int buttonHeight = s.buttonNormal ? s.buttonNormal->getHeight() : 0;
    // The button is in screen coordinates: centred in the box and 36 pixels above its bottom. A
    // missing texture counts as zero size.
    s.buttonPosition = Point(box.x + (kBoxWidth - buttonWidth) / 2, box.y + kBoxHeight - buttonHeight - 36);
    s.listener = listener;
    s.dialogId = dialogId;
    return s;
}
