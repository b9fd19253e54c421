/*
 * Shows the stored settings in an animated window and writes every change back to the save game.
 * The constructor binds four store entries once, and loadResources caches the pictures, fonts and
 * label texts. createWidgets opens the window; the sliders, boxes and buttons are built only once
 * the window is shown, either at once or from animationFinished. Volume changes reach the sound
 * system immediately but are saved only when no drag is in progress, check boxes are saved at
 * once, and full screen is applied only in onLeft. While the screen is on the stack it listens to
 * display mode changes so the full-screen box matches the real mode.
 */
#include "game/menus/OptionsMenu.h"

#include <iostream>

#include "engine/app/GameApp.h"
#include "engine/audio/SoundSystem.h"
#include "engine/gui/CheckBoxWidget.h"
#include "engine/gui/GlobalEventManager.h"
#include "engine/gui/SliderWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "engine/save/GenericEntry.h"
#include "engine/save/SaveGame.h"
#include "engine/save/StoreSettings.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/menus/DisplayModeControl.h"

namespace {
// Layout inside the 560 x 480 window.
constexpr int rowMusic = 116;
constexpr int rowSound = 186;
constexpr int rowFullScreen = 262;
constexpr int rowCursor = 316;
constexpr int rowButtons = 392;
constexpr int iconX = 40;
constexpr int sliderX = 210;
constexpr int checkBoxX = 60;
constexpr int checkTextX = 115;
const Color ink(43, 33, 24);

// Finds the typed entry by name, or gives null when the app has no save game; the members that
// hold these entries are checked before each use, so without a store the widgets keep their
// defaults and nothing is written.
template <typename T>
GenericEntry<T>* storeEntry(GameApp& app, const char* name) {
    return app.getSaveGame() ? findEntry<T>(*app.getSaveGame(), name) : nullptr;
}

// Without a label manager the id itself is shown.
std::string labelText(GameApp& app, const char* id) {
    return app.getLabelManager() ? app.getLabelManager()->getLabel(id) : std::string(id);
}

// A missing texture counts as zero wide, so the layout arithmetic still runs.
int widthOf(const Texture* t) { return t ? t->getWidth() : 0; }
}  // namespace

OptionsMenu::OptionsMenu(GameApp& gameApp, DisplayModeControl& displayControl, std::function<void()> credits)
    : ScreenBase("OptionsMenu"), app(gameApp), display(displayControl), showCredits(std::move(credits)),
      soundVolume(storeEntry<int>(app, StoreKey::soundVolume)),
      musicVolume(storeEntry<int>(app, StoreKey::musicVolume)),
      fullScreen(storeEntry<char>(app, StoreKey::fullScreen)),
      hardwareCursor(storeEntry<char>(app, StoreKey::hardwareCursor)), window(this) {}

// exit may not run before destruction, so the mode listener is also removed here.
OptionsMenu::~OptionsMenu() { stopListening(); }

void OptionsMenu::enter(GameApp& gameApp) {
    ScreenBase::enter(gameApp);
    // A mode switched while the options are open (Alt+Return) must show in the box.
    if (GlobalEventManager* changes = display.modeChanges(); changes && modeListenerId < 0)
        modeListenerId = changes->addListener(this);
}

void OptionsMenu::exit(GameApp& gameApp) {
    stopListening();
    ScreenBase::exit(gameApp);
}

// Both exit and the destructor call this; resetting the id to -1 makes any later call do nothing.
void OptionsMenu::stopListening() {
    if (modeListenerId < 0) return;
    if (GlobalEventManager* changes = display.modeChanges()) changes->removeListener(modeListenerId);
    modeListenerId = -1;
}

// Clamps and truncates: 0.5 gives 64, 0.999 gives int(127.87) = 127, 1.2 gives 128, and -0.1 or
// NaN give 0.
int OptionsMenu::volumeFor(float position) {
    if (!(position > 0.0f)) return 0;  // also NaN
    if (position >= 1.0f) return maxVolume;
    return int(position * float(maxVolume));
}

void OptionsMenu::loadResources() {
    registerCatalogue(CatalogueName::OptionsMenu, *resources);
    windowPicture = resources->getTexture("OPTGUI_BG");
    title = resources->getTexture("OPTGUI_TITLE");
    musicIcon = resources->getTexture("OPTGUI_MUSIC_ICON");
    soundIcon = resources->getTexture("OPTGUI_SOUND_ICON");
    // The window needs its picture before createWidgets opens it.
    window.setPicture(windowPicture);
    labelFont = catalogueFont(CatalogueId::FONT_OPTS_LABELS);
    versionFont = catalogueFont(CatalogueId::FONT_PLACEHOLDER);
    musicText = labelText(app, "LABEL_MUSIC");
    soundText = labelText(app, "LABEL_SOUND");
    fullScreenText = labelText(app, "LABEL_FULL_SCREEN");
    cursorText = labelText(app, "LABEL_HARDWARE_CURSOR");
    versionText = labelText(app, "LABEL_VERSION");
}

void OptionsMenu::createWidgets() {
    // When open returns false the content is shown at once; otherwise animationFinished shows it
    // once the window reports Shown.
    if (!window.open(widgetManager.get())) showContent();
}

void OptionsMenu::showContent() {
    // Both paths can reach here, so the flag keeps a second set of widgets from being added.
    if (contentShown) return;
    contentShown = true;
    const Point at = window.getPosition();

    Texture* rail = resources->getTexture("OPTGUI_SLIDER_RAIL");
    Texture* knob = resources->getTexture("OPTGUI_SLIDER_THUMB");
    // The knob's travel along the rail: a 200 wide rail and a 24 wide knob give 176; if the knob
    // is not narrower, the whole rail width is used.
    const int track = widthOf(rail) > widthOf(knob) ? widthOf(rail) - widthOf(knob) : widthOf(rail);
    auto addSlider = [&](int id, int row, const GenericEntry<int>* entry) {
        auto* slider = new SliderWidget(this, id, rail, knob, track);
        slider->setRect(Rect(at.x + sliderX, at.y + row + 4, slider->getRect().w, slider->getRect().h));
        // The stored volume becomes a position: 64 gives 0.5, and a missing entry gives 0.
        slider->setValue(entry ? float(entry->value) / float(maxVolume) : 0.0f);
        addWidget(slider);
        return slider;
    };
    musicSlider = addSlider(MusicSlider, rowMusic, musicVolume);
    soundSlider = addSlider(SoundSlider, rowSound, soundVolume);

    Texture* off = resources->getTexture("OPTGUI_CHECKBOX_OFF");
    Texture* on = resources->getTexture("OPTGUI_CHECKBOX_ON");
    auto addCheckBox = [&](int id, int row, const GenericEntry<char>* entry) {
        auto* box = new CheckBoxWidget(this, id, off, on);
        box->setRect(Rect(at.x + checkBoxX, at.y + row, box->getRect().w, box->getRect().h));
        // Any nonzero stored value shows as checked; a missing entry shows unchecked.
        box->setChecked(entry && entry->value != 0);
        addWidget(box);
        return box;
    };
    fullScreenBox = addCheckBox(FullScreenBox, rowFullScreen, fullScreen);
    cursorBox = addCheckBox(HardwareCursorBox, rowCursor, hardwareCursor);

    Texture* credits = resources->getTexture("OPTGUI_BUTTON_CREDITS");
    Texture* creditsOver = resources->getTexture("OPTGUI_BUTTON_CREDITS_OVER");
    creditsButton = new StaticImageButton(creditsOver, creditsOver, this, credits, CreditsButton);
    creditsButton->setRectangularHit(true);
    creditsButton->setPosition(at.x + checkBoxX, at.y + rowButtons);
    addWidget(creditsButton);

    Texture* ok = resources->getTexture("OPTGUI_BUTTON_OK");
    Texture* okOver = resources->getTexture("OPTGUI_BUTTON_OK_OVER");
    okButton = new StaticImageButton(okOver, okOver, this, ok, OkButton);
    okButton->setRectangularHit(true);
    const int windowWidth = widthOf(windowPicture);
    // Right-aligned, mirroring the credits button: a 560 wide window and a 120 wide button give x
    // = at.x + 560 - 60 - 120 = at.x + 380.
    okButton->setPosition(at.x + windowWidth - checkBoxX - widthOf(ok), at.y + rowButtons);
    addWidget(okButton);
}

// The null checks are needed because the widgets exist only after showContent.
void OptionsMenu::setWidgetsEnabled(bool on) {
    for (SliderWidget* s : {musicSlider, soundSlider})
        if (s) s->setEnabled(on);
    for (CheckBoxWidget* c : {fullScreenBox, cursorBox})
        if (c) c->setEnabled(on);
    for (StaticImageButton* b : {creditsButton, okButton})
        if (b) b->setEnabled(on);
}

void OptionsMenu::buttonEvent(int id, int kind) {
    // Clicks while the window is opening or closing are ignored.
    if (kind != ButtonClicked || window.getState() != MenuWindow::Shown) return;
    if (id == CreditsButton) {
        if (showCredits) showCredits();
        return;
    }
    if (id != OkButton) return;
    // Disabling first stops any further input during the closing animation.
    setWidgetsEnabled(false);
    // If close returns false there is nothing to wait for; otherwise animationFinished calls
    // close(0) once the window reports Closed.
    if (!window.close(widgetManager.get())) close(0);
}

void OptionsMenu::sliderChanged(int id, float position) {
    const int volume = volumeFor(position);
    SoundSystem* sound = app.getSoundSystem();
    if (id == MusicSlider) {
        if (musicVolume) musicVolume->value = volume;
        if (sound) sound->setMusicVolume(volume);
    } else if (id == SoundSlider) {
        if (soundVolume) soundVolume->value = volume;
        if (sound) sound->setChannelVolume(-1, volume);
    } else {
        return;
    }
    // Only the two known sliders mark the volumes for a deferred save.
    volumesChanged = true;
}

void OptionsMenu::checkBoxChanged(int id, bool checked) {
    if (id == FullScreenBox) {
        // Applied when the options close, so toggling there and back changes nothing.
        if (fullScreen) fullScreen->value = checked ? 1 : 0;
    } else if (id == HardwareCursorBox) {
        if (hardwareCursor) hardwareCursor->value = checked ? 1 : 0;
        // The cursor change reaches the display immediately, unlike full screen.
        display.setHardwareCursor(checked);
    } else {
        return;
    }
    // Check boxes change rarely, so each change is written at once.
    saveStore();
}

void OptionsMenu::onGlobalEvent(int a, int b) {
    (void)a;
    (void)b;
    // The mode was switched elsewhere (a key, focus): show and keep what is now true.
    const bool now = display.isFullScreen();
    // The box shows the display's real mode; the store is written only when its value actually
    // differs.
    if (fullScreenBox) fullScreenBox->setChecked(now);
    if (fullScreen && (fullScreen->value != 0) != now) {
        fullScreen->value = now ? 1 : 0;
        saveStore();
    }
}

void OptionsMenu::animationFinished(int animationId) {
    // Animations the window does not take as its own are ignored.
    if (!window.animationEnded(animationId, widgetManager.get())) return;
    if (window.getState() == MenuWindow::Shown) showContent();
    else if (window.getState() == MenuWindow::Closed) close(0);
}

void OptionsMenu::onUpdate(int dt) {
    (void)dt;
    // One write per drag rather than one per motion.
    if (!volumesChanged) return;
    // The save waits until neither slider is dragging, then runs once for all changes made
    // meanwhile.
    if ((musicSlider && musicSlider->isDragging()) || (soundSlider && soundSlider->isDragging())) return;
    volumesChanged = false;
    saveStore();
}

void OptionsMenu::applyFullScreen() {
    if (!fullScreen) return;
    const bool wanted = fullScreen->value != 0;
    // Nothing happens without an entry or when the display is already in the wanted mode.
    if (wanted == display.isFullScreen()) return;
    display.setFullScreen(wanted);
    // The mode is read back after the switch, because the display may keep the old one.
    if (display.isFullScreen() == wanted) return;
    // The store must not promise a mode the machine refuses at every start.
    std::cout << "options: the display refused full screen " << (wanted ? "on" : "off") << std::endl;
    // For example, a stored 1 with the display still windowed becomes 0; onLeft saves it right
    // after.
    fullScreen->value = display.isFullScreen() ? 1 : 0;
}

void OptionsMenu::saveStore() {
    if (app.getSaveGame()) app.getSaveGame()->save();
}

void OptionsMenu::onLeft(int result) {
    (void)result;
    // The mode is applied before the save so that a refused mode is written corrected; the save
    // also covers any pending volume change, so the flag is cleared.
    applyFullScreen();
    volumesChanged = false;
    saveStore();
    // The screen pops itself only while it is on top.
    if (app.topState() == this) app.popState();
}

// The window is drawn in every state, so its opening and closing animations are visible.
void OptionsMenu::drawBackground(Graphics& g) { window.draw(g); }

void OptionsMenu::drawForeground(Graphics& g) {
    if (window.getState() != MenuWindow::Shown) return;
    const Point at = window.getPosition();
    const int windowWidth = widthOf(windowPicture);
    // Centred: a 560 wide window and a 300 wide title give x = at.x + 130.
    if (title) g.drawImage(at.x + (windowWidth - title->getWidth()) / 2, at.y + 24, title, Color::white);
    if (musicIcon) g.drawImage(at.x + iconX, at.y + rowMusic, musicIcon, Color::white);
    if (soundIcon) g.drawImage(at.x + iconX, at.y + rowSound, soundIcon, Color::white);
    if (labelFont) {
        labelFont->drawTextInRect(g, Rect(at.x + 96, at.y + rowMusic, 110, 48), musicText, ink, 0, 2, false);
        labelFont->drawTextInRect(g, Rect(at.x + 96, at.y + rowSound, 110, 48), soundText, ink, 0, 2, false);
        labelFont->drawTextInRect(g, Rect(at.x + checkTextX, at.y + rowFullScreen, 380, 40), fullScreenText, ink,
                                  0, 2, false);
        labelFont->drawTextInRect(g, Rect(at.x + checkTextX, at.y + rowCursor, 380, 40), cursorText, ink, 0, 2,
                                  false);
    }
    if (versionFont)
        versionFont->drawTextInRect(g, Rect(at.x, at.y + 446, windowWidth - 28, 20), versionText, ink, 1, 2, false);
}
