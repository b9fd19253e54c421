#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationListener.h"
#include "engine/anim/MathFunctionRegistry.h"

class Animation2D;
class MathFunction;
class MathFunctionProperty;
class WidgetManager;

// Loads keyframe animations under integer ids, plays them and passes their ends
// on to its listener. Owns the animations and the interpolation functions.
// Every id-based operation does nothing for an id that is not loaded.
class AnimationPlayer final : public AnimationPlayerListener {
public:
    // Id of the linear function every player has.
    enum { LinearFunction = 0 };

    explicit AnimationPlayer(AnimationPlayerListener* listener = nullptr);
    ~AnimationPlayer() override;
    AnimationPlayer(const AnimationPlayer&) = delete;
    AnimationPlayer& operator=(const AnimationPlayer&) = delete;

    void setListener(AnimationPlayerListener* l) { listener = l; }
    AnimationPlayerListener* getListener() const { return listener; }

    // Does nothing for an id already loaded. A file that cannot be read leaves
    // the id unloaded.
    void loadAnimation(int id, const std::string& path);
    void play(int id, int depthOffset);
    // Plays, then shows the animation in `manager` at (x, y).
    void playAt(int id, int depthOffset, int x, int y, WidgetManager* manager);
    void stop(int id);
    void pause(int id);
    void resume(int id);
    // Only while the animation plays.
    void moveTo(int id, int x, int y);
    // Takes the animation out of `manager` and deletes it; safe from inside
    // animationFinished.
    void remove(int id, WidgetManager* manager);
    bool isPlaying(int id) const;
    bool isLoaded(int id) const { return animations.count(id) != 0; }
    Animation2D* getAnimation(int id) const;

    // Takes ownership.
    void registerFunction(MathFunction* function, int id) { functions.registerFunction(function, id); }
    MathFunction* findFunction(int id) const { return functions.findFunction(id); }
    float linear(float x, MathFunctionProperty* property);

    // Folder of the last file loaded.
    const std::string& getFolder() const { return folder; }

    void animationFinished(int animationId) override;

private:
    std::map<int, std::unique_ptr<Animation2D>> animations;
    MathFunctionRegistry functions;
    std::string folder;
    AnimationPlayerListener* listener;
};
