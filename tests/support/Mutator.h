#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Deterministic byte mutations for the fuzz tests: the same seed always gives
// the same sequence of damaged inputs, so a failure can be replayed.
class Mutator final {
public:
    explicit Mutator(uint32_t seed);

    uint32_t next();
    // Uniform-enough value in [0, n); 0 when n is 0.
    uint32_t below(uint32_t n);

    void flipBits(std::vector<uint8_t>& data, int count);
    void overwriteBytes(std::vector<uint8_t>& data, int count);
    // Cuts the tail off at a random point (possibly to nothing).
    void truncate(std::vector<uint8_t>& data);
    // Copies a random range and inserts it at another random place.
    void duplicateRange(std::vector<uint8_t>& data);
    void eraseRange(std::vector<uint8_t>& data);
    // Writes an extreme 16- or 32-bit little-endian value (0xFFFF, 0x7FFFFFFF,
    // 0x80000000, 0xFFFFFFFF, ...) at a random offset: sizes, counts, offsets.
    void plantHugeValue(std::vector<uint8_t>& data);
    // Same, at a given offset when it fits.
    void plantHugeValueAt(std::vector<uint8_t>& data, size_t offset);

    // One to four of the mutations above, chosen at random, on a copy of the input.
    std::vector<uint8_t> mutate(const std::vector<uint8_t>& input);

    // How many rounds a fuzz test runs: the given count, or CV_FUZZ_ITERATIONS
    // when set, for longer runs by hand.
    static int iterations(int usual);
    // Whether CV_FUZZ_ITERATIONS asks for a run by hand; such a run is not cut
    // short by the time limits that keep the usual suite quick.
    static bool iterationsAsked();
    // The seed a fuzz test starts from: its own fixed one, or CV_FUZZ_SEED when
    // set, to explore other inputs or replay a reported failure.
    static uint32_t seed(uint32_t usual);

private:
    uint64_t state;
};
