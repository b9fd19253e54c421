#include "engine/render/ContentBytes.h"

#include <SDL/SDL.h>

#include "engine/render/RWFromZip.h"

namespace {

constexpr size_t kPiece = 64 * 1024;

}  // namespace

bool readContentBytes(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes) {
    bytes.clear();
    SDL_RWops* source = RWFromZip(path.c_str(), "rb");
    if (!source) return false;
    // The size the stream reports spares growing the buffer piece by piece. It
    // is only a first guess (archive members report no trustworthy size up
    // front): reading goes on until the stream ends.
    size_t guess = kPiece;
    const int reported = SDL_RWseek(source, 0, RW_SEEK_END);
    if (reported >= 0) {
        if (SDL_RWseek(source, 0, RW_SEEK_SET) != 0) {
            SDL_RWclose(source);
            return false;
        }
        if (size_t(reported) < maxBytes) guess = size_t(reported) + 1;
    }
    bytes.resize(guess);
    size_t used = 0;
    bool complete = false;
    for (;;) {
        if (used == bytes.size()) bytes.resize(used + kPiece);
        const int got = SDL_RWread(source, bytes.data() + used, 1, int(bytes.size() - used));
        if (got < 0) break;
        if (got == 0) {
            complete = true;
            break;
        }
        used += size_t(got);
        if (used > maxBytes) break;
    }
    SDL_RWclose(source);
    bytes.resize(complete ? used : 0);
    return complete;
}
