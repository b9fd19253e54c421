


#include "engine/app/Config.h"
#include "engine/app/Platform.h"
#include "engine/app/SettingsStore.h"
#include "engine/audio/MixMusic.h"
#include "engine/audio/MixSound.h"
#include "engine/audio/SfxContainer.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Music.h"
#include "engine/gui/GlobalGamePauseScreen.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/save/FileSaveGame.h"
#include "engine/save/GenericEntry.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/StoreSettings.h"
#include "game/CorvaneAndVoskApp.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/catalogue/manifest/ContentReferences.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StoryStepParameters.h"
#include "game/journal/JournalSteps.h"
#include "game/menus/CreditsScreen.h"
#include "game/menus/MainMenu.h"
#include "game/menus/QuitDialogScreen.h"
#include "game/menus/StoreNoticeScreen.h"
#include "game/minigames/frame/PuzzleClasses.h"
#include "game/scene/ItemRegistry.h"
#include "game/scenescreen/CVScene.h"
#include "game/story/DialogScreen.h"
#include "game/story/LogoSeqManager.h"
#include "game/story/StaticImageScreen.h"
#include "game/story/StaticTextScreen.h"
#include <SDL/SDL.h>
#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace {

const char* const kIconFile = "content/icon/CVIcon.bmp";
const char* const kGameFlowFile = "content/config/GameFlow.xml";
const char* const kMenuMusic = "MUSIC_MENU_THEME";

}  // namespace

CorvaneAndVoskApp* CorvaneAndVoskApp::running = nullptr;

CorvaneAndVoskApp::CorvaneAndVoskApp() {
    running = this;
    Config& config = Config::instance();
    // What a config.xml without these elements leaves.
    config.saveFolder = "CorvaneAndVosk";
    config.saveFileName = "progress.sav";
    config.windowCaption = "Corvane and Vosk";
    config.load(kConfigDocument);
    labelManager->load(config.labelsFile);
    setCaption(config.windowCaption.c_str());
    // The profiles hand the active profile's progress to the flow while the
    // store loads, so the flow must be known to them first.
    PlayerProfiles::instance().setGameProgress(&GameFlow::instance());
    fileStore = openSettingsStore(getIdentity(), PlayerProfiles::instance()).release();
    setSaveGame(fileStore);
    if (keyboardHook.load()) keyboardHook.install();
}

CorvaneAndVoskApp::~CorvaneAndVoskApp() {
    InterfaceSounds::setPlayer(nullptr);
    keyboardHook.uninstall();
    running = nullptr;
    exitAllStates();
    PlayerProfiles::instance().setGameProgress(nullptr);
}

void CorvaneAndVoskApp::registerStepTypes() {
    GameFlow::instance().registerStepType("mainmenu", [](const StepAttributes&) { return createMainMenu(12); });
    GameFlow::instance().registerStepType("scene", CVScene::fromStep);
    for (const PuzzleClass* puzzle = PuzzleClasses::begin(); puzzle != PuzzleClasses::end(); ++puzzle) {
        GameFlow::instance().registerStepType(puzzle->name, [puzzle](const StepAttributes& a) {
            const MiniGameStep step = MiniGameStep::from(a);
            return std::unique_ptr<GameState>(puzzle->build(step.gameType, step.gameDescXml, step.popOnLeave, false));
        });
    }
    GameFlow::instance().registerStepType("StoryDialog", DialogScreen::fromStep);
    GameFlow::instance().registerStepType("journal", createJournalStepScreen);
    GameFlow::instance().registerStepType("Diary", createDiaryStepScreen);
    GameFlow::instance().registerStepType("StaticImageScreen", StaticImageScreen::fromStep);
    GameFlow::instance().registerStepType("StaticTextScreen", StaticTextScreen::fromStep);
}

void CorvaneAndVoskApp::init() {
    registerStepTypes();
    // A new story forgets what the scenes of the last one had collected.
    MainMenu::setNewGameReset([] { ItemRegistry::instance().clearAll(); });
    // The story lives as long as the process: a second game in one process must not append it again.
    if (GameFlow::instance().stepCount() == 0) GameFlow::instance().load(kGameFlowFile);
    const Config& config = Config::instance();
    initVideo(config.width, config.height, config.bitDepth, false);
    if (!hasWindow()) return;
    std::srand(unsigned(std::time(nullptr)));
    if (settingFlag(StoreKey::fullScreen)) setFullScreen(true);
    registerGlobalResources();
    SfxContainer::instance().load(kSoundDocument);
    InterfaceSounds::setPlayer(&interfaceSounds);
    sceneMusic.load(kMusicDocument);
    if (!isFullScreen()) Platform::setMaximiseBox(true);
    Platform::installMaximiseHook();
    setHardwareCursor(settingFlag(StoreKey::hardwareCursor));
    applyVolumes(false);
    startMenuMusic();
    launchFirstScreen();
}

void CorvaneAndVoskApp::registerGlobalResources() {
    registerCatalogue(CatalogueName::Global, *resourceManager);
    registerCatalogueAudio(
        CatalogueName::Global, *resourceManager, [](const std::string& path) { return new MixSound(path); },
        [](const std::string& path) { return new MixMusic(path); });
}

void CorvaneAndVoskApp::startMenuMusic() {
    if (Music* music = resourceManager->getMusic(kMenuMusic)) music->play(-1);
}

void CorvaneAndVoskApp::launchFirstScreen() {
    if (!Config::instance().logoScreens.empty())
        launchState(new LogoSeqManager(Config::instance().logoScreens));
    else
        launchMainMenu(13);
}

std::unique_ptr<GameState> CorvaneAndVoskApp::createMainMenu(int mode) {
    if (!running) return nullptr;
    return std::make_unique<MainMenu>(MenuContext{*running, running->displayControl, PlayerProfiles::instance()},
                                      mode);
}

PauseMenuActions CorvaneAndVoskApp::pauseMenuActions() {
    PauseMenuActions actions;
    actions.returnToMainMenu = [this] {
        // The pause menu has already gone; what is left below it is the story.
        while (topState()) popState();
        launchMainMenu(12);
    };
    actions.showCredits = [this] { launchState(new CreditsScreen(*this)); };
    return actions;
}

void CorvaneAndVoskApp::launchMainMenu(int mode) {
    if (std::unique_ptr<GameState> menu = createMainMenu(mode)) launchState(menu.release());
}

bool CorvaneAndVoskApp::onQuitRequest() {
    // The question ends the game itself when the player says yes; a second request
    // while it is open asks nothing more.
    if (quitDialogOpen) return false;
    quitDialogOpen = true;
    auto* question = new QuitDialogScreen(*this);
    question->setDeclinedAction([this] { quitDialogOpen = false; });
    launchState(question);
    return false;
}

void CorvaneAndVoskApp::onExit() {
    if (saveGame) saveGame->save();
    // The samples go while the mixer that plays them is still open; the widgets
    // must not bring the container back.
    InterfaceSounds::setPlayer(nullptr);
    SfxContainer::destroyInstance();
}

void CorvaneAndVoskApp::setWindowIcon() {
    if (SDL_Surface* icon = SDL_LoadBMP(kIconFile)) {
        SDL_WM_SetIcon(icon, nullptr);
        SDL_FreeSurface(icon);
    }
}

void CorvaneAndVoskApp::applyVolumes(bool muted) {
    if (!soundSystem) return;
    // A damaged store may hold any number; the mixer takes 0..128.
    auto volume = [&](const char* key, int fallback) { return muted ? 0 : std::clamp(settingNumber(key, fallback), 0, 128); };
    soundSystem->setMusicVolume(volume(StoreKey::musicVolume, 64));
    soundSystem->setChannelVolume(-1, volume(StoreKey::soundVolume, 100));
}

void CorvaneAndVoskApp::onFocusLost() {
    applyVolumes(true);
    // Only ever one overlay, and on top: a screen opened over an older one (the
    // quit question) must not take input while the window has no focus.
    removePauseScreens();
    launchState(new GlobalGamePauseScreen("FONT_MENU_LABEL_OVER", "LABEL_PAUSE"));
}

void CorvaneAndVoskApp::onFocusGained() {
    applyVolumes(false);
    // The overlay itself goes, even under a screen opened meanwhile; popping the
    // top instead would take that screen or leave the overlay for good.
    removePauseScreens();
}

void CorvaneAndVoskApp::removePauseScreens() {
    while (GlobalGamePauseScreen* pause = getPauseScreen()) removeState(pause);
}

GlobalGamePauseScreen* CorvaneAndVoskApp::getPauseScreen() const {
    // Looked up on the stack rather than remembered: a screen that clears the
    // whole stack (back to the main menu) takes the overlay with it.
    for (GameState* state : getStates())
        if (auto* pause = dynamic_cast<GlobalGamePauseScreen*>(state)) return pause;
    return nullptr;
}

void CorvaneAndVoskApp::beforeUpdate(int& dt) {
    (void)dt;
    // Logging out or shutting down: save (onExit) and leave without asking.
    if (Platform::takeTerminationRequest()) quitAtEndOfFrame();
    tellStoreProblem();
    if (Platform::takeMaximiseRequest() && !isFullScreen()) setFullScreen(true);
}

bool CorvaneAndVoskApp::onVideoModeChanged(int, int, bool full) {
    if (saveGame)
        if (GenericEntry<char>* entry = findEntry<char>(*saveGame, StoreKey::fullScreen)) entry->value = full ? 1 : 0;
    keyboardHook.setEnabled(full);
    Platform::setMaximiseBox(!full);
    notifyAll();
    return true;
}

void CorvaneAndVoskApp::tellStoreProblem() {
    // Not over the pause overlay or the quit question, which expect to be on top;
    // the notice waits for them to go.
    if (!fileStore || getPauseScreen() || quitDialogOpen) return;
    const FileSaveGame::Problem problem = fileStore->takeNewProblem();
    if (problem == FileSaveGame::Problem::None) return;
    const char* message =
        problem == FileSaveGame::Problem::CannotRead ? "MESSAGE_STORE_NOT_READ" : "MESSAGE_STORE_NOT_SAVED";
    launchState(new StoreNoticeScreen(*this, message, fileStore->getFileName()));
}

bool CorvaneAndVoskApp::settingFlag(const char* key) const {
    const GenericEntry<char>* entry = saveGame ? findEntry<char>(*saveGame, key) : nullptr;
    return entry && entry->value != 0;
}

int CorvaneAndVoskApp::settingNumber(const char* key, int fallback) const {
    const GenericEntry<int>* entry = saveGame ? findEntry<int>(*saveGame, key) : nullptr;
    return entry ? entry->value : fallback;
}
