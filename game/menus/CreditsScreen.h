#pragma once

#include <string>
#include <vector>

#include "engine/gui/ScreenBase.h"
#include "game/menus/CreditsRoll.h"

class Font;
class GameApp;
class Texture;

// The credits rolling up over the darkened study. A click, Escape or the end
// of the roll takes the screen away.
class CreditsScreen final : public ScreenBase {
public:
    // Pixels the roll rises per second.
    static constexpr int speed = 45;
    // The band the roll shows through, below the title.
    static constexpr int bandTop = 130;
    static constexpr int bandBottom = 748;

    explicit CreditsScreen(GameApp& app, std::string file = CreditsRoll::defaultFile);
    ~CreditsScreen() override;

    void handleEvent(MouseEvent& event) override;
    void handleKeyEvent(KeyEvent& event) override;

    const CreditsRoll& getRoll() const { return roll; }
    // Distance risen so far, in pixels.
    int getRisen() const { return risen / 1000; }
    // Distance the roll rises in all, from below the band until its last line is gone.
    int getTotalRise() const { return totalRise; }

protected:
    void loadResources() override;
    void createWidgets() override {}
    void onUpdate(int dt) override;
    void drawBackground(Graphics& g) override;
    void drawForeground(Graphics& g) override;
    void onLeft(int result) override;

private:
    struct Placed {
        const CreditsRoll::Line* line;
        Font* font;
        int y;  // from the top of the roll
        int height;
    };
    void layout();
    void leave();

    GameApp& app;
    std::string file;
    CreditsRoll roll;
    std::vector<Placed> placed;
    Texture* background = nullptr;
    Texture* title = nullptr;
    Font* titleFont = nullptr;
    Font* headingFont = nullptr;
    Font* textFont = nullptr;
    // In thousandths of a pixel, so slow frames and fast ones rise alike.
    int risen = 0;
    int totalRise = 0;
    bool leaving = false;
};
