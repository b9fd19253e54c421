/*
 * Builds every drawn object once, on first call, by running each family's add function into one
 * vector in a fixed order, then returns a reference to that shared list.
 */
#include "tools/contentgen/art/ObjectLibrary.h"

#include "tools/contentgen/art/objects/ObjectFamilies.h"

const std::vector<DrawnObject>& drawnObjects() {
    // The lambda runs once and its result lives until program exit, so returned references never
    // dangle.
    static const std::vector<DrawnObject> objects = [] {
        std::vector<DrawnObject> all;
        addDeskObjects(all);
        addHouseholdObjects(all);
        addTablewareObjects(all);
        addPersonalObjects(all);
        addNauticalObjects(all);
        addTaproomObjects(all);
        addIronmongeryObjects(all);
        addOfficeObjects(all);
        addBoathouseObjects(all);
        addCountingRoomObjects(all);
        addLowTideObjects(all);
        addNightWatchObjects(all);
        return all;
    }();
    return objects;
}
