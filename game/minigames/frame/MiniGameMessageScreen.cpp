#include "game/minigames/frame/MiniGameMessageScreen.h"

#include "engine/app/GameApp.h"
#include "engine/gui/MessageDialogSimple.h"
#include "engine/render/Texture.h"

const char* const MiniGameMessageScreen::openAnimation = "content/animations/MessageDialog/MessageDialogStart.xml";
const char* const MiniGameMessageScreen::closeAnimation = "content/animations/MessageDialog/MessageDialogClose.xml";
const Rect MiniGameMessageScreen::textBox(284, 264, 455, 189);

MiniGameMessageScreen::MiniGameMessageScreen(const std::string& text, Texture* ok, Texture* okOver, Font* font)
    : ScreenBase("MINIGAME_MESSAGE") {
    settings.openAnimation = openAnimation;
    settings.closeAnimation = closeAnimation;
    settings.message = text;
    settings.messageFont = font;
    settings.messageColor = Color::white;
    // The animations are drawn for the whole screen, so the box is placed in
    // screen coordinates from the top-left corner.
    settings.anchor = Point(0, 0);
    settings.messageRect = textBox;
    settings.buttonNormal = ok;
    settings.buttonOver = okOver;
    settings.buttonPressed = okOver;
    const int okWidth = ok ? ok->getWidth() : 0;
    settings.buttonPosition = Point(512 - okWidth / 2, buttonTop);
    settings.listener = this;
}

MiniGameMessageScreen::~MiniGameMessageScreen() = default;

void MiniGameMessageScreen::createWidgets() {
    dialog = new MessageDialogSimple(settings);
    addWidget(dialog);
}

void MiniGameMessageScreen::messageDialogClosed(int, int) {
    // The dialog removes itself right after telling us.
    dialog = nullptr;
    close(0, true);
}

void MiniGameMessageScreen::onLeft(int) {
    GameApp* app = GameApp::instance();
    // Popping brings the puzzle beneath back through its activate.
    if (app && app->topState() == this) app->popState();
}
