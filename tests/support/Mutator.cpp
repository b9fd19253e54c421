/*
 * Makes seeded, repeatable random changes to byte buffers for fuzz tests. A xorshift64* state
 * feeds `below`, which every mutation uses to pick positions, lengths and values. `mutate` chains
 * one to four mutations on a copy of the input, and `iterations` and `seed` let environment
 * variables override a test's defaults.
 */
#include "tests/support/Mutator.h"

#include <cstdlib>

Mutator::Mutator(uint32_t seed) : state(0x9E3779B97F4A7C15ull ^ seed) {
    // A zero state would keep producing zero.
    if (state == 0) state = 1;
}

uint32_t Mutator::next() {
    // xorshift64*: small, fast and identical on every platform.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return uint32_t((state * 0x2545F4914F6CDD1Dull) >> 32);
}

// Gives 0 for n = 0 instead of dividing by zero; otherwise it gives a value in [0, n).
uint32_t Mutator::below(uint32_t n) { return n == 0 ? 0 : next() % n; }

void Mutator::flipBits(std::vector<uint8_t>& data, int count) {
    if (data.empty()) return;
    for (int i = 0; i < count; ++i) data[below(uint32_t(data.size()))] ^= uint8_t(1u << below(8));
}

void Mutator::overwriteBytes(std::vector<uint8_t>& data, int count) {
    if (data.empty()) return;
    for (int i = 0; i < count; ++i) data[below(uint32_t(data.size()))] = uint8_t(next());
}

// The new size runs from 0 up to the current size inclusive, and an empty buffer stays empty.
void Mutator::truncate(std::vector<uint8_t>& data) { data.resize(below(uint32_t(data.size()) + 1)); }

void Mutator::duplicateRange(std::vector<uint8_t>& data) {
    if (data.empty()) return;
    const size_t from = below(uint32_t(data.size()));
    // The length runs from 1 to the number of bytes left after `from`, so the range stays inside
    // the data; with size 5 and from 3, it is 1 or 2.
    const size_t length = 1 + below(uint32_t(data.size() - from));
    const size_t to = below(uint32_t(data.size()) + 1);
    // The piece is copied out first because vector::insert may not take iterators into the same
    // vector.
    const std::vector<uint8_t> piece(data.begin() + long(from), data.begin() + long(from + length));
    data.insert(data.begin() + long(to), piece.begin(), piece.end());
}

void Mutator::eraseRange(std::vector<uint8_t>& data) {
    if (data.empty()) return;
    const size_t from = below(uint32_t(data.size()));
    const size_t length = 1 + below(uint32_t(data.size() - from));
    data.erase(data.begin() + long(from), data.begin() + long(from + length));
}

void Mutator::plantHugeValue(std::vector<uint8_t>& data) {
    if (data.empty()) return;
    plantHugeValueAt(data, below(uint32_t(data.size())));
}

void Mutator::plantHugeValueAt(std::vector<uint8_t>& data, size_t offset) {
    static const uint32_t values[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu,
                                      0x00010000u, 0x0000FFFFu, 0x00007FFFu, 0x00008000u};
    const uint32_t value = values[below(sizeof values / sizeof values[0])];
    // Values above 0xFFFF are written as four bytes and the rest as two, low byte first; bytes
    // past the end are skipped.
    const size_t width = value > 0xFFFFu ? 4 : 2;
    for (size_t i = 0; i < width && offset + i < data.size(); ++i) data[offset + i] = uint8_t(value >> (8 * i));
}

std::vector<uint8_t> Mutator::mutate(const std::vector<uint8_t>& input) {
    std::vector<uint8_t> data = input;
    const uint32_t steps = 1 + below(4);
    for (uint32_t i = 0; i < steps; ++i) {
        switch (below(7)) {
        case 0: flipBits(data, 1 + int(below(8))); break;
        case 1: overwriteBytes(data, 1 + int(below(4))); break;
        case 2: truncate(data); break;
        case 3: duplicateRange(data); break;
        case 4: eraseRange(data); break;
        case 5: plantHugeValue(data); break;
        default: flipBits(data, 1); break;
        }
    }
    return data;
}

int Mutator::iterations(int usual) {
    const char* text = std::getenv("CV_FUZZ_ITERATIONS");
    // An unset, zero, negative or unparsable value falls back to `usual`.
    const int asked = text ? std::atoi(text) : 0;
    return asked > 0 ? asked : usual;
}

bool Mutator::iterationsAsked() { return iterations(0) > 0; }

uint32_t Mutator::seed(uint32_t usual) {
    const char* text = std::getenv("CV_FUZZ_SEED");
    if (!text || !*text) return usual;
    char* end = nullptr;
    // Base 0 accepts decimal, 0x hex and leading-0 octal; any trailing characters reject the
    // value, and larger numbers keep only their low 32 bits.
    const unsigned long long value = std::strtoull(text, &end, 0);
    return end && *end == '\0' ? uint32_t(value) : usual;
}
