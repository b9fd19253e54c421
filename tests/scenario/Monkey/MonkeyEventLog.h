#pragma once

#include <cstddef>
#include <deque>
#include <string>

// The last events of a random run, each with its index, for the report of a failure.
class MonkeyEventLog final {
public:
    explicit MonkeyEventLog(size_t kept) : kept(kept) {}

    void add(long index, const std::string& what) {
        lines.push_back(std::to_string(index) + ": " + what);
        if (lines.size() > kept) lines.pop_front();
    }
    std::string text() const {
        std::string out;
        for (const std::string& line : lines) out += "  " + line + "\n";
        return out;
    }

private:
    size_t kept;
    std::deque<std::string> lines;
};
