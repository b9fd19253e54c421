#include "tools/contentgen/audio/SoundContent.h"

bool writeSoundContent(const std::string& contentRoot) {
    (void)contentRoot;
    return true;
}
