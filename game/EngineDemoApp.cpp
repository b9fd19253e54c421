#include "game/EngineDemoApp.h"

#include <SDL/SDL.h>

#include "engine/app/Config.h"
#include "engine/audio/SoundSystem.h"
#include "engine/gui/GlobalGamePauseScreen.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "game/DemoScreen.h"
#include "game/catalogue/ResourceCatalogue.h"

namespace {

const char* const kConfigFile = "content/config/config.xml";
const char* const kIconFile = "content/icon/CVIcon.bmp";

}  // namespace

EngineDemoApp::EngineDemoApp() {
    Config& config = Config::instance();
    config.saveFolder = "CorvaneAndVosk";
    config.saveFileName = "progress.sav";
    config.windowCaption = "Corvane and Vosk";
    config.load(kConfigFile);
    labelManager->load(config.labelsFile);
    setCaption(config.windowCaption.c_str());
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
    registerSharedResources();
    launchState(new DemoScreen());
}

void EngineDemoApp::setWindowIcon() {
    if (SDL_Surface* icon = SDL_LoadBMP(kIconFile)) {
        SDL_WM_SetIcon(icon, nullptr);
        SDL_FreeSurface(icon);
    }
}

void EngineDemoApp::registerSharedResources() {
    registerCatalogue(CatalogueName::Global, *resourceManager);
}

void EngineDemoApp::onFocusGained() {
    if (pauseScreen && topState() == pauseScreen) popState();
    pauseScreen = nullptr;
    if (soundSystem) {
        soundSystem->setMusicVolume(64);
        soundSystem->setChannelVolume(-1, 100);
    }
}

void EngineDemoApp::onFocusLost() {
    if (soundSystem) {
        soundSystem->setMusicVolume(0);
        soundSystem->setChannelVolume(-1, 0);
    }
    if (pauseScreen && topState() == pauseScreen) popState();
    pauseScreen = new GlobalGamePauseScreen();
    launchState(pauseScreen);
}

bool EngineDemoApp::onVideoModeChanged(int, int, bool full) {
    keyboardHook.setEnabled(full);
    return true;
}
