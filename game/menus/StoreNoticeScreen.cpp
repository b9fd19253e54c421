#include "game/menus/StoreNoticeScreen.h"

#include "engine/app/GameApp.h"
#include "engine/core/LogicalSize.h"
#include "engine/core/TextSubstitution.h"
#include "engine/render/Graphics.h"
#include "game/menus/PaperDialog.h"

StoreNoticeScreen::StoreNoticeScreen(GameApp& gameApp, const char* message, std::string path)
    : ScreenBase("STORE_NOTICE"), app(gameApp), messageId(message), storePath(std::move(path)) {}

StoreNoticeScreen::~StoreNoticeScreen() = default;

void StoreNoticeScreen::loadResources() {
    settings = PaperDialog::notice(app.getLabelManager(), messageId, this, NoticeId);
    settings.message = substituteText(settings.message, {storePath});
}

void StoreNoticeScreen::createWidgets() {
    dialog = new MessageDialogSimple(settings);
    addWidget(dialog);
}

void StoreNoticeScreen::messageDialogClosed(int dialogId, int result) {
    (void)result;
    if (dialogId != NoticeId) return;
    dialog = nullptr;
    close(0);
}

void StoreNoticeScreen::onLeft(int result) {
    (void)result;
    if (app.topState() == this) app.popState();
}

void StoreNoticeScreen::drawBackground(Graphics& g) {
    g.fillRect(0, 0, LogicalSize::width, LogicalSize::height, Color(0, 0, 0, 128));
}
