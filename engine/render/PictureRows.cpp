/*
 * Enforces the forward-only order for band readers: each band must start where the last one ended,
 * and a band reaching past the picture is clipped to its last row.
 */
#include "engine/render/PictureRows.h"

bool ForwardPictureRows::convert(int y, int count, uint32_t* out, size_t outPitch, uint8_t* alpha) {
    if (!ready || broken) return false;
    if (y != nextRow || count <= 0) {
        broken = true;
        return false;
    }
    if (count > height() - y) count = height() - y;
    if (count == 0) return false;
    bool anyClear = false;
    if (!decodeBand(count, out, outPitch, alpha, anyClear)) {
        broken = true;
        return false;
    }
    nextRow += count;
    return anyClear;
}
