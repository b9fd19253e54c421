#include "tools/contentgen/art/objects/ObjectFamilies.h"

void addNauticalObjects(std::vector<DrawnObject>&) {}
