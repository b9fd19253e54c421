#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Action.h"
#include "engine/anim/AnimationFile.h"
#include "engine/anim/ResourceGroup.h"
#include "engine/gui/Widget.h"

class AnimationListener;
class MathFunctionRegistry;

// A keyframe animation shown as a widget: its sprites, and while it plays one
// action per sprite, advanced by the frame steps the widget receives.
// Loaded -> playing (-> paused) -> loaded again after stop.
class Animation2D final : public Widget, public ActionListener {
public:
    // `listener` (not owned) hears the end of each run.
    Animation2D(int animationId, AnimationListener* listener);
    ~Animation2D() override;

    // Reads the file and the sprites' pictures (into this animation's resource
    // group). False, with nothing loaded, when the file cannot be read.
    bool load(const std::string& path, const MathFunctionRegistry& functions);

    // Does nothing while playing. z of every sprite is moved by depthOffset.
    void play(int depthOffset);
    // Drops the actions and puts every sprite back to its first keyframe.
    void stop();
    void setPaused(bool on) { paused = on; }
    bool isPaused() const { return paused; }
    bool isPlaying() const { return playing; }

    // One frame step. The end is reported last, so the listener may delete this.
    void advance(int dt);
    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    // The sprites with the animation's top-left corner at (x, y), for owners
    // that draw it themselves.
    void drawElements(Graphics& g, float x, float y) const;

    void actionFinished(int id) override;

    int getAnimationId() const { return animationId; }
    int getDepthOffset() const { return depthOffset; }
    const std::string& getPath() const { return path; }
    const std::string& getName() const { return file.getName(); }
    int getLength() const { return file.getLength(); }
    bool isLooping() const { return file.isLooping(); }
    const std::vector<std::unique_ptr<AnimationElement2D>>& getElements() const { return file.getElements(); }
    ResourceManager& getResources() const { return resources.get(); }

private:
    ResourceGroup resources;
    AnimationFile file;
    std::vector<std::unique_ptr<Action>> actions;
    std::string path = "not loaded";
    AnimationListener* listener;
    int animationId;
    int depthOffset = 0;
    size_t actionsDone = 0;
    bool playing = false;
    bool paused = false;
    bool endPending = false;
};
