/*
 * Keeps allocation records in a map keyed by address as an integer. add writes or overwrites a
 * record, and remove erases it. report prints whatever is left in address order and then clears
 * the map.
 */
#include "engine/gui/MemoryTracker.h"

#include <ostream>

MemoryTracker& MemoryTracker::instance() {
    // A function-local static, built on first use and shared by every caller.
    static MemoryTracker tracker;
    return tracker;
}

void MemoryTracker::add(const void* address, size_t size, const char* file, int line) {
    const auto key = reinterpret_cast<uintptr_t>(address);
    Record& r = records[key];
    // A null file name is stored as an empty string.
    r.file = file ? file : "";
    r.line = line;
    r.address = key;
    r.size = size;
}

void MemoryTracker::remove(const void* address) { records.erase(reinterpret_cast<uintptr_t>(address)); }

void MemoryTracker::report(std::ostream& out) {
    if (records.empty()) {
        out << "No memory leaks! Yeeeeej :)" << std::endl;
        return;
    }
    out << "Detected memory leaks" << std::endl;
    for (const auto& entry : records) {
        const Record& r = entry.second;
        out << "Leak in, " << "Filename: " << r.file << " line: " << r.line << " address: "
            << reinterpret_cast<const void*>(r.address) << " size: " << r.size << std::endl;
    }
    // After clearing, a later report lists only records added since this one.
    records.clear();
}
