#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/ReferenceCountable.h"

class Graphics;
class Texture;

// A frame strip: frames of one texture laid out in a grid, running down each
// column before moving to the next, shown one after another at a fixed pace.
class Animation final : public ReferenceCountable {
public:
    class SystemAnimationListener {
    public:
        virtual ~SystemAnimationListener() = default;
        // The last frame has had its time.
        virtual void systemAnimationFinished(Animation* animation) = 0;
    };

    // `columns` x `rows` frames of frameWidth x frameHeight; at most frameCount are
    // used. The texture is not owned.
    Animation(Texture* texture, int frameWidth, int frameHeight, int columns, int rows, int frameCount,
              int frameTime = 100);

    void setListener(SystemAnimationListener* l) { listener = l; }
    // A looping strip starts again at frame 0 and never finishes.
    void setLooping(bool on) { looping = on; }
    void restart();

    // Adds a frame step; moves on at most one frame per call.
    void update(int dt);
    void draw(Graphics& g, int x, int y, bool mirrored = false, const Color& color = Color::white) const;

    int getFrame() const { return frame; }
    int getFrameCount() const { return frameCount; }
    bool isFinished() const { return finished; }
    // The texture rectangle of frame k (empty outside the strip).
    RectF frameRect(int k) const;

private:
    Texture* texture;
    int frameWidth;
    int frameHeight;
    int rows;
    int frameCount;
    int frameTime;
    int time = 0;
    int frame = 0;
    bool looping = false;
    bool finished = false;
    SystemAnimationListener* listener = nullptr;
};
