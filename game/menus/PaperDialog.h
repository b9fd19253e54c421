#pragma once

#include <string>

#include "engine/gui/MessageDialogSettings.h"

class LabelManager;

// The paper message box the menus share for their questions and notices: the
// box's own opening and closing animations, the message in dark ink, and the
// default wooden buttons inside its lower edge.
class PaperDialog final {
public:
    static const char* const openAnimation;
    static const char* const closeAnimation;
    static constexpr int width = 480;
    static constexpr int height = 300;

    // A question answered "LABEL_NO" (0) or "LABEL_YES" (1).
    static MessageDialogSettings question(LabelManager* labels, const char* messageId);
    // A notice closed with "LABEL_OK".
    static MessageDialogSettings notice(LabelManager* labels, const char* messageId,
                                        MessageDialogListener* listener, int dialogId);

    // The label's text, or the id itself when there are no labels.
    static std::string text(LabelManager* labels, const char* id);

private:
    static MessageDialogSettings common(LabelManager* labels, const char* messageId, int buttons);
};
