#include "engine/gui/GlobalGamePauseScreen.h"

#include "engine/app/GameApp.h"
#include "engine/core/Rect.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"

namespace {

const std::string& fontId() {
    static const std::string id = "FONT_MENU_LABEL_OVER";
    return id;
}

}  // namespace

GlobalGamePauseScreen::GlobalGamePauseScreen() : ScreenBase("") {
    GameApp* app = GameApp::instance();
    if (app && app->getLabelManager()) text = app->getLabelManager()->getLabel("LABEL_PAUSE");
}

void GlobalGamePauseScreen::drawForeground(Graphics& g) {
    // The logical screen, not the window: the game always draws at 1024 x 768.
    g.fillRect(0, 0, 1024, 768, Color(0, 0, 0, 200));
    GameApp* app = GameApp::instance();
    ResourceManager* shared = app ? app->getResourceManager() : nullptr;
    Font* font = shared ? shared->getFont(fontId()) : nullptr;
    if (font) font->drawTextInRect(g, Rect(0, 0, 1024, 768), text, Color::white, 2, 2, false);
}
