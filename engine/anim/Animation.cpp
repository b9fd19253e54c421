/*
 * Plays a grid of frames from one texture. The constructor clamps the grid and the frame count,
 * update accumulates time and steps at most one frame per call, then loops or finishes and calls
 * the listener, and draw blits the current frame's rectangle from frameRect.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <climits>

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

Animation::Animation(Texture* texture, int frameWidth, int frameHeight, int columns, int rows, int frameCount,
                     int frameTime)
    : texture(texture),
      frameWidth(std::max(0, frameWidth)),
      frameHeight(std::max(0, frameHeight)),
      rows(std::max(0, rows)),
      frameTime(frameTime) {
    // A frame past the grid would show some other part of the texture.
    const long long cells = (long long)std::max(0, columns) * this->rows;
    // Example: 4 columns by 3 rows with frameCount 20 keeps 12 frames.
    this->frameCount = int(std::clamp<long long>(std::min<long long>(frameCount, cells), 0, INT_MAX));
}

void Animation::restart() {
    time = 0;
    frame = 0;
    finished = false;
}

void Animation::update(int dt) {
    if (finished) return;
    time = int(std::min<long long>((long long)time + std::max(0, dt), INT_MAX));
    if (time < frameTime) return;
    // Leftover time carries into the next frame; a frameTime of 0 or less advances every update.
    time -= std::max(0, frameTime);
    if (frame + 1 < frameCount) {
        ++frame;
        return;
    }
    if (looping && frameCount > 0) {
        frame = 0;
        return;
    }
    finished = true;
    // Last: the listener may delete this strip.
    if (listener) listener->systemAnimationFinished(this);
}

RectF Animation::frameRect(int k) const {
    if (k < 0 || k >= frameCount || rows <= 0) return RectF();
    // Column-major: with 3 rows, frame 7 sits in column 2, row 1.
    const float left = float((long long)(k / rows) * frameWidth);
    const float top = float((long long)(k % rows) * frameHeight);
    return RectF(left, top, left + float(frameWidth), top + float(frameHeight));
}

void Animation::draw(Graphics& g, int x, int y, bool mirrored, const Color& color) const {
    if (!texture || frameCount <= 0) return;
    RectF src = frameRect(frame);
    if (mirrored) std::swap(src.left, src.right);
    g.drawImageScaled(x, y, frameWidth, frameHeight, texture, src, color);
}
