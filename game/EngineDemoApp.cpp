#include "game/EngineDemoApp.h"

#include "engine/app/Config.h"
#include "engine/audio/SoundSystem.h"
#include "engine/gui/GlobalGamePauseScreen.h"
#include "game/DemoScreen.h"

EngineDemoApp::EngineDemoApp() {
    Config& config = Config::instance();
    config.saveFolder = "CorvaneAndVosk";
    config.saveFileName = "progress.sav";
    config.windowCaption = "Corvane and Vosk";
    setCaption(config.windowCaption.c_str());
    if (keyboardHook.load()) keyboardHook.install();
}

EngineDemoApp::~EngineDemoApp() {
    keyboardHook.uninstall();
    exitAllStates();
}

void EngineDemoApp::init() {
    initVideo(1024, 768, 32, false);
    if (!hasWindow()) return;
    launchState(new DemoScreen());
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
