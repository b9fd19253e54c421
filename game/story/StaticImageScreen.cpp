#include "game/story/StaticImageScreen.h"

#include <algorithm>

#include "engine/app/GameApp.h"
#include "engine/gui/Transition.h"
#include "engine/render/GLTexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StoryStepParameters.h"

namespace {
const char* const kPictureId = "STATIC_SCREEN_PICTURE";
}  // namespace

StaticImageScreen::StaticImageScreen(const std::string& path, int durationMs)
    : ScreenBase("STATIC_SCREEN"), picturePath(path), duration(durationMs) {
    setEnterTransition(new FadeInTransition());
    setLeaveTransition(new FadeOutTransition());
}

StaticImageScreen::~StaticImageScreen() = default;

std::unique_ptr<GameState> StaticImageScreen::fromStep(const StepAttributes& attributes) {
    const StaticScreenStep step = StaticScreenStep::from(attributes);
    auto screen = std::make_unique<StaticImageScreen>(step.fileName, step.timeout);
    // Shown on its own, the screen would leave the player with nothing once it
    // has gone: the story goes on after it.
    screen->setNext([] { return GameFlow::instance().advanceOrMainMenu(true); });
    return screen;
}

void StaticImageScreen::loadResources() {
    // A missing or unreadable picture gives an empty texture: the screen is dark
    // for its time and the story goes on.
    picture = new GLTexture(picturePath);
    resources->addTexture(kPictureId, picture);
}

void StaticImageScreen::createWidgets() {
    timer = std::make_unique<ActionDelay>(Duration(std::max(duration, 0)));
    timer->start(this, 0);
}

void StaticImageScreen::onUpdate(int dt) {
    if (timer) timer->update(dt);
}

void StaticImageScreen::actionFinished(int id) {
    (void)id;
    if (leaving) return;
    leaving = true;
    close(0, true);
}

void StaticImageScreen::drawBackground(Graphics& g) {
    if (picture && picture->getWidth() > 0) g.drawImage(0, 0, picture, Color::white);
}

void StaticImageScreen::handOver() {
    GameApp* app = GameApp::instance();
    if (!app) return;
    if (app->topState() == this) app->popState();
    if (!nextScreen) return;
    if (std::unique_ptr<GameState> next = nextScreen()) app->launchState(next.release());
}

void StaticImageScreen::onLeft(int result) {
    (void)result;
    handOver();
}
