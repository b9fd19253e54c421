#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Action.h"
#include "engine/anim/AnimationListener.h"
#include "engine/app/Config.h"
#include "engine/gui/ScreenBase.h"

class AnimationPlayer;
class Texture;

// Plays the logos config.xml lists, one after the other, then hands over to the
// intro. An "ANIMATION" logo is a keyframe animation that ends by itself; an
// "IMAGE" logo is a picture shown for a fixed time. A click skips the current
// logo; a logo that cannot be loaded is skipped rather than waited for.
class LogoSeqManager final : public ScreenBase, public AnimationPlayerListener, public ActionListener {
public:
    // How long an "IMAGE" logo stays.
    static constexpr int kImageLogoMs = 3000;

    explicit LogoSeqManager(std::vector<LogoScreenDef> logos);
    ~LogoSeqManager() override;

    void animationFinished(int id) override;
    void actionFinished(int id) override;
    void handleEvent(MouseEvent& event) override;

    // The logo on show, -1 before the first and past the last.
    int currentLogo() const { return index < int(logos.size()) ? index : -1; }

protected:
    void loadResources() override {}
    void createWidgets() override {}
    void onEntered() override;
    void onUpdate(int dt) override;
    void drawBackground(Graphics& g) override;
    void onLeft(int result) override;

private:
    void showNextLogo();
    bool showAnimation(const LogoScreenDef& logo);
    bool showImage(const LogoScreenDef& logo);
    // Takes down whatever the current logo put on screen.
    void clearCurrent();

    std::vector<LogoScreenDef> logos;
    std::unique_ptr<AnimationPlayer> player;
    std::unique_ptr<Action> imageTimer;
    Texture* image = nullptr;  // owned by the screen's resource manager
    int index = -1;
};
