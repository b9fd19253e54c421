/*
 * Shared helpers for the store tests. Bytes comes with functions to read, write, join and build
 * byte strings. kDefaultStore holds the exact bytes a fresh store must have. TestStore ties a
 * FileSaveGame to its own PlayerProfiles through declareStoreEntries. ProgressLog is a
 * GameProgress that records each call it receives as a line in log.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/save/FileSaveGame.h"
#include "engine/save/GameProgress.h"
#include "engine/save/GenericEntry.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/StoreSettings.h"

using Bytes = std::vector<uint8_t>;

inline Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
inline void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}
inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
inline Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline Bytes le32(int32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(uint32_t(v) >> 24)}; }

// The store of a fresh start, byte for byte.
inline const Bytes kDefaultStore = le32(10) + text("OMSG_CV001") + Bytes{1, 1} + le32(64) + le32(0) + le32(-1) + le32(100);

// A store with the game's entries and profiles of its own.
struct TestStore {
    // The entries are declared in the body, once both members exist.
    explicit TestStore(const std::string& path, const std::string& identity = "OMSG_CV001") : file(path, identity) {
        declareStoreEntries(file, profiles);
    }
    // Each accessor looks up the named entry on every call and returns a reference into it, so a
    // test can read or set the value directly.
    int& sound() { return findEntry<int>(file, "SOUND_VOLUME")->value; }
    int& music() { return findEntry<int>(file, "MUSIC_VOLUME")->value; }
    char& fullScreen() { return findEntry<char>(file, "FULL_SCREEN")->value; }
    bool hasDefaults() {
        return sound() == 100 && music() == 64 && fullScreen() == 1 &&
               findEntry<char>(file, "HARDWARE_CURSOR")->value == 1 && profiles.count() == 0 &&
               profiles.getActiveIndex() == -1;
    }

    // Declared before file, so it is constructed before file and destroyed after it.
    PlayerProfiles profiles;
    FileSaveGame file;
};

// The game flow's side, writing what it is asked into a log.
class ProgressLog final : public GameProgress {
public:
    std::vector<Bytes> captureStepStates() override { return current; }
    void resetStepStates() override { log.push_back("reset"); }
    // The restored bytes are logged as a string, so a test can compare them as text.
    void restoreStepState(const uint8_t* data, size_t size) override { log.push_back(std::string(data, data + size)); }
    int getProgressValue() override { return progress; }
    // The value is only logged, not stored: getProgressValue keeps returning progress.
    void setProgressValue(int value) override { log.push_back("progress " + std::to_string(value)); }

    std::vector<Bytes> current;
    int progress = 0;
    std::vector<std::string> log;
};
