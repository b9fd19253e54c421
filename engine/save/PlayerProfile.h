#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One player's name and progress, and its record in the store.
class PlayerProfile final {
public:
    explicit PlayerProfile(std::string name) : name(std::move(name)) {}

    // A new game on this profile: progress back to the start, while the name,
    // the started flag and the menu page stay.
    void resetProgress();

    // The record as stored (name, two zero bytes, the small fields, the step
    // states, the completed-step count).
    std::vector<uint8_t> encode() const;
    // Null when the bytes cannot be a record: too short for a name and the
    // fixed fields. Step states that do not fill the record exactly are
    // dropped; `whole` (when given) says whether everything was taken.
    static std::unique_ptr<PlayerProfile> decode(const uint8_t* data, size_t size, bool* whole = nullptr);

    // The shortest record: an empty name and no step states.
    static constexpr size_t minimumRecordSize = 23;
    // The record counts step states in one byte.
    static constexpr size_t maximumStepStates = 255;
    // The record keeps the hint stock in one signed byte.
    static constexpr int maximumHintCount = 127;

    std::vector<std::vector<uint8_t>> stepStates;
    std::string name;
    int32_t progressValue = 0;
    int32_t scenePhase = 0;
    bool gameStarted = false;
    int32_t journalPage = -1;
    int32_t journalEntry = -1;
    int32_t hintCount = 5;
    int32_t completedSteps = -1;
    uint32_t tutorialFlags = 0;
    // Where the mini-games menu was left; not stored.
    int32_t menuPage = 1;
};
