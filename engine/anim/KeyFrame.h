#pragma once

#include <memory>
#include <string>

#include "engine/core/ReferenceCountable.h"

class MathFunction;

// The ten values a sprite animates, in the order the element stores them.
enum class SpriteValue { X, Y, Z, Angle, ScaleX, ScaleY, Red, Green, Blue, Alpha, Count };
constexpr int kSpriteValueCount = int(SpriteValue::Count);

// What a keyframe carries. Only the image kind drives a sprite; the others are
// accepted from files and carry nothing.
class KeyFrameProperties : public ReferenceCountable {
public:
    enum Type { Image = 0, Anim = 1, SoundEffect = 2, Music = 3 };

    ~KeyFrameProperties() override = default;
    virtual int getType() const = 0;
    virtual KeyFrameProperties* clone() const = 0;
};

class KeyFramePropertiesImage final : public KeyFrameProperties {
public:
    int getType() const override { return Image; }
    KeyFramePropertiesImage* clone() const override { return new KeyFramePropertiesImage(*this); }

    // The value in the element's units (colours as whole numbers).
    float value(SpriteValue which) const;

    std::string file = "still not loaded";
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float scaleX = 0.0f, scaleY = 0.0f;
    float angle = 0.0f;
    int red = 0, green = 0, blue = 0, alpha = 0;
};

class KeyFramePropertiesAnim final : public KeyFrameProperties {
public:
    int getType() const override { return Anim; }
    KeyFramePropertiesAnim* clone() const override { return new KeyFramePropertiesAnim(*this); }
};

class KeyFramePropertiesSoundEffect final : public KeyFrameProperties {
public:
    int getType() const override { return SoundEffect; }
    KeyFramePropertiesSoundEffect* clone() const override { return new KeyFramePropertiesSoundEffect(*this); }
};

class KeyFramePropertiesMusic final : public KeyFrameProperties {
public:
    int getType() const override { return Music; }
    KeyFramePropertiesMusic* clone() const override { return new KeyFramePropertiesMusic(*this); }

    float first = 0.0f;
    float second = 0.0f;
};

// One keyframe of a sprite: its time, its payload and the interpolation
// function named for it. Owns both; copies clone them.
class KeyFrame final : public ReferenceCountable {
public:
    // Takes ownership of both; either may be null.
    KeyFrame(int time, KeyFrameProperties* properties, MathFunction* function);
    KeyFrame(const KeyFrame& other);
    KeyFrame& operator=(const KeyFrame&) = delete;
    ~KeyFrame() override;

    int getTime() const { return time; }
    const KeyFrameProperties* getProperties() const { return properties.get(); }
    // Null unless the payload is the image kind.
    const KeyFramePropertiesImage* getImage() const;
    MathFunction* getFunction() const { return function.get(); }

private:
    std::unique_ptr<MathFunction> function;
    int time;
    std::unique_ptr<KeyFrameProperties> properties;
};
