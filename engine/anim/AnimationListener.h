#pragma once

// Told when a keyframe animation has played to its end (never for a looping one).
class AnimationListener {
public:
    virtual ~AnimationListener() = default;
    virtual void animationFinished(int animationId) = 0;
};

// What owners of an animation player implement to hear its animations end.
class AnimationPlayerListener : public AnimationListener {};
