#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/gui/Widget.h"

class ActionListener;

// Moves another widget along a path of points at an even speed. The mover is an
// invisible widget of the same screen, so it runs in the widget update pass;
// it never takes the pointer.
class WidgetMover final : public Widget {
public:
    // `target` is not owned and must outlive the mover or be cleared with
    // setTarget(nullptr). The listener hears `id` once the end is reached.
    WidgetMover(Widget* target, const std::vector<Point>& path, int lengthMs, ActionListener* listener = nullptr,
                int id = 0);

    void update(int dt, ScreenBase& screen) override;
    bool contains(int px, int py) const override;

    // Back to the first point, moving again.
    void restart();
    void setTarget(Widget* w) { target = w; }
    bool isFinished() const { return finished; }
    // Where the target is placed after `elapsed` ms.
    Point positionAt(int elapsed) const;

private:
    void place();

    Widget* target;
    std::vector<Point> path;
    std::vector<float> distanceTo;  // along the path, to each point
    int lengthMs;
    int elapsed = 0;
    bool finished = false;
    ActionListener* listener;
    int id;
};
