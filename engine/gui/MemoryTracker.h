#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

// Records of allocations that were made and not yet released, reported when a
// screen goes away so a leak shows up next to the screen that caused it.
class MemoryTracker final {
public:
    struct Record {
        std::string file;
        int line = 0;
        uintptr_t address = 0;
        size_t size = 0;
    };

    static MemoryTracker& instance();

    // A second record for the same address replaces the first.
    void add(const void* address, size_t size, const char* file, int line);
    void remove(const void* address);
    size_t count() const { return records.size(); }

    // Writes the leak report and forgets every record.
    void report(std::ostream& out);

private:
    std::map<uintptr_t, Record> records;
};
