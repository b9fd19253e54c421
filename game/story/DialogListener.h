#pragma once

class WidgetManager;

// Told when a dialog has played its last step; `tag` is the value the dialog
// was given.
class DialogListener {
public:
    virtual ~DialogListener() = default;
    virtual void dialogFinished(int tag) = 0;
};

// The screen a dialog plays in: the stage its characters appear on and the
// continue button the player presses between steps.
class DialogOwner {
public:
    virtual ~DialogOwner() = default;
    // Null when the characters have nowhere to appear.
    virtual WidgetManager* getDialogStage() = 0;
    virtual void showContinueButton() = 0;
};
