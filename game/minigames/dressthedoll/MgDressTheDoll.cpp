/*
 * Screen for the likeness puzzle. The constructor reads a description file and deals a DollOutfit.
 * loadResources registers the catalogue and reads the description's pictures, and createWidgets
 * builds the note card, figure, drawer tabs, item tray and Compare button from them. The loaded
 * flag gates each of these steps, so a refused file leaves only the base frame. Clicks go through
 * buttonEvent to openDrawer, wear or compare; each asks the outfit first and then refreshes marks
 * and caption. A win starts a timed flourish in onUpdate that fades the stamp in before the base
 * class's won message.
 */
#include "game/minigames/dressthedoll/MgDressTheDoll.h"

#include <algorithm>

#include "engine/app/GameApp.h"
#include "engine/audio/SfxContainer.h"
#include "engine/core/Alignment.h"
#include "engine/gui/ImageWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/TextLabelEx.h"
#include "engine/render/Font.h"
#include "engine/render/GLTexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/dressthedoll/DollDescriptionReader.h"
#include "game/minigames/dressthedoll/DollFigureWidget.h"
#include "game/minigames/dressthedoll/DollItemSlot.h"

namespace {

const char* const kSelectSound = "MG_DOLL_DRESS_SELECT";
const char* const kNotYetLabel = "DRESS_NOT_AS_DESCRIBED";
const char* const kCompareLabel = "DRESS_COMPARE";

const Color kInk(43, 33, 27);
const Color kRedInk(122, 30, 24);
const Color kCaptionInk(240, 222, 178);
const Color kClear(0, 0, 0, 0);

// The note card on the left, the figure in the middle, the drawers on the right.
const Point kNoteAt(24, 80);
const Rect kWitnessBox(50, 132, 238, 400);
constexpr int kDrawersLeft = 648;
constexpr int kDrawersWidth = 366;
constexpr int kTabTop = 90;
constexpr int kTabStep = 73;
// Slot i sits in column i % kSlotColumns and row i / kSlotColumns, so slot 3 lands at (838, 286).
constexpr int kSlotLeft = 652;
constexpr int kSlotTop = 150;
constexpr int kSlotColumnStep = 186;
constexpr int kSlotRowStep = 136;
constexpr int kSlotColumns = 2;
const Rect kCaptionBox(kDrawersLeft, 560, kDrawersWidth, 34);
const Rect kFeedbackBox(kDrawersLeft, 598, kDrawersWidth, 92);
// The Compare button is placed by its right and bottom edges; its left and top follow from its own
// picture size.
constexpr int kCompareRight = 1018;
constexpr int kCompareBottom = 762;
const Point kStampCentre(480, 392);
// How far a cross reaches past its tab's top right corner.
constexpr int kWrongMarkOutset = 14;

// Fonts and pictures shared across screens come from the app's resource manager, not this screen's
// own; the result is null when there is no app or no manager.
Font* globalFont(const char* id) {
    GameApp* app = GameApp::instance();
    ResourceManager* global = app ? app->getResourceManager() : nullptr;
    return global ? global->getFont(id) : nullptr;
}

Texture* globalTexture(const char* id) {
    GameApp* app = GameApp::instance();
    ResourceManager* global = app ? app->getResourceManager() : nullptr;
    return global ? global->getTexture(id) : nullptr;
}

// A missing picture counts as zero size, so the placement arithmetic still runs.
int widthOf(const Texture* t) { return t ? t->getWidth() : 0; }
int heightOf(const Texture* t) { return t ? t->getHeight() : 0; }

// Lives for the whole program, so getCaption and getFeedback can return a reference before their
// labels exist.
const std::string kNothing;

// Each line of the witness's words is wrapped on its own, so the blank line
// after the heading stays where it was written.
std::string wrapEachLine(Font* font, const std::string& text, int width) {
    // Without a font the text comes back unwrapped.
    if (!font) return text;
    std::string result, wrapped;
    size_t start = 0;
    // The <= bound gives the piece after a final newline its own pass, so for "a\n" an empty last
    // line and its newline are still appended; empty text gets one pass.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        font->wrapText(text.substr(start, end - start), wrapped, width);
        // A newline goes before every piece but the first, restoring exactly the ones split on.
        if (start > 0) result += '\n';
        result += wrapped;
        start = end + 1;
    }
    return result;
}

}  // namespace

// A refused description leaves loaded false, outfit null and the reason in problem. Dealing here
// means each fresh copy made by createFresh starts on a new deal.
MgDressTheDoll::MgDressTheDoll(const std::string& file, bool popWhenLeft, bool replay)
    : MiniGameBase(replay, popWhenLeft), descriptionFile(file) {
    loaded = DollDescriptionReader::read(descriptionFile, description, problem);
    if (!loaded) return;
    outfit = std::make_unique<DollOutfit>(description);
    outfit->deal();
}

MgDressTheDoll::~MgDressTheDoll() {
    // No handle outlives this screen's pictures; a fresh copy made by Restart
    // has registered its own by now and keeps them.
    Texture* note = resources ? resources->getTexture("MG_DOLL_NOTE") : nullptr;
    if (note && catalogueTexture(CatalogueId::MG_DOLL_NOTE) == note) forgetCatalogue(CatalogueName::DressTheDoll);
}

void MgDressTheDoll::loadResources() {
    // The base frame loads its own pictures even when the description did not load.
    MiniGameBase::loadResources();
    if (!loaded) return;
    registerCatalogue(CatalogueName::DressTheDoll, *resources);
    // The description names its pictures by path; each is read once, however
    // often it is named.
    for (const std::string& path : description.pictures())
        if (resources->getTextureIndex(path) < 0) resources->addTexture(path, new GLTexture(path));
    // drawBackground skips a null background.
    background = resources->getTexture(description.background);
}

void MgDressTheDoll::createWidgets() {
    MiniGameBase::createWidgets();
    if (!loaded) return;
    addNoteCard();

    // For each drawer, the pictures of its items in description order, so the figure can index
    // them by the item numbers the outfit wears.
    std::vector<std::vector<Texture*>> pictures;
    for (const DollCategory& category : description.categories) {
        pictures.emplace_back();
        for (const DollItem& item : category.items) pictures.back().push_back(resources->getTexture(item.picture));
    }
    figure = new DollFigureWidget(*outfit, std::move(pictures));
    addWidget(figure);

    addTabs();
    addTray();

    Texture* normal = globalTexture("GTEX_BTN");
    Texture* over = globalTexture("GTEX_BTN_OVER");
    compareButton = new StaticImageButton(over, over, this, normal, kCompareId);
    // The button's size comes from its picture; the label fills that rect and the placement
    // subtracts it.
    const Rect r = compareButton->getRect();
    compareButton->setLabel(globalFont("FONT_BTN_TEXT"), labelText(kCompareLabel), Rect(0, 0, r.w, r.h), AlignCentre,
                            kCaptionInk);
    compareButton->setRectangularHit(true);
    compareButton->setPosition(kCompareRight - r.w, kCompareBottom - r.h);
    addWidget(compareButton);

    // Centred on kStampCentre by taking off half its size; it stays hidden and takes no clicks
    // until onWon shows it.
    Texture* stampPicture = resources->getTexture("MG_DOLL_STAMP");
    stamp = new ImageWidget(stampPicture, kStampCentre.x - widthOf(stampPicture) / 2,
                            kStampCentre.y - heightOf(stampPicture) / 2, true);
    stamp->setEnabled(false);
    stamp->setVisible(false);
    addWidget(stamp);

    // The outfit refuses a drawer only when it is unknown or the game is won, so reopening the
    // current drawer succeeds. This fills the tray and places the marks for the first time.
    openDrawer(outfit->openDrawer());
}

void MgDressTheDoll::addNoteCard() {
    auto* card = new ImageWidget(resources->getTexture("MG_DOLL_NOTE"), kNoteAt.x, kNoteAt.y, true);
    card->setEnabled(false);
    addWidget(card);
    Font* hand = globalFont("FONT_JOURNAL");
    // Wrapped to the box width before it is placed, one written line at a time.
    auto* words = new TextLabelEx(hand, wrapEachLine(hand, labelText(description.witnessLabel), kWitnessBox.w), kInk,
                                  kClear, AlignLeft, AlignTop, false);
    words->setRect(kWitnessBox);
    words->setEnabled(false);
    addWidget(words);
}

void MgDressTheDoll::addTabs() {
    Texture* tab = resources->getTexture("MG_DOLL_TAB");
    Texture* tabOver = resources->getTexture("MG_DOLL_TAB_OVER");
    Texture* wrong = resources->getTexture("MG_DOLL_WRONG");
    Font* font = globalFont("FONT_BTN_TEXT");
    const int count = int(description.categories.size());
    // count tabs spaced kTabStep apart, without the gap after the last: (count - 1) * step + tab
    // width. With 5 tabs 64 wide that is 356, so the row starts at 648 + (366 - 356) / 2 = 653.
    // max(0) keeps a wider row from starting left of the drawer area.
    const int rowWidth = count * kTabStep - (kTabStep - widthOf(tab));
    const int left = kDrawersLeft + std::max(0, (kDrawersWidth - rowWidth) / 2);
    for (int c = 0; c < count; ++c) {
        // buttonEvent turns the id back into the drawer by subtracting kTabIdBase.
        auto* button = new StaticImageButton(tabOver, tabOver, this, tab, kTabIdBase + c);
        const Rect r = button->getRect();
        button->setLabel(font, labelText(description.categories[size_t(c)].label), Rect(0, 0, r.w, r.h), AlignCentre,
                         kCaptionInk);
        button->setRectangularHit(true);
        button->setPosition(left + c * kTabStep, kTabTop);
        addWidget(button);
        tabs.push_back(button);
    }
    // Starts on the first tab; openDrawer moves it onto the opened one.
    openMark = new ImageWidget(resources->getTexture("MG_DOLL_TAB_OPEN"), left, kTabTop, true);
    openMark->setEnabled(false);
    addWidget(openMark);
    // Crosses lie over the tabs' top right corners and take no clicks.
    for (int c = 0; c < count; ++c) {
        const Rect r = tabs[size_t(c)]->getRect();
        auto* mark = new ImageWidget(wrong, r.x + r.w - widthOf(wrong) + kWrongMarkOutset, r.y - kWrongMarkOutset, true);
        mark->setEnabled(false);
        mark->setVisible(false);
        addWidget(mark);
        wrongMarks.push_back(mark);
    }
}

void MgDressTheDoll::addTray() {
    Texture* card = resources->getTexture("MG_DOLL_SLOT");
    Texture* cardOver = resources->getTexture("MG_DOLL_SLOT_OVER");
    // There are always DollDescriptionReader::kMaxItems slots, and their ids are their positions;
    // showTray hides the ones the open drawer does not fill.
    for (int i = 0; i < DollDescriptionReader::kMaxItems; ++i) {
        auto* slot = new DollItemSlot(card, cardOver, this, i);
        slot->setPosition(kSlotLeft + (i % kSlotColumns) * kSlotColumnStep, kSlotTop + (i / kSlotColumns) * kSlotRowStep);
        addWidget(slot);
        slots.push_back(slot);
    }
    wornMark = new ImageWidget(resources->getTexture("MG_DOLL_SLOT_WORN"), kSlotLeft, kSlotTop, true);
    wornMark->setEnabled(false);
    addWidget(wornMark);

    // The caption names the hovered or worn item of the open drawer. feedback holds the result of
    // the last comparison.
    caption = new TextLabelEx(globalFont("FONT_DIALOGS"), "", Color::white, kClear, AlignCentre, AlignMiddle, false);
    caption->setRect(kCaptionBox);
    caption->setEnabled(false);
    addWidget(caption);
    feedback = new TextLabelEx(globalFont("FONT_DIALOGS_WHITE"), "", kRedInk, kClear, AlignCentre, AlignTop, true);
    feedback->setRect(kFeedbackBox);
    feedback->setEnabled(false);
    addWidget(feedback);
}

void MgDressTheDoll::onEntered() {
    if (!loaded) return;
    // The tutorial message appears only when the description names one.
    if (!description.tutorialLabel.empty()) showMessage(labelText(description.tutorialLabel));
}

void MgDressTheDoll::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
}

StaticImageButton* MgDressTheDoll::getTab(int category) const {
    return category >= 0 && category < int(tabs.size()) ? tabs[size_t(category)] : nullptr;
}

DollItemSlot* MgDressTheDoll::getSlot(int position) const {
    return position >= 0 && position < int(slots.size()) ? slots[size_t(position)] : nullptr;
}

DollItemSlot* MgDressTheDoll::slotShowing(int item) const {
    // A negative item returns null at once, so the -1 held by hidden slots never matches. The
    // search is by item, not position, because the tray shows items in the outfit's shuffled
    // order.
    if (item < 0) return nullptr;
    for (DollItemSlot* slot : slots)
        if (slot->getItem() == item && slot->isVisible()) return slot;
    return nullptr;
}

// kNothing covers the time before the labels exist.
const std::string& MgDressTheDoll::getCaption() const { return caption ? caption->getText() : kNothing; }

const std::string& MgDressTheDoll::getFeedback() const { return feedback ? feedback->getText() : kNothing; }

std::string MgDressTheDoll::itemName(int category, int item) const {
    // An unknown drawer or item, such as a hidden slot's -1, gives an empty name and so a blank
    // caption.
    if (category < 0 || category >= int(description.categories.size())) return "";
    const std::vector<DollItem>& items = description.categories[size_t(category)].items;
    if (item < 0 || item >= int(items.size())) return "";
    return labelText(items[size_t(item)].label);
}

void MgDressTheDoll::buttonEvent(int id, int kind) {
    // Ids from MiniGameButton::Exit upward belong to the frame and go to the base class; lower ids
    // belong to this board.
    if (id >= MiniGameButton::Exit) {
        MiniGameBase::buttonEvent(id, kind);
        return;
    }
    // Board input does nothing without an outfit, while leaving, once won or during the flourish.
    if (!outfit || isLeaving() || won || isFlourishing()) return;
    const bool isSlot = id >= 0 && id < int(slots.size());
    // Hovering a slot previews its item's name; moving off it restores the name of what the figure
    // wears from the open drawer.
    if (isSlot && (kind == ButtonEntered || kind == ButtonLeft)) {
        setCaption(kind == ButtonEntered ? slots[size_t(id)]->getItem() : outfit->wornItem(outfit->openDrawer()));
        return;
    }
    // Only presses act; other kinds of event on tabs or Compare are dropped.
    if (kind != ButtonPressed) return;
    if (isSlot)
        wear(slots[size_t(id)]->getItem());
    else if (id >= kTabIdBase && id < kTabIdBase + int(tabs.size()))
        openDrawer(id - kTabIdBase);
    else if (id == kCompareId)
        compare();
}

void MgDressTheDoll::openDrawer(int category) {
    // When the outfit refuses, nothing on screen moves.
    if (!outfit->openCategory(category)) return;
    if (openMark) {
        const Rect r = tabs[size_t(category)]->getRect();
        // The mark keeps its own size and moves onto the tab.
        openMark->setRect(Rect(r.x, r.y, openMark->getRect().w, openMark->getRect().h));
    }
    showTray();
}

void MgDressTheDoll::showTray() {
    const int open = outfit->openDrawer();
    const std::vector<int>& order = outfit->trayOrder(open);
    const std::vector<DollItem>& items = description.categories[size_t(open)].items;
    // Slot i shows the i-th entry of the tray order. With order {2, 0, 1}, slot 0 shows item 2,
    // and slots from 3 on get item -1, no picture, and are hidden and disabled so they take no
    // clicks.
    for (size_t i = 0; i < slots.size(); ++i) {
        DollItemSlot* slot = slots[i];
        const bool shown = i < order.size();
        slot->setItem(shown ? order[i] : -1, shown ? resources->getTexture(items[size_t(order[i])].picture) : nullptr);
        slot->setVisible(shown);
        slot->setEnabled(shown);
    }
    // The marks come after the slots are filled, because slotShowing depends on their items and
    // visibility.
    showMarks();
    setCaption(outfit->wornItem(open));
}

void MgDressTheDoll::showMarks() {
    // The worn mark follows the slot showing the worn item, and hides when no visible slot shows
    // it.
    if (DollItemSlot* worn = slotShowing(outfit->wornItem(outfit->openDrawer()))) {
        const Rect r = worn->getRect();
        wornMark->setRect(Rect(r.x, r.y, wornMark->getRect().w, wornMark->getRect().h));
        wornMark->setVisible(true);
    } else {
        wornMark->setVisible(false);
    }
    // Each drawer's cross shows whether the outfit still marks that part wrong.
    for (size_t c = 0; c < wrongMarks.size(); ++c) wrongMarks[c]->setVisible(outfit->isMarkedWrong(int(c)));
}

void MgDressTheDoll::setCaption(int item) {
    // The item number is read against the open drawer.
    if (caption) caption->setText(itemName(outfit->openDrawer(), item));
}

void MgDressTheDoll::wear(int item) {
    // Wearing what is already worn does nothing, not even the sound.
    if (!outfit->wear(item)) return;
    SfxContainer::instance().play(kSelectSound);
    // The outfit has cleared the changed part's wrong mark, so the crosses are redrawn and the
    // worn mark moves to the new slot.
    showMarks();
    setCaption(item);
}

void MgDressTheDoll::compare() {
    // Every press counts as a comparison in the outfit. Any wrong part shows the not-yet message;
    // none clears it and wins.
    const int wrong = outfit->compare();
    showMarks();
    if (wrong > 0) {
        feedback->setText(labelText(kNotYetLabel));
        return;
    }
    feedback->setText("");
    onWon();
}

void MgDressTheDoll::onWon() {
    // Guards against starting twice. flourishMs at 0 makes isFlourishing true and drives onUpdate,
    // and the stamp starts fully transparent.
    if (isFlourishing() || won) return;
    setBoardEnabled(false);
    flourishMs = 0;
    if (stamp) {
        stamp->setColor(Color(255, 255, 255, 0));
        stamp->setVisible(true);
    }
}

void MgDressTheDoll::setBoardEnabled(bool on) {
    for (StaticImageButton* tab : tabs) tab->setEnabled(on);
    // A hidden slot stays disabled even when the board is switched on.
    for (DollItemSlot* slot : slots) slot->setEnabled(on && slot->isVisible());
    if (compareButton) compareButton->setEnabled(on);
}

void MgDressTheDoll::onUpdate(int dt) {
    MiniGameBase::onUpdate(dt);
    if (!isFlourishing()) return;
    // A negative dt does not run the flourish backwards.
    flourishMs += std::max(0, dt);
    // The stamp comes down in the first third and stays; then the won message.
    const int landing = kFlourishMs / 3;
    // Alpha rises linearly to 255 over landing. With kFlourishMs at 1600, landing is 533 ms, so at
    // 266 ms the stamp's alpha is 127.
    const int alpha = std::min(255, flourishMs * 255 / landing);
    if (stamp) stamp->setColor(Color(255, 255, 255, uint8_t(alpha)));
    if (flourishMs < kFlourishMs) return;
    // Set back to -1 before the won message, so isFlourishing turns false and this runs only once.
    flourishMs = -1;
    MiniGameBase::onWon();
}
