#include "tools/contentgen/art/objects/ObjectFamilies.h"

void addPersonalObjects(std::vector<DrawnObject>&) {}
