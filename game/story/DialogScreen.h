#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Action.h"
#include "engine/anim/AnimationListener.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/WidgetListeners.h"
#include "game/story/DialogListener.h"

class AnimationPlayer;
class StepAttributes;
class Font;
class MyDialog;
class StaticImageButton;

// A story dialog, as a screen of its own or over the screen below (overlay),
// which it darkens while the dialog plays. On its own it moves the story on when
// done; as an overlay it only goes away.
class DialogScreen final : public ScreenBase,
                           public DialogListener,
                           public DialogOwner,
                           public AnimationPlayerListener,
                           public SimpleButtonListener,
                           public ActionListener {
public:
    enum { ContinueButton = 1, FinishButton = 0 };
    static constexpr int kOverlayAlpha = 179;
    static constexpr int kFadeMs = 500;

    DialogScreen(const std::string& path, bool overlay);
    ~DialogScreen() override;

    // The screen of a "StoryDialog" step. A non-zero "noPushOnLeave" shows it as
    // an overlay, read as every other step reads that flag.
    static std::unique_ptr<GameState> fromStep(const StepAttributes& attributes);

    // Runs once the screen has gone, before the story moves on.
    void setFinishListener(std::function<void(int)> listener, int value);

    void dialogFinished(int tag) override;
    WidgetManager* getDialogStage() override { return widgetManager.get(); }
    void showContinueButton() override;
    void animationFinished(int animationId) override { (void)animationId; }
    void buttonEvent(int id, int kind) override;
    void actionFinished(int id) override;

    MyDialog* getDialog() const { return dialog; }
    StaticImageButton* getContinueButton() const { return continueButton; }
    // Whether the line being said, as laid out for its box, fits the box's
    // height (lines that do not are cut off at the bottom of the paper).
    bool currentLineFits() const;
    bool isOverlay() const { return overlay; }
    int getOverlayAlpha() const { return overlayAlpha; }
    const std::string& getPath() const { return path; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void drawForeground(Graphics& g) override;
    void onUpdate(int dt) override;
    void onLeft(int result) override;

private:
    void startOverlayFade(int delta, ActionListener* listener);
    // Lays the talker's new line out for its box, once per line.
    void wrapCurrentLine();

    std::string path;
    MyDialog* dialog = nullptr;
    std::unique_ptr<AnimationPlayer> player;
    std::function<void(int)> finishListener;
    int finishValue = 0;
    StaticImageButton* continueButton = nullptr;
    Font* font = nullptr;
    bool overlay;
    int overlayAlpha = 0;
    std::unique_ptr<Action> overlayFade;
    bool leaving = false;
    int wrappedLineCount = -1;
    std::string wrappedLine;
};
