#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/gui/MessageDialogSimple.h"

// A one-time hint to the player, shown in the message box of the game beside
// the thing it talks about (the hint button, a spare hint in the scene), with
// an OK button to dismiss it.
class TutorialMessage final : public MessageDialogSimple {
public:
    // The box the message animation draws: its size, and where it lies on the
    // animation's full-screen stage (centred there).
    static constexpr int kBoxWidth = 600;
    static constexpr int kBoxHeight = 348;
    static constexpr int kStageX = (1024 - kBoxWidth) / 2;
    static constexpr int kStageY = (768 - kBoxHeight) / 2;
    // Room left between the box and the point it talks about.
    static constexpr int kGap = 24;
    static const char* const kOpenAnimation;
    static const char* const kCloseAnimation;

    // `labelId` names the message text; `target` is the point the box refers to.
    TutorialMessage(const std::string& labelId, const Point& target, MessageDialogListener* listener, int dialogId);

    // Top-left corner of the box: centred over the target and above it when the
    // target lies in the lower half of the screen, below it otherwise; always
    // entirely on the screen.
    static Point anchorFor(const Point& target);

private:
    static MessageDialogSettings settingsFor(const std::string& labelId, const Point& target,
                                             MessageDialogListener* listener, int dialogId);
};
