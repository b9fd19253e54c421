#pragma once

#include "engine/core/Rect.h"

class Graphics;

// The caret of a text field: placed by the field after every key, drawn by it.
class TextInputCursor {
public:
    virtual ~TextInputCursor() = default;
    // Moves the caret and shows it afresh.
    virtual void setRect(const Rect& r) {
        rect = r;
        reset();
    }
    virtual void reset() = 0;
    virtual void draw(Graphics& g) = 0;
    virtual void update(int dt) = 0;

    const Rect& getRect() const { return rect; }

protected:
    Rect rect;
};
