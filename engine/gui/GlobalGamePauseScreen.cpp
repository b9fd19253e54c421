#include "engine/gui/GlobalGamePauseScreen.h"

#include "engine/app/GameApp.h"
#include "engine/core/Alignment.h"
#include "engine/core/LogicalSize.h"
#include "engine/core/Rect.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"

GlobalGamePauseScreen::GlobalGamePauseScreen(const std::string& font, const std::string& labelId)
    : ScreenBase(""), fontId(font) {
    GameApp* app = GameApp::instance();
    if (app && app->getLabelManager()) text = app->getLabelManager()->getLabel(labelId);
}

void GlobalGamePauseScreen::loadResources() {
    // A font the manager holds on demand loads here, on entry, not in the first draw.
    GameApp* app = GameApp::instance();
    if (ResourceManager* shared = app ? app->getResourceManager() : nullptr) shared->getFont(fontId);
}

void GlobalGamePauseScreen::drawForeground(Graphics& g) {
    // The logical screen, not the window: the game always draws at that size.
    const Rect area(0, 0, LogicalSize::width, LogicalSize::height);
    g.fillRect(area.x, area.y, area.w, area.h, Color(0, 0, 0, 200));
    GameApp* app = GameApp::instance();
    ResourceManager* shared = app ? app->getResourceManager() : nullptr;
    Font* font = shared ? shared->getFont(fontId) : nullptr;
    if (font) font->drawTextInRect(g, area, text, Color::white, AlignCentre, AlignMiddle, false);
}
