#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Rect.h"

// Where the fixed-size picture lands in a window of any size: scaled to fit with
// its shape kept, centred, the rest left to bars. Converts pointer positions both
// ways. Window coordinates have their origin at the top-left, as SDL reports them.
class LetterboxMapping final {
public:
    LetterboxMapping() = default;
    LetterboxMapping(int logicalWidth, int logicalHeight, int windowWidth, int windowHeight);

    // The window size a game opens at on a desktop of the given size: the picture's
    // own size when it fits with `frame` pixels to spare for the window's borders
    // and title, else the largest size of the same shape that does.
    static Point openingWindowSize(int logicalWidth, int logicalHeight, int desktopWidth, int desktopHeight,
                                   const Point& frame);

    int logicalWidth() const { return logicalW; }
    int logicalHeight() const { return logicalH; }
    int windowWidth() const { return windowW; }
    int windowHeight() const { return windowH; }
    // Window pixels per logical pixel.
    double scale() const { return factor; }
    bool isIdentity() const;
    // The picture's place in the window.
    const Rect& picture() const { return pictureRect; }

    // The logical pixel under a window pixel; the bars map to the picture's nearest edge.
    Point toLogical(const Point& window) const;
    // Like toLogical, without rounding to whole pixels (for drawing the pointer).
    PointF toLogicalF(const Point& window) const;
    // The window pixel at the centre of a logical pixel, so that mapping it back
    // gives the same logical pixel whenever the picture is not shrunk.
    Point toWindow(const Point& logical) const;
    // Logical motion for a window motion of `delta` that ended at `window`: the step
    // between the two mapped positions, so the steps always add up to the position.
    Point toLogicalMotion(const Point& window, const Point& delta) const;
    // A logical rectangle in window pixels, edges rounded to the nearest pixel.
    Rect toWindow(const Rect& logical) const;

private:
    int logicalW = 1;
    int logicalH = 1;
    int windowW = 1;
    int windowH = 1;
    double factor = 1.0;
    Rect pictureRect{0, 0, 1, 1};
};
