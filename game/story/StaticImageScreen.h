#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Action.h"
#include "engine/gui/ScreenBase.h"

class StepAttributes;
class Texture;

// One full-screen picture of the story, shown for a fixed time; it takes no
// clicks or keys. The fade-in counts towards the time.
class StaticImageScreen : public ScreenBase, public ActionListener {
public:
    static constexpr int kFadeMs = 500;
    // What follows the screen once it has gone; null for nothing.
    using Next = std::function<std::unique_ptr<GameState>()>;

    StaticImageScreen(const std::string& picturePath, int durationMs);
    ~StaticImageScreen() override;

    // The screen of a "StaticImageScreen" step: the story moves on after it.
    static std::unique_ptr<GameState> fromStep(const StepAttributes& attributes);

    void handleEvent(MouseEvent& event) override { (void)event; }
    void handleKeyEvent(KeyEvent& event) override { (void)event; }
    void actionFinished(int id) override;

    // Launched after the screen has popped itself.
    void setNext(Next next) { nextScreen = std::move(next); }

    const std::string& getPicturePath() const { return picturePath; }
    int getDuration() const { return duration; }
    Texture* getPicture() const { return picture; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void onUpdate(int dt) override;
    void drawBackground(Graphics& g) override;
    void onLeft(int result) override;

    // Pops the screen and launches what follows it.
    void handOver();

    std::string picturePath;
    int duration;
    Texture* picture = nullptr;

private:
    std::unique_ptr<ActionDelay> timer;
    Next nextScreen;
    bool leaving = false;
};
