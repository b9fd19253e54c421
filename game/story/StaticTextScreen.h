#pragma once

#include <memory>
#include <string>

#include "game/story/StaticImageScreen.h"

class Font;
class StepAttributes;

// The story's closing picture with one centred line of text over it, shown for
// a fixed time; the credits follow.
class StaticTextScreen final : public StaticImageScreen {
public:
    StaticTextScreen(const std::string& picturePath, const std::string& textLabelId, const std::string& fontId,
                     int durationMs);

    // The screen of a "StaticTextScreen" step: under the credits it hands to,
    // the story moves on.
    static std::unique_ptr<GameState> fromStep(const StepAttributes& attributes);

    const std::string& getText() const { return text; }
    Font* getFont() const { return font; }

protected:
    void loadResources() override;
    void drawBackground(Graphics& g) override;
    void onLeft(int result) override;

private:
    std::string textLabelId;
    std::string fontId;
    Font* font = nullptr;
    std::string text;
};
