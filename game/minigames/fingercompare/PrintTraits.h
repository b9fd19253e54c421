#pragma once

// What tells one fingerprint from another in these puzzles: its ridge pattern,
// a pale scar across the ridges, and a ridge that forks near the core. The
// content generator draws every combination from these same traits, so the
// rules and the pictures cannot disagree.
struct PrintTraits {
    enum Pattern { Whorl = 0, Loop = 1, Arch = 2 };
    static constexpr int kPatterns = 3;
    // One print for each combination of traits.
    static constexpr int kKinds = kPatterns * 4;

    int pattern = Whorl;
    bool scar = false;
    bool fork = false;

    // The traits of the print drawn as frame `kind` of a print strip.
    static constexpr PrintTraits ofKind(int kind) { return {kind / 4 % kPatterns, kind / 2 % 2 == 1, kind % 2 == 1}; }
    constexpr int kind() const { return pattern * 4 + (scar ? 2 : 0) + (fork ? 1 : 0); }
    // How many traits differ.
    constexpr int differences(const PrintTraits& other) const {
        return (pattern != other.pattern) + (scar != other.scar) + (fork != other.fork);
    }
};
