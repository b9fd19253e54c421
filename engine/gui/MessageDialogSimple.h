#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationListener.h"
#include "engine/gui/MessageDialogSettings.h"
#include "engine/gui/Widget.h"
#include "engine/gui/WidgetListeners.h"

class AnimationPlayer;
class StaticImageButton;

// A modal message box with one OK button. It covers the whole playing area, so
// the screen beneath hears no clicks while it is up. Added -> opening animation
// -> content shown -> closing animation -> listener told -> removed; the screen
// deletes it with its deferred deletion.
class MessageDialogSimple : public Widget, public AnimationPlayerListener, public SimpleButtonListener {
public:
    enum AnimationId { OpenAnimation = 790790, CloseAnimation = 790791 };
    enum ButtonId { OkButton = -10000 };

    explicit MessageDialogSimple(const MessageDialogSettings& settings);
    ~MessageDialogSimple() override;

    void onAdded() override;
    void onRemoved() override;
    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    // Return and Escape both dismiss a message; a question tells them apart.
    void handleKeyEvent(KeyEvent& event) override;

    void animationFinished(int animationId) override;
    void buttonEvent(int id, int kind) override;

    // Starts the closing animation; false when there is no animation player.
    virtual bool close();
    // Creates the button(s); from now on the text is drawn.
    virtual void showContent();

    // Where a button `buttonWidth` wide goes when the settings leave it to the
    // dialog: a little right of the middle, below the anchor.
    static Point placedButtonPosition(const Point& anchor, int buttonWidth);

    bool isContentShown() const { return contentShown; }
    bool isClosing() const { return closing; }
    int getResult() const { return result; }
    const std::vector<StaticImageButton*>& getButtons() const { return buttons; }
    const MessageDialogSettings& getSettings() const { return settings; }

protected:
    virtual void createButtons();
    // Return (yes) or Escape (no) while the buttons are up.
    virtual void answerKey(bool yes);
    // The closing animation has ended (or there was none to play).
    virtual void closingFinished();

    // After an answer: play the closing, or without a player leave at once.
    void closeOrRemove();
    StaticImageButton* addButton(int id, const std::string& caption, const Point& at);
    // The OK position, or the first button's when there are several.
    Point firstButtonPosition() const;
    void removeButtons();
    void removeFromScreen();

    MessageDialogSettings settings;
    std::unique_ptr<AnimationPlayer> animationPlayer;
    bool contentShown = false;
    int result = 0;
    std::vector<StaticImageButton*> buttons;
    ScreenBase* owner = nullptr;
    // Set by the first answer: later clicks and keys are ignored.
    bool closing = false;
    // No closing animation could be played: finish at the next update instead.
    bool finishPending = false;
    bool finished = false;
};
