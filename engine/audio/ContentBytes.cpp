/*
 * Reads a whole content file, possibly from an archive, into memory in 64 KiB pieces, and refuses
 * anything longer than the given limit.
 */
#include "engine/audio/ContentBytes.h"

#include <SDL/SDL.h>

#include "engine/render/RWFromZip.h"

bool readContentBytes(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes) {
    bytes.clear();
    SDL_RWops* source = RWFromZip(path.c_str(), "rb");
    if (!source) return false;
    // Archive members report no trustworthy size up front, so read in pieces.
    const size_t piece = 64 * 1024;
    bool complete = false;
    for (;;) {
        const size_t used = bytes.size();
        bytes.resize(used + piece);
        const int got = SDL_RWread(source, bytes.data() + used, 1, int(piece));
        if (got < 0) break;
        bytes.resize(used + size_t(got));
        // Checked before the end test: a file of exactly maxBytes still completes, one byte more
        // fails.
        if (bytes.size() > maxBytes) break;
        if (got == 0) {
            complete = true;
            break;
        }
    }
    SDL_RWclose(source);
    // A failed or oversized read hands back no partial bytes.
    if (!complete) bytes.clear();
    bytes.shrink_to_fit();
    return complete;
}
