/*
 * Runs a screen whose opening, waiting and leaving are keyframe animations played by its own
 * AnimationPlayer, which reports each end back to animationFinished. loadResources loads the
 * appear and disappear animations, and the idle one only when a path was given. createWidgets
 * starts the appear animation, and its end swaps in the idle animation and has the subclass put up
 * its dialog widgets. requestClose takes those widgets down and plays the disappear animation,
 * whose end closes the screen with the stored result. The closing flag keeps a close to one run,
 * and a missing animation makes its step happen at once.
 */
#include "game/story/AnimatedScreen.h"

#include "engine/gui/AnimationPlayer.h"
#include "engine/gui/Transition.h"

AnimatedScreen::AnimatedScreen(const std::string& screenName, const std::string& appear, const std::string& idle,
                               const std::string& disappear)
    : ScreenBase(screenName),
      player(std::make_unique<AnimationPlayer>(this)),
      hasIdle(!idle.empty()),
      appearPath(appear),
      idlePath(idle),
      disappearPath(disappear) {
    // The animations are the transitions.
    setEnterTransition(new EmptyTransition());
    setLeaveTransition(new EmptyTransition());
}

AnimatedScreen::~AnimatedScreen() = default;

void AnimatedScreen::loadResources() {
    player->loadAnimation(AppearAnimation, appearPath);
    if (hasIdle) player->loadAnimation(IdleAnimation, idlePath);
    player->loadAnimation(DisappearAnimation, disappearPath);
    loadMoreResources();
}

void AnimatedScreen::createWidgets() {
    player->playAt(AppearAnimation, 0, 0, 0, widgetManager.get());
    // Without its animation the window still opens, at once.
    if (!player->isLoaded(AppearAnimation)) createDialogWidgets();
}

void AnimatedScreen::addDialogWidget(Widget* w) {
    addWidget(w);
    dialogWidgets.push_back(w);
}

void AnimatedScreen::animationFinished(int animationId) {
    switch (animationId) {
        case AppearAnimation:
            // An appear end that arrives after a close request is ignored, so no dialog widgets go
            // up on a screen that is already leaving.
            if (closing) return;
            // Without an idle animation the appear animation is left on the stage rather than
            // removed.
            if (hasIdle) {
                player->remove(AppearAnimation, widgetManager.get());
                player->playAt(IdleAnimation, 0, 0, 0, widgetManager.get());
            }
            createDialogWidgets();
            break;
        case IdleAnimation:
            break;
        // The close result is the one stored by requestClose, so the subclass's choice survives
        // the wait for this animation.
        case DisappearAnimation:
            player->remove(DisappearAnimation, widgetManager.get());
            close(closeResult, true);
            break;
        // Ids other than the three above, such as a subclass's own animations, are handed to
        // onOtherAnimationEnded.
        default:
            onOtherAnimationEnded();
            break;
    }
}

void AnimatedScreen::requestClose(int result) {
    if (closing) return;
    closing = true;
    closeResult = result;
    // Clearing the list keeps the removed widgets from being touched again by anything that walks
    // it later.
    for (Widget* w : dialogWidgets) safeRemoveWidget(w);
    dialogWidgets.clear();
    // Both: a request while the window is still opening finds the appear animation up.
    player->remove(IdleAnimation, widgetManager.get());
    player->remove(AppearAnimation, widgetManager.get());
    player->playAt(DisappearAnimation, 0, 0, 0, widgetManager.get());
    // Nothing to play: go at once rather than wait for an end that never comes.
    if (!player->isLoaded(DisappearAnimation)) close(closeResult, true);
}

void AnimatedScreen::onLeft(int result) {
    (void)result;
    // All three are taken off whichever is showing, so nothing of this screen stays in the widget
    // manager once it has left.
    for (int id : {AppearAnimation, IdleAnimation, DisappearAnimation}) player->remove(id, widgetManager.get());
    finishScreen(IdleAnimation);
}
