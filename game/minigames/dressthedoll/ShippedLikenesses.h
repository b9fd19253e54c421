#pragma once

#include <string>
#include <vector>

// The likeness description files the content holds. A puzzles-menu tile whose
// file is not among them is a likeness still to come.
class ShippedLikenesses final {
public:
    static const std::vector<std::string>& files();
    static bool isShipped(const std::string& path);
};
