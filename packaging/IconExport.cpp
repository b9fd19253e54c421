// Writes the game's icon for desktop menus in every size an icon theme asks for,
// drawn by the content generator's own icon art.
#include <cstdio>

#include "tools/contentgen/content/ContentParts.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconexport OUT-FOLDER ICON-NAME\n");
        return 2;
    }
    if (!writeDesktopIcons(argv[1], argv[2])) {
        std::fprintf(stderr, "iconexport: could not write the icons under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
