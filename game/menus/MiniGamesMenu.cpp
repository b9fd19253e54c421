#include "game/menus/MiniGamesMenu.h"

#include <algorithm>

#include "engine/app/GameApp.h"
#include "engine/core/Alignment.h"
#include "engine/gui/ImageWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/TextLabel.h"
#include "engine/gui/Transition.h"
#include "engine/render/GLTexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/save/PlayerProfiles.h"
#include "game/CorvaneAndVoskApp.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/menus/MiniGameSlots.h"

const char* const MiniGamesMenu::comingPicture = "content/images/menus/MiniGamesMenu/Coming.png";

namespace {

constexpr int kTitleX = 440;
constexpr int kTitleY = 103;
constexpr int kButtonRow = 700;
constexpr int kMainMenuX = 448;
constexpr int kNextX = 800;
constexpr int kPreviousX = 64;
const Color kTitleInk(0, 0, 0, 255);
const Color kCaptionInk(240, 222, 178);
const char* const kComingId = "MG_COMING";

bool isTileId(int id) { return id >= 1000 && id <= 1999; }

}  // namespace

MiniGamesMenu::MiniGamesMenu(int pageArgument) : MiniGamesMenu(pageArgument, PlayerProfiles::instance()) {}

MiniGamesMenu::MiniGamesMenu(int pageArgument, PlayerProfiles& playerProfiles)
    : ScreenBase(""), profiles(playerProfiles), page(pageArgument) {
    const PlayerProfile* active = profile();
    // A damaged store may hold any number: never more puzzles than there are,
    // and no overflow on the way.
    const long long reached = active ? (long long)active->completedSteps + 1 : 0;
    const int count = int(std::clamp<long long>(reached, 0, MiniGameSlots::count));
    lastChapter = count / MiniGameSlots::perPage;
    if (lastChapter < pageCount) ++lastChapter;
    openInLastChapter = count % MiniGameSlots::perPage;
    // The last chapter finished: its page is open in full. Only the whole story
    // finishes it; a chapter finished earlier leaves the next one locked, however
    // the menu was reached.
    if (count == MiniGameSlots::count) openInLastChapter = MiniGameSlots::perPage;
    page = std::clamp(active ? active->menuPage : pageArgument, 1, pageCount);
    setEnterTransition(new FadeInTransition());
    setLeaveTransition(new FadeOutTransition());
}

PlayerProfile* MiniGamesMenu::profile() const { return profiles.activeProfile(); }

std::string MiniGamesMenu::label(const char* id) const {
    GameApp* app = GameApp::instance();
    LabelManager* labels = app ? app->getLabelManager() : nullptr;
    return labels ? labels->getLabel(id) : id;
}

bool MiniGamesMenu::isOpen(int position) const {
    if (position < 0 || position >= MiniGameSlots::perPage) return false;
    return page < lastChapter || (page == lastChapter && position < openInLastChapter);
}

StaticImageButton* MiniGamesMenu::getTile(int position) const {
    return position >= 0 && position < MiniGameSlots::perPage ? tiles[position] : nullptr;
}

StaticImageButton* MiniGamesMenu::getNavigationButton(int id) const {
    return id >= MainMenuButton && id <= PreviousButton ? navigation[id] : nullptr;
}

void MiniGamesMenu::loadResources() {
    registerCatalogue(CatalogueName::MiniGamesMenu, *resources);
    resources->addTexture(kComingId, new GLTexture(comingPicture));
    background = resources->getTexture("MGMENU_GUI_BG");
    lock = resources->getTexture("MG_LOCK");
    coming = resources->getTexture(kComingId);
}

void MiniGamesMenu::createWidgets() {
    title = new TextLabel(catalogueFont(CatalogueId::FONT_MENU_LABEL_NORMAL),
                          label("MSG_CHAPTER") + " " + std::to_string(page), kTitleInk, Color(0, 0, 0, 0));
    const Rect r = title->getRect();
    title->setRect(Rect(kTitleX, kTitleY, r.z, r.w, r.h));
    addWidget(title);

    for (int i = 0; i < MiniGameSlots::perPage; ++i)
        if (const MiniGameSlot* slot = MiniGameSlots::at(MiniGameSlots::perPage * (page - 1) + i)) addTile(i, *slot);

    addNavigationButton(MainMenuButton, "MSG_MAIN_MENU", kMainMenuX);
    if (page < pageCount) addNavigationButton(NextButton, "LABEL_NEXT", kNextX);
    if (page > 1) addNavigationButton(PreviousButton, "LABEL_PREVIOUS", kPreviousX);
}

void MiniGamesMenu::addTile(int position, const MiniGameSlot& slot) {
    const std::string number = std::to_string(MiniGameSlots::pictureNumber(slot));
    Texture* normal = resources->getTexture("MG_" + number);
    Texture* over = resources->getTexture("MG_OVER_" + number);
    auto* tile = new StaticImageButton(over, over, this, normal, slot.buttonId);
    tile->setPosition(slot.x, slot.y);
    tiles[position] = tile;
    addWidget(tile);
    const bool open = isOpen(position);
    if (!open) cover(slot, lock);
    // Reached, but this game cannot play it yet.
    else if (!MiniGameSlots::canReplay(slot)) cover(slot, coming);
    // Even with a cover picture missing from the content, the tile stays shut.
    if (!open || !MiniGameSlots::canReplay(slot)) tile->setEnabled(false);
}

void MiniGamesMenu::cover(const MiniGameSlot& slot, Texture* picture) {
    // Added after the tile, so it lies above it and takes the pointer.
    auto* cover = new ImageWidget(picture, slot.x, slot.y);
    cover->setEnabled(true);
    addWidget(cover);
}

StaticImageButton* MiniGamesMenu::addNavigationButton(int id, const char* caption, int x) {
    Texture* normal = catalogueTexture(CatalogueId::GTEX_BTN);
    Texture* over = catalogueTexture(CatalogueId::GTEX_BTN_OVER);
    auto* button = new StaticImageButton(over, over, this, normal, id);
    const Rect r = button->getRect();
    button->setLabel(catalogueFont(CatalogueId::FONT_BTN_TEXT), label(caption), Rect(0, 0, r.w, r.h), AlignCentre,
                     kCaptionInk);
    button->setRectangularHit(true);
    button->setPosition(x, kButtonRow);
    navigation[id] = button;
    addWidget(button);
    return button;
}

void MiniGamesMenu::buttonEvent(int id, int kind) {
    if (kind != ButtonClicked || leaving) return;
    if (id != MainMenuButton && id != NextButton && id != PreviousButton && !isTileId(id)) return;
    // A second click while the menu fades out changes nothing.
    leaving = true;
    close(id, true);
}

void MiniGamesMenu::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
}

void MiniGamesMenu::onLeft(int result) {
    GameApp* app = GameApp::instance();
    if (!app) return;
    const int left = page;
    PlayerProfile* active = profile();
    auto remember = [active](int shown) {
        if (active) active->menuPage = shown;
    };
    auto menuOn = [this](int shown) { return new MiniGamesMenu(shown, profiles); };
    // The menu is deleted at the end of the frame; nothing of it is used below
    // but what was copied above.
    if (app->topState() == this) app->popState();

    if (result == MainMenuButton) {
        remember(1);
        if (std::unique_ptr<GameState> menu = CorvaneAndVoskApp::createMainMenu(mainMenuMode))
            app->launchState(menu.release());
        return;
    }
    // Turning pages never leaves the player without a screen: past either end
    // the same page comes back.
    if (result == NextButton || result == PreviousButton) {
        const int shown = std::clamp(left + (result == NextButton ? 1 : -1), 1, pageCount);
        remember(shown);
        app->launchState(menuOn(shown));
        return;
    }
    if (!isTileId(result)) return;
    const MiniGameSlot* slot = MiniGameSlots::byButtonId(result);
    std::unique_ptr<GameState> puzzle = slot ? MiniGameSlots::createReplay(*slot) : nullptr;
    if (!puzzle) {
        // Not a tile, or a puzzle still to come: the menu simply comes back.
        app->launchState(menuOn(slot ? left : 1));
        return;
    }
    app->launchState(puzzle.release());
    remember(left);
}
