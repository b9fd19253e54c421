#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/gui/WidgetListeners.h"
#include "game/story/AnimatedScreen.h"

class Font;
class Texture;

// What an OK message shows and how its window comes and goes.
struct OkDialogDescription final {
    Rect textRect;
    Rect buttonRect;
    std::string text;
    // Not owned.
    Texture* buttonNormal = nullptr;
    Texture* buttonOver = nullptr;
    Texture* buttonPressed = nullptr;
    std::string buttonLabel;
    // The label is drawn only with a font; not owned.
    Font* buttonFont = nullptr;
    Font* textFont = nullptr;
    std::string appearAnimation;
    std::string idleAnimation;  // may be empty
    std::string disappearAnimation;
};

// A message in an animated window with one OK button; it removes itself when
// the player has read it. The puzzles' tutorial, help and won messages.
class OkDialogScreen final : public AnimatedScreen, public SimpleButtonListener {
public:
    enum { OkButton = 0 };

    explicit OkDialogScreen(const OkDialogDescription& description);
    ~OkDialogScreen() override;

    void buttonEvent(int id, int kind) override;

    const OkDialogDescription& getDescription() const { return description; }
    bool isShowingText() const { return !dialogWidgets.empty(); }

protected:
    void createDialogWidgets() override;
    void finishScreen(int animationId) override;

private:
    OkDialogDescription description;
};
