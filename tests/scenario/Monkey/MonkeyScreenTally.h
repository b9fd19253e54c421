#pragma once

#include <map>
#include <string>
#include <vector>

class GameState;

// Which kinds of screen a random run has had on top, and how often each came up:
// a long run by hand says from its summary what it covered.
class MonkeyScreenTally final {
public:
    // The kind of a screen in words ("main menu", "scene", "puzzle (replay)", ...).
    static std::string kindOf(const GameState* screen);

    // Counts `top` once each time a different screen comes to the top.
    void see(const GameState* top);
    // A new start: the screens of the last one are gone, even at the same address.
    void forgetTop() { lastTop = nullptr; }

    bool met(const std::string& kind) const { return counts.count(kind) != 0; }
    int kinds() const { return int(counts.size()); }
    // "main menu 12, dialog 3, ..." in the order kinds were first met.
    std::string summary() const;

private:
    const GameState* lastTop = nullptr;
    std::map<std::string, int> counts;
    std::vector<std::string> firstMet;
};
