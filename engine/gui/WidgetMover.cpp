/*
 * Moves a target widget along a polyline so that it covers equal distance in equal time over
 * lengthMs. The constructor stores the cumulative distance to each point, positionAt turns elapsed
 * time into a distance and interpolates inside the segment holding it, and place writes that point
 * into the target's rect. Each update advances the clock, stops at lengthMs and then notifies the
 * listener once.
 */
#include "engine/gui/WidgetMover.h"

#include <cmath>

#include "engine/anim/Action.h"

WidgetMover::WidgetMover(Widget* w, const std::vector<Point>& points, int length, ActionListener* l, int moverId)
    : target(w), path(points), lengthMs(length < 0 ? 0 : length), listener(l), id(moverId) {
    distanceTo.reserve(path.size());
    float total = 0.0f;
    for (size_t i = 0; i < path.size(); ++i) {
        if (i > 0) total += std::hypot(float(path[i].x - path[i - 1].x), float(path[i].y - path[i - 1].y));
        distanceTo.push_back(total);
    }
    place();
}

Point WidgetMover::positionAt(int at) const {
    if (path.empty()) return Point();
    const float total = distanceTo.back();
    // With no time span or a path of zero length there is nothing to interpolate: the last point
    // once the time is up, the first before.
    if (lengthMs <= 0 || at >= lengthMs || total <= 0.0f) return at >= lengthMs ? path.back() : path.front();
    if (at <= 0) return path.front();
    const float travelled = total * float(at) / float(lengthMs);
    size_t i = 1;
    while (i + 1 < path.size() && distanceTo[i] < travelled) ++i;
    const float segment = distanceTo[i] - distanceTo[i - 1];
    const float t = segment > 0.0f ? (travelled - distanceTo[i - 1]) / segment : 1.0f;
    const Point& a = path[i - 1];
    const Point& b = path[i];
    return Point(int(std::lround(float(a.x) + float(b.x - a.x) * t)),
                 int(std::lround(float(a.y) + float(b.y - a.y) * t)));
}

void WidgetMover::place() {
    if (!target || path.empty()) return;
    const Point p = positionAt(elapsed);
    Rect r = target->getRect();
    if (r.x == p.x && r.y == p.y) return;
    r.x = p.x;
    r.y = p.y;
    target->setRect(r);
}

void WidgetMover::restart() {
    elapsed = 0;
    finished = false;
    place();
}

void WidgetMover::update(int dt, ScreenBase& screen) {
    (void)screen;
    if (finished || dt < 0) return;
    // Comparing dt with the time left avoids overflowing elapsed + dt.
    elapsed = dt > lengthMs - elapsed ? lengthMs : elapsed + dt;
    place();
    if (elapsed < lengthMs) return;
    finished = true;
    // Last: the listener may delete this mover.
    if (listener) listener->actionFinished(id);
}

bool WidgetMover::contains(int px, int py) const {
    (void)px;
    (void)py;
    return false;
}
