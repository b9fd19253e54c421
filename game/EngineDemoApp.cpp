/*
 * Runs the demo application. The constructor sets config defaults, loads config.xml and the
 * labels, opens the settings store and installs the keyboard hook. init opens the window, applies
 * the stored cursor flag, registers the global catalogue and sounds and shows the demo screen.
 * Focus changes mute or restore the mixer and put a pause overlay on or off the stack, and onExit
 * saves the store and drops the sound container. init dereferences saveGame, so the constructor
 * must have set the store first.
 */
#include "game/EngineDemoApp.h"

#include <SDL/SDL.h>

#include "engine/app/Config.h"
#include "engine/app/SettingsStore.h"
#include "engine/audio/MixMusic.h"
#include "engine/audio/MixSound.h"
#include "engine/audio/SfxContainer.h"
#include "engine/audio/SoundSystem.h"
#include "engine/gui/GlobalGamePauseScreen.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/save/FileSaveGame.h"
#include "engine/save/GenericEntry.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/StoreSettings.h"
#include "game/DemoScreen.h"
#include "game/catalogue/ResourceCatalogue.h"

namespace {

const char* const kConfigFile = "content/config/config.xml";
const char* const kIconFile = "content/icon/CVIcon.bmp";
const char* const kSoundCatalogue = "content/config/sfx.xml";

}  // namespace

EngineDemoApp::EngineDemoApp() {
    Config& config = Config::instance();
    // Set before load so that a config.xml lacking these elements leaves them.
    config.saveFolder = "CorvaneAndVosk";
    config.saveFileName = "progress.sav";
    config.windowCaption = "Corvane and Vosk";
    config.load(kConfigFile);
    labelManager->load(config.labelsFile);
    setCaption(config.windowCaption.c_str());
    setSaveGame(openSettingsStore(getIdentity(), PlayerProfiles::instance()).release());
    if (keyboardHook.load()) keyboardHook.install();
}

EngineDemoApp::~EngineDemoApp() {
    keyboardHook.uninstall();
    exitAllStates();
}

void EngineDemoApp::init() {
    const Config& config = Config::instance();
    initVideo(config.width, config.height, config.bitDepth, false);
    if (!hasWindow()) return;
    // The cursor changes only when the store holds that entry.
    if (const GenericEntry<char>* cursor = findEntry<char>(*saveGame, StoreKey::hardwareCursor))
        setHardwareCursor(cursor->value != 0);
    registerSharedResources();
    SfxContainer::instance().load(kSoundCatalogue);
    launchState(new DemoScreen());
}

void EngineDemoApp::onExit() {
    if (saveGame) saveGame->save();
    // The samples go while the mixer that plays them is still open.
    SfxContainer::destroyInstance();
}

void EngineDemoApp::setWindowIcon() {
    if (SDL_Surface* icon = SDL_LoadBMP(kIconFile)) {
        SDL_WM_SetIcon(icon, nullptr);
        SDL_FreeSurface(icon);
    }
}

void EngineDemoApp::registerSharedResources() {
    registerCatalogue(CatalogueName::Global, *resourceManager);
    registerCatalogueAudio(
        CatalogueName::Global, *resourceManager, [](const std::string& path) { return new MixSound(path); },
        [](const std::string& path) { return new MixMusic(path); });
}

void EngineDemoApp::onFocusGained() {
    // Pops only while the overlay is still on top; under another screen it stays on the stack and
    // is just forgotten.
    if (pauseScreen && topState() == pauseScreen) popState();
    pauseScreen = nullptr;
    if (soundSystem) {
        // Fixed levels equal to the store's defaults (music 64, sound 100), not the stored values.
        soundSystem->setMusicVolume(64);
        soundSystem->setChannelVolume(-1, 100);
    }
}

void EngineDemoApp::onFocusLost() {
    if (soundSystem) {
        soundSystem->setMusicVolume(0);
        soundSystem->setChannelVolume(-1, 0);
    }
    // Swaps out an overlay still on top, so repeated losses of focus do not stack two.
    if (pauseScreen && topState() == pauseScreen) popState();
    pauseScreen = new GlobalGamePauseScreen("FONT_MENU_LABEL_OVER", "LABEL_PAUSE");
    launchState(pauseScreen);
}

bool EngineDemoApp::onVideoModeChanged(int, int, bool full) {
    // The hook is active only in full screen.
    keyboardHook.setEnabled(full);
    return true;
}
