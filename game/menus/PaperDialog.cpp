/*
 * Builds the settings for the shared paper message box. common fills everything both kinds share:
 * the animations, the message text and ink, the fonts, a box centred on the logical screen, the
 * button pictures, and where the row of buttons starts. question and notice then add their
 * captions, and notice also adds the listener and dialog id. Each call returns a fresh settings
 * value.
 */
#include "game/menus/PaperDialog.h"

#include "engine/core/LogicalSize.h"
#include "engine/gui/MessageQuestionDialogSimple.h"
#include "engine/render/LabelManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"

const char* const PaperDialog::openAnimation = "content/dialogs/MessageDialogStart.xml";
const char* const PaperDialog::closeAnimation = "content/dialogs/MessageDialogClose.xml";

namespace {
const Color ink(43, 33, 24);
// Light lettering on the dark wood of the buttons.
const Color caption(240, 222, 178);
constexpr int margin = 40;
constexpr int buttonBottomGap = 30;
}  // namespace

// Without labels the id itself is shown.
std::string PaperDialog::text(LabelManager* labels, const char* id) {
    return labels ? labels->getLabel(id) : std::string(id);
}

MessageDialogSettings PaperDialog::common(LabelManager* labels, const char* messageId, int buttons) {
    MessageDialogSettings s;
    s.openAnimation = openAnimation;
    s.closeAnimation = closeAnimation;
    s.message = text(labels, messageId);
    s.messageFont = catalogueFont(CatalogueId::FONT_DIALOGS);
    s.messageColor = ink;
    // Centres the 480 x 300 box on the logical screen.
    s.anchor = Point((LogicalSize::width - width) / 2, (LogicalSize::height - height) / 2);
    // Inset by the margin on both sides: 480 - 80 = 400 wide and 150 high.
    s.messageRect = Rect(margin, margin, width - 2 * margin, 150);
    s.buttonNormal = catalogueTexture(CatalogueId::GTEX_BTN);
    s.buttonOver = catalogueTexture(CatalogueId::GTEX_BTN_OVER);
    // The pressed state reuses the hover picture.
    s.buttonPressed = s.buttonOver;
    s.buttonFont = catalogueFont(CatalogueId::FONT_BTN_TEXT);
    s.buttonCaptionColor = caption;
    // Placed here: the dialog's own rule would put a pair of buttons half outside the box.
    const int buttonWidth = s.buttonNormal ? s.buttonNormal->getWidth() : 0;
    const int buttonHeight = s.buttonNormal ? s.buttonNormal->getHeight() : 0;
    // The row width for n buttons: n widths plus n - 1 gaps, so one button gets no gap and two get
    // 2w + gap.
    const int rowWidth = buttons * buttonWidth + (buttons - 1) * MessageQuestionDialogSimple::buttonGap;
    // The row is centred in the box, with its bottom 30 above the box's lower edge; without a
    // button texture both sizes are 0.
    s.buttonPosition = Point(s.anchor.x + (width - rowWidth) / 2, s.anchor.y + height - buttonHeight - buttonBottomGap);
    return s;
}

MessageDialogSettings PaperDialog::question(LabelManager* labels, const char* messageId) {
    MessageDialogSettings s = common(labels, messageId, 2);
    s.noCaption = text(labels, "LABEL_NO");
    s.yesCaption = text(labels, "LABEL_YES");
    return s;
}

MessageDialogSettings PaperDialog::notice(LabelManager* labels, const char* messageId,
                                          MessageDialogListener* listener, int dialogId) {
    MessageDialogSettings s = common(labels, messageId, 1);
    s.buttonCaption = text(labels, "LABEL_OK");
    s.listener = listener;
    s.dialogId = dialogId;
    return s;
}
