#pragma once

#include <string>
#include <vector>

// What the viewer shows of a content tree, sorted into the sheets' sections.
// Paths are full content paths ("content/fonts/Arial16.fnt").
struct ContentInventory {
    std::vector<std::string> fonts;
    std::vector<std::string> buttons;
    std::vector<std::string> objects;
    std::vector<std::string> pictures;

    // Lists `root` (a folder named content, plain or packed) and sorts its files.
    static ContentInventory scan(const std::string& root);

    // Sorts files given relative to the content root ("images/menus/a.jpg"):
    // BMFont descriptions under fonts/; drawn objects under images/objects/;
    // buttons, the other pictures whose name says btn or button; the remaining
    // pictures under images/ and icon/. The grey "name_" companion that carries a
    // picture's transparency is part of that picture and is not listed.
    static ContentInventory classify(const std::vector<std::string>& files, const std::string& root);
};
