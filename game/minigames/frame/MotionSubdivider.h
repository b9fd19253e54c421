#pragma once

#include <cmath>

#include "engine/app/MouseEvent.h"

// Splits a long mouse motion into steps of about 20 pixels, so a fast sweep
// across the board still passes over every small target on its way: `steps`
// events of (dx / steps, dy / steps) from the motion's start, then one with the
// remainder that ends exactly on the real position. Short motions pass as they are.
class MotionSubdivider final {
public:
    static constexpr int kStepLength = 20;

    static int stepCount(int dx, int dy) {
        const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
        return int(length) / kStepLength;
    }

    // Calls deliver(MouseEvent&) once per resulting event; allocates nothing.
    template <typename Deliver>
    static void subdivide(const MouseEvent& motion, Deliver&& deliver) {
        const int steps = stepCount(motion.dx, motion.dy);
        if (steps == 0) {
            MouseEvent same = motion;
            deliver(same);
            return;
        }
        const int sx = motion.dx / steps;
        const int sy = motion.dy / steps;
        MouseEvent part;
        part.type = MouseEvent::Moved;
        part.button = 0;
        part.buttons = motion.buttons;
        part.x = motion.x - motion.dx;
        part.y = motion.y - motion.dy;
        part.dx = sx;
        part.dy = sy;
        for (int i = 0; i < steps; ++i) {
            part.x += sx;
            part.y += sy;
            MouseEvent step = part;
            deliver(step);
        }
        MouseEvent last = part;
        last.dx = motion.dx % steps;
        last.dy = motion.dy % steps;
        last.x = motion.x;
        last.y = motion.y;
        deliver(last);
    }
};
