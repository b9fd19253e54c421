/*
 * Value noise built from integer hashing alone: hash maps a lattice point and the seed to [0, 1],
 * at blends the four corner hashes of the cell around a point, and fbm sums octaves of at.
 */
#include "tools/contentgen/art/Noise.h"

#include <cmath>

namespace {

uint32_t mix32(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

double ValueNoise::hash(int32_t x, int32_t y) const {
    const uint32_t h = mix32(uint32_t(x) * 0x9E3779B1U ^ mix32(uint32_t(y) * 0x85EBCA77U ^ seed));
    // Keeps the top 24 bits, so the result runs from 0.0 when h is below 256 up to exactly 1.0
    // when those bits are all set.
    return (h >> 8) * (1.0 / 16777215.0);
}

double ValueNoise::at(double x, double y) const {
    const double fx = std::floor(x), fy = std::floor(y);
    const int32_t ix = int32_t(fx), iy = int32_t(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double a = hash(ix, iy), b = hash(ix + 1, iy);
    const double c = hash(ix, iy + 1), d = hash(ix + 1, iy + 1);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double ValueNoise::fbm(double x, double y, int octaves, double lacunarity, double gain) const {
    double sum = 0.0, norm = 0.0, amp = 1.0, freq = 1.0;
    for (int i = 0; i < octaves; ++i) {
        // Offset each octave so lattice points do not line up.
        sum += amp * at(x * freq + i * 17.31, y * freq - i * 11.17);
        norm += amp;
        amp *= gain;
        freq *= lacunarity;
    }
    // Zero or negative octaves return 0.
    return norm > 0.0 ? sum / norm : 0.0;
}
