#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

// What story steps keep between runs, by step index. In a profile each state is
// stored as the step index (4 bytes, little-endian) followed by the step's bytes,
// since the profile keeps only the states that have something in them and so
// cannot be relied on for positions.
class StepStateStore final {
public:
    // An empty state forgets the step's; negative indices are refused.
    void set(int step, std::vector<uint8_t> state);
    // Null when the step keeps nothing.
    const std::vector<uint8_t>* get(int step) const;
    void clear() { states.clear(); }
    size_t size() const { return states.size(); }

    // One record per step that keeps something, in step order.
    std::vector<std::vector<uint8_t>> encode() const;
    // False (and nothing kept) for a record too short to name a step, naming a
    // negative one, or carrying no bytes.
    bool restore(const uint8_t* data, size_t size);

private:
    std::map<int, std::vector<uint8_t>> states;
};
