/*
 * Puts a notice over the game saying where the store is. `loadResources` takes the notice settings
 * for the label, breaks the path to fit the message box, and substitutes it into the label. OK
 * closes the screen, which then pops itself.
 */
#include "game/menus/StoreNoticeScreen.h"

#include "engine/app/GameApp.h"
#include "engine/core/LogicalSize.h"
#include "engine/core/TextSubstitution.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "game/menus/PaperDialog.h"

namespace {

// A path has no spaces to wrap at: it is broken after a '/' wherever a line
// would run out of the box. The dialog then gives it lines of its own.
std::string brokenAtSlashes(Font* font, const std::string& path, int width) {
    // Without a font the width cannot be measured, so the path stays whole.
    if (!font) return path;
    std::string out, line;
    for (size_t from = 0; from < path.size();) {
        const size_t slash = path.find('/', from);
        // Each piece runs up to and including its '/'. For example, "a/bb/ccc" gives "a/", "bb/"
        // and "ccc". If "a/bb/" is too wide, the line breaks before "bb/". A single piece wider
        // than the box still gets a line of its own, unbroken.
        const size_t end = slash == std::string::npos ? path.size() : slash + 1;
        const std::string part = path.substr(from, end - from);
        if (!line.empty() && font->getTextWidth(line + part) > width) {
            out += line + "\n";
            line.clear();
        }
        line += part;
        from = end;
    }
    return out + line;
}

}  // namespace

StoreNoticeScreen::StoreNoticeScreen(GameApp& gameApp, const char* message, std::string path)
    : ScreenBase("STORE_NOTICE"), app(gameApp), messageId(message), storePath(std::move(path)) {}

StoreNoticeScreen::~StoreNoticeScreen() = default;

void StoreNoticeScreen::loadResources() {
    settings = PaperDialog::notice(app.getLabelManager(), messageId, this, NoticeId);
    // The path is measured with the same font and width the dialog will use for the message.
    const std::string shownPath = brokenAtSlashes(settings.messageFont, storePath, settings.messageRect.w);
    settings.message = substituteText(settings.message, {shownPath});
}

void StoreNoticeScreen::createWidgets() {
    dialog = new MessageDialogSimple(settings);
    addWidget(dialog);
}

void StoreNoticeScreen::messageDialogClosed(int dialogId, int result) {
    (void)result;
    if (dialogId != NoticeId) return;
    dialog = nullptr;
    // The notice closing for any reason ends the screen.
    close(0);
}

void StoreNoticeScreen::onLeft(int result) {
    (void)result;
    if (app.topState() == this) app.popState();
}

void StoreNoticeScreen::drawBackground(Graphics& g) {
    g.fillRect(0, 0, LogicalSize::width, LogicalSize::height, Color(0, 0, 0, 128));
}
