#pragma once

#include <cstdint>

// Deterministic 2-D value noise: the same seed and coordinates give the same
// value on every machine (integer hashing, no library random generator).
class ValueNoise final {
public:
    explicit ValueNoise(uint32_t seed) : seed(seed) {}

    // Smoothly interpolated noise in [0, 1], one lattice cell per unit.
    double at(double x, double y) const;
    // Sum of octaves, normalised to [0, 1].
    double fbm(double x, double y, int octaves, double lacunarity = 2.0, double gain = 0.5) const;
    // Uncorrelated value in [0, 1] for one lattice point (grain, speckles).
    double hash(int32_t x, int32_t y) const;

private:
    uint32_t seed;
};
