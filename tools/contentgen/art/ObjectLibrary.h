#pragma once

#include <cairo.h>

#include <vector>

// The hand-drawn objects players look for in hidden-object rooms. Each draws
// itself in ink and colour inside the unit box (0,0)-(100,100) of the current
// Cairo transform, on a transparent background, so callers place it at any size,
// angle and tint by transforming the context first.
struct DrawnObject {
    const char* id;    // file-name friendly, e.g. "pocket_watch"
    const char* name;  // as the goal list shows it, e.g. "Pocket watch"
    void (*draw)(cairo_t* cr);
};

// Every object, in a fixed order (the generator's output depends on it).
const std::vector<DrawnObject>& drawnObjects();
