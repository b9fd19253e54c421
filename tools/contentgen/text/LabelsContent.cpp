#include "tools/contentgen/text/LabelsContent.h"

bool writeLabelsContent(const std::string& contentRoot) {
    (void)contentRoot;
    return true;
}
