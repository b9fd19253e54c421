#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/save/SaveGame.h"

class StoreFiles;

// The store in one file: an identity header, then every entry in name order.
// A file that did not load cleanly is kept beside the store before anything is
// written over it, and a file that cannot be read, or that the player made
// read-only, is never written over at all.
class FileSaveGame final : public SaveGame {
public:
    // What the last load found.
    enum class Condition {
        NotLoaded,
        Missing,     // no file: the first save makes one
        Clean,       // read whole
        Damaged,     // ours, but cut short or with bytes that could not be taken
        Foreign,     // not our header: nothing was taken from it
        Empty,       // no bytes at all: nothing to keep
        Unreadable,  // there, but it cannot be read: it is left as it is
        NotAFile,    // a folder or some other thing in the store's place
    };
    // What the player should be told, once.
    enum class Problem { None, CannotRead, CannotWrite };

    // Without an identity no header is written and none is checked.
    explicit FileSaveGame(std::string fileName);
    FileSaveGame(std::string fileName, std::string identity);
    FileSaveGame(std::string fileName, std::string identity, StoreFiles& files);
    FileSaveGame(const FileSaveGame&) = delete;
    FileSaveGame& operator=(const FileSaveGame&) = delete;

    // Writes a complete new file beside the old one and renames it over, so a
    // crash or a full disk mid-save leaves the previous store intact.
    void save() override;
    // True when the file carries our header (even if damaged further on);
    // entries that could not be read keep their defaults.
    bool load() override;
    void write(const void* data, size_t size) override;
    void read(void* data, size_t size) override;
    size_t remaining() const override;

    const std::string& getFileName() const { return fileName; }
    Condition getCondition() const { return condition; }
    // False once the store knows that progress cannot be written.
    bool keepsProgress() const { return !refusesWrites && !lastSaveFailed; }
    // The first problem the player has not been told of yet; None afterwards.
    Problem takeNewProblem();
    // Where a damaged original goes: the first free of NAME.damaged, NAME.damaged.2, ...
    std::string keptName(int number) const;

    // Larger files are not ours; their first bytes are still read.
    static constexpr size_t maximumFileSize = 16u << 20;
    static constexpr int maximumKeptCopies = 99;

private:
    enum class Mode { Closed, Reading, Writing };

    bool readHeader();
    bool keepDamagedOriginal();
    void raise(Problem problem, const std::string& logLine);

    std::string fileName;
    std::string identity;
    bool hasIdentity = false;
    StoreFiles& files;

    Mode mode = Mode::Closed;
    std::vector<uint8_t> buffer;
    size_t position = 0;
    bool shortRead = false;

    Condition condition = Condition::NotLoaded;
    bool keepBeforeSaving = false;
    bool refusesWrites = false;
    bool lastSaveFailed = false;
    Problem pending = Problem::None;
    bool problemRaised = false;
};
