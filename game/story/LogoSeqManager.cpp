/*
 * Steps through a list of logo definitions one at a time once the screen has been entered, showing
 * each as an animation through the AnimationPlayer or as a texture held for kImageLogoMs by an
 * ActionDelay. Both report back with the logo's index as id, and showNextLogo clears the current
 * logo and moves on, which a mouse press also triggers. Past the last logo the screen closes and
 * onLeft launches the intro.
 */
#include "game/story/LogoSeqManager.h"

#include "engine/app/GameApp.h"
#include "engine/core/LogicalSize.h"
#include "engine/gui/Animation2D.h"
#include "engine/gui/AnimationPlayer.h"
#include "engine/app/MouseEvent.h"
#include "engine/gui/Transition.h"
#include "engine/render/GLTexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "game/story/IntroScreen.h"

// The player reports to this screen, which is how animationFinished is reached.
LogoSeqManager::LogoSeqManager(std::vector<LogoScreenDef> logoList)
    : ScreenBase("LOGO_SEQUENCE"), logos(std::move(logoList)), player(std::make_unique<AnimationPlayer>(this)) {
    setEnterTransition(new EmptyTransition());
    setLeaveTransition(new EmptyTransition());
}

LogoSeqManager::~LogoSeqManager() { clearCurrent(); }

// Started once entered: a close while the screen is still being entered would be undone by the entering.
void LogoSeqManager::onEntered() { showNextLogo(); }

void LogoSeqManager::handleEvent(MouseEvent& event) {
    // Heard before the widgets: an animation covering the screen would take the press.
    if (event.type == MouseEvent::Pressed && phase != Leaving && currentLogo() >= 0) {
        showNextLogo();
        return;
    }
    ScreenBase::handleEvent(event);
}

void LogoSeqManager::showNextLogo() {
    clearCurrent();
    // A logo that cannot be shown is passed over, so the sequence never waits on nothing.
    while (++index < int(logos.size())) {
        // index is the id of the logo's animation and timer, so a report from a logo already
        // skipped carries an old id and is ignored; unknown types are passed over.
        const LogoScreenDef& logo = logos[size_t(index)];
        if (logo.type == "ANIMATION" && showAnimation(logo)) return;
        if (logo.type == "IMAGE" && showImage(logo)) return;
    }
    // index is now logos.size(), so currentLogo gives -1 and presses go to the widgets.
    close(0, true);
}

bool LogoSeqManager::showAnimation(const LogoScreenDef& logo) {
    player->loadAnimation(index, logo.folder + logo.fileName);
    Animation2D* animation = player->getAnimation(index);
    if (!animation) return false;
    const Rect r = animation->getRect();
    player->playAt(index, 0, (LogicalSize::width - r.w) / 2, (LogicalSize::height - r.h) / 2, widgetManager.get());
    return player->isPlaying(index);
}

bool LogoSeqManager::showImage(const LogoScreenDef& logo) {
    auto* texture = new GLTexture(logo.folder + logo.fileName);
    if (texture->getWidth() <= 0) {
        // Deleted here because it was never handed to the resource manager.
        delete texture;
        return false;
    }
    resources->addTexture("LOGO_IMAGE_" + std::to_string(index), texture);
    image = texture;
    imageTimer = std::make_unique<ActionDelay>(Duration(kImageLogoMs));
    imageTimer->start(this, index);
    return true;
}

void LogoSeqManager::clearCurrent() {
    // Image logos load nothing into the player, hence the isLoaded check.
    if (index >= 0 && player->isLoaded(index)) player->remove(index, widgetManager.get());
    // Dropping the timer stops a skipped image from finishing later.
    imageTimer.reset();
    image = nullptr;
}

void LogoSeqManager::onUpdate(int dt) {
    if (imageTimer) imageTimer->update(dt);
}

void LogoSeqManager::drawBackground(Graphics& g) {
    g.fillRect(0, 0, LogicalSize::width, LogicalSize::height, Color(0, 0, 0));
    if (image)
        g.drawImage((LogicalSize::width - image->getWidth()) / 2, (LogicalSize::height - image->getHeight()) / 2,
                    image, Color::white);
}

void LogoSeqManager::animationFinished(int id) {
    if (id == index) showNextLogo();
}

void LogoSeqManager::actionFinished(int id) {
    if (id == index) showNextLogo();
}

void LogoSeqManager::onLeft(int) {
    GameApp* app = GameApp::instance();
    app->popState();
    app->launchState(new IntroScreen());
}
