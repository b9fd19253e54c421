/*
 * Keeps a sprite's animated properties in the float array values and its keyframes in a map keyed
 * by time, one keyframe per time. reset copies the first picture keyframe from time 0 on into
 * values. buildAction turns the keyframes into one ActionSequence per property, made of Setter and
 * RelIncrementator steps that write into values, and runs these sequences side by side under a
 * ParalelAction. draw renders the texture with those values, so an action built here must not
 * outlive the element.
 */
#include "engine/anim/AnimationElement2D.h"

#include <algorithm>
#include <climits>

#include "engine/anim/Action.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {

// Differences of file times can pass the int range; durations saturate.
int clampedSpan(long long from, long long to) {
    return int(std::clamp<long long>(to - from, INT_MIN, INT_MAX));
}

// Values from files may lie outside a byte (or be NaN); a plain cast would be undefined.
uint8_t toByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return uint8_t(v);
}

}  // namespace

AnimationElement2D::AnimationElement2D(int type) : type(type) {
    // Until a keyframe says otherwise: at the origin, natural size, untinted.
    std::fill(values, values + kSpriteValueCount, 0.0f);
    // Scale is in percent (draw multiplies it by 0.01); colour channels run from 0 to 255.
    for (SpriteValue v : {SpriteValue::ScaleX, SpriteValue::ScaleY, SpriteValue::Red, SpriteValue::Green,
                          SpriteValue::Blue, SpriteValue::Alpha})
        values[int(v)] = v == SpriteValue::ScaleX || v == SpriteValue::ScaleY ? 100.0f : 255.0f;
}

AnimationElement2D::~AnimationElement2D() = default;

bool AnimationElement2D::addKeyFrame(std::unique_ptr<KeyFrame> keyFrame) {
    if (!keyFrame) return false;
    const int time = keyFrame->getTime();
    // A second keyframe at an existing time is refused and destroyed along with its unique_ptr.
    if (keyFrames.count(time)) return false;
    keyFrames.emplace(time, std::move(keyFrame));
    lastTime = keyFrames.rbegin()->first;
    return true;
}

const KeyFrame* AnimationElement2D::firstKeyFrameFrom(int minTime) const {
    auto it = keyFrames.lower_bound(minTime);
    return it == keyFrames.end() ? nullptr : it->second.get();
}

int AnimationElement2D::depthOrder() const {
    const float z = values[int(SpriteValue::Z)];
    // NaN is the only value unequal to itself; it orders as 0.
    if (!(z == z)) return 0;
    return int(std::clamp(z, float(INT_MIN / 2), float(INT_MAX / 2)));
}

void AnimationElement2D::apply(const KeyFramePropertiesImage& keyFrame) {
    for (int i = 0; i < kSpriteValueCount; ++i) values[i] = keyFrame.value(SpriteValue(i));
}

void AnimationElement2D::reset() {
    // Keyframes before time 0 are passed over here; a first keyframe without a picture leaves
    // values unchanged.
    const KeyFrame* first = firstKeyFrameFrom(0);
    if (!first) return;
    if (const KeyFramePropertiesImage* image = first->getImage()) {
        apply(*image);
        current.reset(image->clone());
    }
}

Action* AnimationElement2D::buildAction(int length, int depthOffset) {
    auto it = keyFrames.lower_bound(-1);
    if (it == keyFrames.end()) return nullptr;

    std::unique_ptr<ActionSequence> sequences[kSpriteValueCount];
    for (auto& s : sequences) s = std::make_unique<ActionSequence>();
    const auto target = [this](int i) { return &values[i]; };
    const int z = int(SpriteValue::Z);

    // Deltas are measured from the last picture keyframe; before the first one
    // from where the element stands now.
    float from[kSpriteValueCount];
    std::copy(values, values + kSpriteValueCount, from);
    // The first keyframe's picture is set at once; depth gets depthOffset added, while from keeps
    // the unshifted value.
    if (const KeyFramePropertiesImage* image = it->second->getImage()) {
        for (int i = 0; i < kSpriteValueCount; ++i) {
            const float v = i == z ? image->z + float(depthOffset) : image->value(SpriteValue(i));
            sequences[i]->then(new Setter<float>(target(i), v));
            from[i] = image->value(SpriteValue(i));
        }
    }

    for (; it != keyFrames.end(); ++it) {
        const int time = it->first;
        auto next = std::next(it);
        if (next == keyFrames.end()) {
            const int hold = clampedSpan(time, length);
            // The last keyframe holds its values until length with a zero-delta change; e.g. a
            // last keyframe at 800 with length 1000 waits 200 ms, and a negative hold ends on its
            // first update.
            if (hold == 0) break;
            for (int i = 0; i < kSpriteValueCount; ++i)
                if (i != z) sequences[i]->then(new RelIncrementator<float>(Duration(hold), target(i), 0.0f));
            break;
        }
        const KeyFramePropertiesImage* to = next->second->getImage();
        // A keyframe pair whose later keyframe has no picture adds no step and leaves from
        // unchanged.
        if (!to) continue;
        const Duration span(clampedSpan(time, next->first));
        // Depth stays where the first keyframe put it.
        for (int i = 0; i < kSpriteValueCount; ++i) {
            if (i == z) continue;
            const float v = to->value(SpriteValue(i));
            // Example: x of 10 at time 0 and 30 at time 500 give a Setter to 10, then a 500 ms
            // change by +20.
            sequences[i]->then(new RelIncrementator<float>(span, target(i), v - from[i]));
            from[i] = v;
        }
    }

    bool any = false;
    for (const auto& s : sequences) any = any || s->size() > 0;
    // With no steps at all, the empty sequences are freed and null is returned; otherwise the
    // caller owns the result.
    if (!any) return nullptr;
    ParalelAction* all = new ParalelAction();
    for (auto& s : sequences) all->add(s.release());
    return all;
}

void AnimationElement2D::draw(Graphics& g, float originX, float originY) const {
    if (type != ImageSprite || !texture || texture->getWidth() <= 0 || texture->getHeight() <= 0) return;
    const float hw = float(texture->getWidth()) * 0.5f;
    const float hh = float(texture->getHeight()) * 0.5f;
    const float* v = values;
    g.pushTransform();
    // Translating by half the size before and after rotate and scale makes both turn and scale
    // about the texture's centre.
    g.translate(originX + v[int(SpriteValue::X)] + hw, originY + v[int(SpriteValue::Y)] + hh);
    g.rotate(v[int(SpriteValue::Angle)], 0.0f, 0.0f, 1.0f);
    g.scale(v[int(SpriteValue::ScaleX)] * 0.01f, v[int(SpriteValue::ScaleY)] * 0.01f);
    g.translate(-hw, -hh);
    const Color tint(toByte(v[int(SpriteValue::Red)]), toByte(v[int(SpriteValue::Green)]),
                     toByte(v[int(SpriteValue::Blue)]), toByte(v[int(SpriteValue::Alpha)]));
    g.drawImage(0, 0, texture, tint);
    g.popTransform();
}
