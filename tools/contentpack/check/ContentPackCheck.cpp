// contentpack_check PATH TEXT [PATH TEXT]...
// Reads each PATH through the game's content streams and compares it with TEXT.

#include <SDL/SDL.h>

#include <cstdio>
#include <string>

#include "engine/render/RWFromZip.h"

// Arguments must come in PATH TEXT pairs after the program name, so argc must be odd and at least
// 3. Exit code 2 means usage, 1 means at least one path was missing or differed.
int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::printf("usage: contentpack_check PATH TEXT [PATH TEXT]...\n");
        return 2;
    }
    int failures = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        SDL_RWops* stream = RWFromZip(argv[i], "rb");
        if (!stream) {
            std::printf("missing: %s\n", argv[i]);
            ++failures;
            continue;
        }
        std::string text;
        char piece[256];
        int got = 0;
        while ((got = SDL_RWread(stream, piece, 1, sizeof piece)) > 0) text.append(piece, size_t(got));
        SDL_RWclose(stream);
        if (text != argv[i + 1]) {
            std::printf("differs: %s: '%s'\n", argv[i], text.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
