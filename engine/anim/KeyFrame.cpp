/*
 * Reads a picture keyframe's values by SpriteValue and makes keyframes deep copies: the copy
 * constructor clones the function and the payload through their virtual clone, so a copy and its
 * source never share either one or delete it twice.
 */
#include "engine/anim/KeyFrame.h"

#include "engine/anim/MathFunction.h"

// Colours are stored as ints and widened to float here; Count, or any value outside the enum,
// gives 0.
float KeyFramePropertiesImage::value(SpriteValue which) const {
    switch (which) {
        case SpriteValue::X: return x;
        case SpriteValue::Y: return y;
        case SpriteValue::Z: return z;
        case SpriteValue::Angle: return angle;
        case SpriteValue::ScaleX: return scaleX;
        case SpriteValue::ScaleY: return scaleY;
        case SpriteValue::Red: return float(red);
        case SpriteValue::Green: return float(green);
        case SpriteValue::Blue: return float(blue);
        case SpriteValue::Alpha: return float(alpha);
        case SpriteValue::Count: break;
    }
    return 0.0f;
}

KeyFrame::KeyFrame(int time, KeyFrameProperties* properties, MathFunction* function)
    : function(function), time(time), properties(properties) {}

KeyFrame::KeyFrame(const KeyFrame& other)
    : ReferenceCountable(other),
      function(other.function ? other.function->clone() : nullptr),
      time(other.time),
      properties(other.properties ? other.properties->clone() : nullptr) {}

KeyFrame::~KeyFrame() = default;

const KeyFramePropertiesImage* KeyFrame::getImage() const {
    // Only the image kind reports Image from getType, which is what makes the static_cast below
    // valid.
    if (!properties || properties->getType() != KeyFrameProperties::Image) return nullptr;
    return static_cast<const KeyFramePropertiesImage*>(properties.get());
}
