#include "engine/gui/Animation2D.h"

#include "engine/anim/AnimationListener.h"
#include "engine/anim/StepLoopAction.h"
#include "engine/render/GLTexture.h"
#include "engine/render/ResourceManager.h"

Animation2D::Animation2D(int animationId, AnimationListener* listener)
    : listener(listener), animationId(animationId) {}

Animation2D::~Animation2D() = default;

bool Animation2D::load(const std::string& filePath, const MathFunctionRegistry& functions) {
    if (!file.load(filePath, functions)) return false;
    path = filePath;
    rect = Rect(0, 0, rect.z, file.getWidth(), file.getHeight());

    const size_t slash = filePath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : filePath.substr(0, slash + 1);
    ResourceManager& group = resources.get();
    for (const auto& element : file.getElements()) {
        if (element->getType() != AnimationElement2D::ImageSprite) continue;
        // Sprites showing the same picture share it: registering the id again
        // would delete the texture the first sprite holds.
        const std::string id = folder + element->getFile();
        Texture* texture = group.getTexture(id);
        if (!texture) {
            texture = new GLTexture(id);
            group.addTexture(id, texture);
        }
        element->setTexture(texture);
    }
    return true;
}

void Animation2D::play(int offset) {
    if (playing) return;
    depthOffset = offset;
    actions.clear();
    const auto& elements = file.getElements();
    actions.reserve(elements.size());
    for (const auto& element : elements) {
        Action* action = element->buildAction(file.getLength(), depthOffset);
        if (!action) continue;
        if (file.isLooping()) action = new StepLoopAction(action);
        actions.emplace_back(action);
    }
    playing = true;
    actionsDone = 0;
    // With nothing to animate the run is over at once; whoever waits for the
    // end hears it on the first update instead of never.
    endPending = actions.empty() && !file.isLooping();
    for (size_t i = 0; i < actions.size(); ++i)
        if (!actions[i]->isRunning()) actions[i]->start(this, int(i));
}

void Animation2D::stop() {
    for (auto& action : actions) action->stop();
    actions.clear();
    playing = false;
    endPending = false;
    for (const auto& element : file.getElements()) element->reset();
}

void Animation2D::advance(int dt) {
    if (!playing || paused) return;
    for (auto& action : actions) action->update(dt);
    if (!endPending) return;
    endPending = false;
    if (listener) listener->animationFinished(animationId);
}

void Animation2D::update(int dt, ScreenBase& screen) {
    (void)screen;
    advance(dt);
}

void Animation2D::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    // The widget manager has already moved the origin to the widget's corner.
    drawElements(g, 0.0f, 0.0f);
}

void Animation2D::drawElements(Graphics& g, float x, float y) const {
    if (!visible) return;
    for (const auto& element : file.getElements()) element->draw(g, x, y);
}

void Animation2D::actionFinished(int id) {
    (void)id;
    if (!playing) return;
    // Every sprite holds to the animation's length, so the run is over when the
    // last of them is; a sprite whose keyframes pass the length ends later.
    if (++actionsDone >= actions.size()) endPending = true;
}
