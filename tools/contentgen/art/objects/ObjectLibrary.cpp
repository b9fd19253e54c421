#include "tools/contentgen/art/ObjectLibrary.h"

const std::vector<DrawnObject>& drawnObjects() {
    static const std::vector<DrawnObject> objects;
    return objects;
}
