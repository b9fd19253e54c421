#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/save/FileSaveGame.h"
#include "engine/save/GameProgress.h"
#include "engine/save/GenericEntry.h"
#include "engine/save/PlayerProfiles.h"

std::vector<uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b);
std::vector<uint8_t> text(const std::string& s);
std::vector<uint8_t> le32(int32_t value);

// A store with the game's entries, its own profiles and a header of "OMSG_CV001".
struct TestStore {
    explicit TestStore(const std::string& path, const std::string& identity = "OMSG_CV001");

    int& sound() { return findEntry<int>(file, "SOUND_VOLUME")->value; }
    int& music() { return findEntry<int>(file, "MUSIC_VOLUME")->value; }
    char& fullScreen() { return findEntry<char>(file, "FULL_SCREEN")->value; }
    char& hardwareCursor() { return findEntry<char>(file, "HARDWARE_CURSOR")->value; }
    bool hasDefaults();

    PlayerProfiles profiles;
    FileSaveGame file;
};

// The game flow's side, writing what it is asked into a log.
class ProgressLog final : public GameProgress {
public:
    std::vector<std::vector<uint8_t>> captureStepStates() override { return current; }
    void resetStepStates() override { log.push_back("reset"); }
    void restoreStepState(const uint8_t* data, size_t size) override {
        log.push_back("state:" + std::string(data, data + size));
    }
    int getProgressValue() override { return progress; }
    void setProgressValue(int value) override { log.push_back("progress:" + std::to_string(value)); }

    std::vector<std::vector<uint8_t>> current;
    int progress = 0;
    std::vector<std::string> log;
};

// Sets an environment variable (null: unsets it) for the life of a test.
class EnvOverride final {
public:
    EnvOverride(const char* name, const char* value);
    ~EnvOverride();

private:
    std::string name;
    std::string saved;
    bool hadValue;
};
