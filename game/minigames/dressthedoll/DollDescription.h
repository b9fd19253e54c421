#pragma once

#include <string>
#include <vector>

// One garment (or head of hair, or face) the figure can wear.
struct DollItem final {
    std::string id;
    std::string label;    // its name, a label id
    std::string picture;  // content path, drawn at its category's place on the figure
};

// One drawer of the likeness: the items that take turns at one place on the figure.
struct DollCategory final {
    std::string id;
    std::string label;  // the drawer's name on its tab, a label id
    int x = 0;          // where its pictures lie on the screen
    int y = 0;
    int layer = 0;      // drawn over every category of a lower layer
    std::vector<DollItem> items;
};

// What one likeness puzzle is made of, as its description file gives it.
struct DollDescription final {
    static constexpr int kNoItem = -1;

    std::string tutorialLabel;
    std::string witnessLabel;  // the witness's words on the note card
    std::string background;
    std::vector<DollCategory> categories;
    // Per category: the item the figure starts in, or kNoItem for a chance one.
    std::vector<int> defaults;
    // Per category: the item the witness described, or kNoItem when any will do.
    std::vector<int> wanted;

    int categoryIndex(const std::string& id) const;
    // -1 for an unknown category or item.
    int itemIndex(int category, const std::string& id) const;
    // Categories in drawing order: lower layers first, equal layers as written.
    std::vector<int> drawingOrder() const;
    // Every picture the description names: the background, then the items.
    std::vector<std::string> pictures() const;
};
