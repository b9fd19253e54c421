#pragma once

#include <vector>

#include "tools/contentgen/art/ObjectLibrary.h"
#include "tools/contentgen/art/objects/InkDrawing.h"

// Each family appends its objects in a fixed order; the library lists the
// families in a fixed order too, so the generated set never shuffles.
void addDeskObjects(std::vector<DrawnObject>& out);
void addHouseholdObjects(std::vector<DrawnObject>& out);
void addTablewareObjects(std::vector<DrawnObject>& out);
void addPersonalObjects(std::vector<DrawnObject>& out);
void addNauticalObjects(std::vector<DrawnObject>& out);
void addTaproomObjects(std::vector<DrawnObject>& out);
void addIronmongeryObjects(std::vector<DrawnObject>& out);
void addOfficeObjects(std::vector<DrawnObject>& out);
void addBoathouseObjects(std::vector<DrawnObject>& out);
void addCountingRoomObjects(std::vector<DrawnObject>& out);
void addLowTideObjects(std::vector<DrawnObject>& out);
void addNightWatchObjects(std::vector<DrawnObject>& out);

// Wraps an object's drawing so it starts from a clean pen and leaves the
// caller's context as it found it: transform, source and pen come back with
// cairo_restore, and a path the caller was building is put back too (Cairo
// does not save paths). A null context draws nothing.
template <void (*Draw)(cairo_t*)>
void guardedDraw(cairo_t* cr) {
    if (cr == nullptr) return;
    cairo_path_t* callerPath = cairo_copy_path(cr);
    cairo_save(cr);
    ink::resetPen(cr);
    Draw(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    if (callerPath->status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr, callerPath);
    cairo_path_destroy(callerPath);
}
