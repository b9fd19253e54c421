/*
 * Keeps the loaded animations in a map from id to an owned Animation2D and forwards each operation
 * to the one found, ignoring unknown ids. Each animation is built with this player as its
 * listener, so its end reaches animationFinished and from there the player's own listener. The
 * linear interpolation function is registered in the constructor under LinearFunction, so it is in
 * the registry before any file is loaded against it.
 */
#include "engine/gui/AnimationPlayer.h"

#include "engine/anim/MathFunction.h"
#include "engine/gui/Animation2D.h"
#include "engine/gui/WidgetManager.h"

AnimationPlayer::AnimationPlayer(AnimationPlayerListener* listener) : listener(listener) {
    using Linear = CustomFunctor<AnimationPlayer, float, float, MathFunctionProperty*>;
    registerFunction(new MathFunction(new Linear(this, &AnimationPlayer::linear), new MathFunctionPropertyLinear(0.6f)),
                     LinearFunction);
}

AnimationPlayer::~AnimationPlayer() = default;

// Multiplies x by the factor of a linear property, for example 0.6 * 10 = 6. It returns x
// unchanged for any other kind of property or for null, since dynamic_cast of null gives null.
float AnimationPlayer::linear(float x, MathFunctionProperty* property) {
    const auto* linearProperty = dynamic_cast<const MathFunctionPropertyLinear*>(property);
    return linearProperty ? linearProperty->getFactor() * x : x;
}

void AnimationPlayer::loadAnimation(int id, const std::string& path) {
    if (isLoaded(id)) return;
    auto animation = std::make_unique<Animation2D>(id, this);
    // A failed load drops the new animation, so the id stays free for a later try and the folder
    // is not changed.
    if (!animation->load(path, functions)) return;
    const size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    animations.emplace(id, std::move(animation));
}

Animation2D* AnimationPlayer::getAnimation(int id) const {
    auto it = animations.find(id);
    return it == animations.end() ? nullptr : it->second.get();
}

void AnimationPlayer::play(int id, int depthOffset) {
    if (Animation2D* a = getAnimation(id)) a->play(depthOffset);
}

void AnimationPlayer::playAt(int id, int depthOffset, int x, int y, WidgetManager* manager) {
    Animation2D* a = getAnimation(id);
    if (!a) return;
    a->play(depthOffset);
    // Without a manager the animation plays but is neither shown nor placed.
    if (!a->isPlaying() || !manager) return;
    // A widget knows one manager; left in another, that one would keep it after deletion.
    if (a->getManager() && a->getManager() != manager) a->getManager()->remove(a);
    manager->add(a);
    // The position is set after adding, and the rect keeps its size and depth.
    Rect r = a->getRect();
    r.x = x;
    r.y = y;
    a->setRect(r);
}

void AnimationPlayer::stop(int id) {
    if (Animation2D* a = getAnimation(id)) a->stop();
}

void AnimationPlayer::pause(int id) {
    if (Animation2D* a = getAnimation(id)) a->setPaused(true);
}

void AnimationPlayer::resume(int id) {
    if (Animation2D* a = getAnimation(id)) a->setPaused(false);
}

void AnimationPlayer::moveTo(int id, int x, int y) {
    Animation2D* a = getAnimation(id);
    if (!a || !a->isPlaying()) return;
    Rect r = a->getRect();
    r.x = x;
    r.y = y;
    a->setRect(r);
}

void AnimationPlayer::remove(int id, WidgetManager* manager) {
    auto it = animations.find(id);
    if (it == animations.end()) return;
    if (manager) manager->remove(it->second.get());
    // Deleted rather than let go: nothing else owns it. The animation reports its
    // end as the last thing it does, so this is safe from inside that report.
    animations.erase(it);
}

bool AnimationPlayer::isPlaying(int id) const {
    const Animation2D* a = getAnimation(id);
    return a && a->isPlaying();
}

void AnimationPlayer::animationFinished(int animationId) {
    if (listener) listener->animationFinished(animationId);
}
