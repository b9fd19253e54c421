#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/KeyFrame.h"
#include "engine/core/ReferenceCountable.h"

class Action;
class Graphics;
class Texture;

// One sprite of a keyframe animation: its keyframes and the values its actions
// drive (position, depth, angle, scale in percent, colour 0..255).
class AnimationElement2D final : public ReferenceCountable {
public:
    // Only type 0 is a picture; other types animate their values but draw nothing.
    enum { ImageSprite = 0 };

    explicit AnimationElement2D(int type);
    ~AnimationElement2D() override;
    AnimationElement2D(const AnimationElement2D&) = delete;
    AnimationElement2D& operator=(const AnimationElement2D&) = delete;

    int getType() const { return type; }
    const std::string& getFile() const { return file; }
    void setFile(const std::string& name) { file = name; }
    // Not owned: the animation's resource group holds it.
    void setTexture(Texture* t) { texture = t; }
    Texture* getTexture() const { return texture; }

    // False when the time is already taken; the keyframe is then dropped.
    bool addKeyFrame(std::unique_ptr<KeyFrame> keyFrame);
    const std::map<int, std::unique_ptr<KeyFrame>>& getKeyFrames() const { return keyFrames; }
    int getLastTime() const { return lastTime; }
    // The earliest keyframe at minTime or later, or null.
    const KeyFrame* firstKeyFrameFrom(int minTime) const;

    float get(SpriteValue which) const { return values[int(which)]; }
    const KeyFrameProperties* getCurrent() const { return current.get(); }
    // Depth as a whole number, for ordering (saturated: depths come from files).
    int depthOrder() const;

    // Back to the earliest keyframe at time 0 or later, when it is a picture keyframe.
    void reset();
    // The actions that play the keyframes over `length` ms, or null when there is
    // nothing to play. The caller owns the result; it writes into this element.
    Action* buildAction(int length, int depthOffset);
    // Drawn with the widget's top-left corner at (originX, originY).
    void draw(Graphics& g, float originX, float originY) const;

private:
    void apply(const KeyFramePropertiesImage& keyFrame);

    float values[kSpriteValueCount];
    Texture* texture = nullptr;
    std::unique_ptr<KeyFrameProperties> current;
    std::string file;
    int type;
    std::map<int, std::unique_ptr<KeyFrame>> keyFrames;
    int lastTime = 0;
};
