#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationListener.h"
#include "engine/gui/ScreenBase.h"

class AnimationPlayer;

// A screen that plays an appear animation, optionally an idle one while it
// waits, and a disappear animation before it goes. Subclasses put their widgets
// up once the appear animation has ended and list them in `dialogWidgets`, which
// are taken away when the screen is asked to close.
class AnimatedScreen : public ScreenBase, public AnimationPlayerListener {
public:
    enum { AppearAnimation = 33000, IdleAnimation = 33001, DisappearAnimation = 33002 };

    // An empty idle path means no idle animation.
    AnimatedScreen(const std::string& name, const std::string& appear, const std::string& idle,
                   const std::string& disappear);
    ~AnimatedScreen() override;

    void animationFinished(int animationId) override;
    // Takes the widgets away and plays the disappear animation; the screen then
    // closes with `result`. Asked again while leaving, it does nothing.
    void requestClose(int result);

    AnimationPlayer& getPlayer() const { return *player; }
    bool isClosing() const { return closing; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void onLeft(int result) override;

    virtual void loadMoreResources() {}
    virtual void createDialogWidgets() {}
    virtual void onOtherAnimationEnded() {}
    virtual void finishScreen(int animationId) = 0;

    // Adds the widget to the screen and remembers it for the closing request.
    void addDialogWidget(Widget* w);

    std::unique_ptr<AnimationPlayer> player;
    bool hasIdle;
    std::string appearPath;
    std::string idlePath;
    std::string disappearPath;
    std::vector<Widget*> dialogWidgets;

private:
    bool closing = false;
    int closeResult = 0;
};
