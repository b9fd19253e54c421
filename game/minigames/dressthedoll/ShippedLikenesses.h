#pragma once

#include <string>
#include <vector>

// The likeness description files the content holds: those of the game's list
// of files it reads by path. A puzzles-menu tile whose file is not among them
// is a likeness still to come.
class ShippedLikenesses final {
public:
    static const std::vector<std::string>& files();
    static bool isShipped(const std::string& path);
};
