#include "game/story/StaticTextScreen.h"

#include "engine/app/GameApp.h"
#include "engine/core/Alignment.h"
#include "engine/core/LogicalSize.h"
#include "engine/render/Font.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StoryStepParameters.h"
#include "game/menus/CreditsScreen.h"

StaticTextScreen::StaticTextScreen(const std::string& path, const std::string& textLabel, const std::string& font,
                                   int durationMs)
    : StaticImageScreen(path, durationMs), textLabelId(textLabel), fontId(font) {}

std::unique_ptr<GameState> StaticTextScreen::fromStep(const StepAttributes& attributes) {
    const StaticScreenStep step = StaticScreenStep::from(attributes);
    auto screen = std::make_unique<StaticTextScreen>(step.fileName, step.textLabel, step.fontLabel, step.timeout);
    // Once the credits have rolled the player finds the story's next screen
    // (the main menu after the last step) rather than an empty window.
    screen->setNext([] { return GameFlow::instance().advanceOrMainMenu(true); });
    return screen;
}

void StaticTextScreen::loadResources() {
    StaticImageScreen::loadResources();
    GameApp* app = GameApp::instance();
    font = resources->getFont(fontId);
    // The fonts are the game's own, registered once for every screen.
    if (!font && app && app->getResourceManager()) font = app->getResourceManager()->getFont(fontId);
    LabelManager* labels = app ? app->getLabelManager() : nullptr;
    text = labels ? labels->getLabel(textLabelId) : textLabelId;
}

void StaticTextScreen::drawBackground(Graphics& g) {
    StaticImageScreen::drawBackground(g);
    if (font)
        font->drawTextInRect(g, Rect(0, 0, LogicalSize::width, LogicalSize::height), text, Color::white, AlignCentre,
                             AlignMiddle, false);
}

void StaticTextScreen::onLeft(int result) {
    (void)result;
    handOver();
    // The credits go on top of whatever follows, which the player finds once they end.
    if (GameApp* app = GameApp::instance()) app->launchState(new CreditsScreen(*app));
}
