/*
 * Keeps game progress in one file through StoreFiles. save() has each entry append its bytes to a
 * buffer after an optional length-prefixed identity, then replaces the file with the buffer;
 * load() reads the whole file, checks the identity and lets the entries read back in the same
 * order. The mode field makes read and write do nothing outside a load or save. A store that loads
 * damaged or foreign is copied aside under a ".damaged" name before the next save writes over it.
 * A store that could not be read or is write-protected at load is not written afterwards, and the
 * first problem is handed out once through takeNewProblem.
 */
#include "engine/save/FileSaveGame.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Warnings.h"
#include "engine/save/StoreFiles.h"

FileSaveGame::FileSaveGame(std::string name) : fileName(std::move(name)), files(StoreFiles::system()) {}

FileSaveGame::FileSaveGame(std::string name, std::string id)
    : FileSaveGame(std::move(name), std::move(id), StoreFiles::system()) {}

FileSaveGame::FileSaveGame(std::string name, std::string id, StoreFiles& storeFiles)
    : fileName(std::move(name)), identity(std::move(id)), hasIdentity(true), files(storeFiles) {}

void FileSaveGame::raise(Problem problem, const std::string& logLine) {
    // One notice and one log line: a failing folder would otherwise speak at every save.
    if (problemRaised) return;
    problemRaised = true;
    pending = problem;
    Warnings::write(logLine);
}

// Resets pending to None, so each problem is returned only once.
FileSaveGame::Problem FileSaveGame::takeNewProblem() { return std::exchange(pending, Problem::None); }

// For a store named "store", number 1 gives "store.damaged" and number 3 gives "store.damaged.3".
std::string FileSaveGame::keptName(int number) const {
    return fileName + ".damaged" + (number > 1 ? "." + std::to_string(number) : std::string());
}

// Names already taken (EEXIST) are skipped. It returns false only when keeping fails for another
// reason, which stops the save so the damaged file stays as it is.
bool FileSaveGame::keepDamagedOriginal() {
    for (int number = 1; number <= maximumKeptCopies; ++number) {
        const std::string kept = keptName(number);
        const int error = files.keepAs(fileName, kept);
        if (error == EEXIST) continue;
        if (error == ENOENT) return true;  // gone meanwhile: nothing left to keep
        if (error) {
            raise(Problem::CannotWrite, "The damaged store " + fileName + " could not be kept beside it (" +
                                            std::strerror(error) + "); it is not written over, progress will not be kept");
            return false;
        }
        Warnings::write("The damaged store was kept as " + kept);
        return true;
    }
    // Every name is taken: the first copies stay, this one goes.
    return true;
}

void FileSaveGame::save() {
    if (refusesWrites) return;
    if (keepBeforeSaving) {
        if (!keepDamagedOriginal()) {
            lastSaveFailed = true;
            return;
        }
        // Cleared only after the copy is kept, so a failed keep is tried again at the next save.
        keepBeforeSaving = false;
    }
    if (files.isWriteProtected(fileName)) {
        lastSaveFailed = true;
        raise(Problem::CannotWrite, "The store " + fileName + " is read-only; progress will not be kept");
        return;
    }
    buffer.clear();
    mode = Mode::Writing;
    if (hasIdentity) {
        // The length is 4 bytes in the machine's byte order, followed by the identity bytes;
        // readHeader expects the same layout.
        const uint32_t length = uint32_t(identity.size());
        write(&length, sizeof length);
        write(identity.data(), identity.size());
    }
    for (auto& entry : entries) entry.second->save(*this);
    mode = Mode::Closed;

    const int error = files.replace(fileName, buffer);
    buffer.clear();
    buffer.shrink_to_fit();
    // Reflects only this attempt; the buffer is freed first so no memory is held between saves.
    lastSaveFailed = error != 0;
    if (error)
        raise(Problem::CannotWrite,
              "The store " + fileName + " cannot be written (" + std::strerror(error) + "); progress will not be kept");
}

bool FileSaveGame::load() {
    // Reset so that an earlier load's damage does not carry over.
    damageReported = shortRead = false;
    keepBeforeSaving = false;
    const int error = files.readAll(fileName, maximumFileSize, buffer);
    if (error == ENOENT || error == ENOTDIR) {
        condition = Condition::Missing;
        return false;
    }
    if (error == EISDIR) {
        condition = Condition::NotAFile;
        Warnings::write("The store " + fileName + " is not a file; playing on with the defaults");
        return false;
    }
    // EFBIG passes on, but the !error test below means an oversized file never counts as clean and
    // is kept aside before the next save.
    if (error && error != EFBIG) {
        // Whatever is there, we could not see it: it must not be replaced by defaults.
        condition = Condition::Unreadable;
        refusesWrites = true;
        buffer.clear();
        raise(Problem::CannotRead, "The store " + fileName + " cannot be read (" + std::strerror(error) +
                                       "); playing on with the defaults, the file is left as it is");
        return false;
    }
    if (buffer.empty()) {
        condition = Condition::Empty;
        Warnings::write("The store " + fileName + " is empty; playing on with the defaults");
        return false;
    }

    mode = Mode::Reading;
    position = 0;
    const bool ours = readHeader();
    bool inStep = ours;
    // Entries read in the order they were written. The first entry that returns false stops the
    // rest from loading.
    if (ours)
        for (auto& entry : entries)
            if (!(inStep = entry.second->load(*this))) break;
    // Every byte must be used: if the entries of a 10-byte file read only 8, position ends at 8
    // and the store is Damaged.
    const bool clean = ours && inStep && !shortRead && !damageReported && position == buffer.size() && !error;
    mode = Mode::Closed;
    buffer.clear();
    buffer.shrink_to_fit();

    // Without an identity, ours is always true, so a bad file is Damaged, never Foreign.
    condition = clean ? Condition::Clean : ours ? Condition::Damaged : Condition::Foreign;
    if (!clean) {
        keepBeforeSaving = true;
        Warnings::write("The store " + fileName + (ours ? " is damaged; what could be read is loaded"
                                                        : " is not a store of this game; playing on with the defaults") +
                        ", and the file will be kept beside it before the next save");
    }
    // Checked after reading, so a read-only store still loads but is never saved over.
    if (files.isWriteProtected(fileName)) {
        refusesWrites = true;
        raise(Problem::CannotWrite, "The store " + fileName + " is read-only; progress will not be kept");
    }
    return ours;
}

bool FileSaveGame::readHeader() {
    if (!hasIdentity) return true;
    uint32_t length = 0;
    read(&length, sizeof length);
    // The length is checked against the expected size and the bytes left before anything is
    // allocated, so a huge length from a damaged file allocates nothing.
    if (length != identity.size() || length > remaining()) return false;
    std::string found(length, '\0');
    read(&found[0], length);
    return found == identity;
}

void FileSaveGame::write(const void* data, size_t size) {
    if (mode != Mode::Writing || size == 0) return;
    const auto* bytes = static_cast<const uint8_t*>(data);
    buffer.insert(buffer.end(), bytes, bytes + size);
}

void FileSaveGame::read(void* data, size_t size) {
    if (mode != Mode::Reading || size == 0) return;
    // It copies only what is left; on a short read the rest of data is untouched and shortRead
    // marks the load as not clean.
    const size_t n = size < remaining() ? size : remaining();
    if (n) std::memcpy(data, buffer.data() + position, n);
    position += n;
    if (n < size) shortRead = true;
}

size_t FileSaveGame::remaining() const {
    if (mode != Mode::Reading || position >= buffer.size()) return 0;
    return buffer.size() - position;
}
