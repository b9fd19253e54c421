#pragma once

#include <vector>

#include "game/minigames/dressthedoll/DollDescription.h"

// The likeness in play: what the figure wears, which drawer is open, and which
// parts the last comparison with the witness's words found wrong. Plain rules,
// no window; the screen draws it and forwards clicks to it.
class DollOutfit final {
public:
    // Not owned; must outlive the outfit. Starts in the defaults, the first
    // item where there is none, with the first drawer open.
    explicit DollOutfit(const DollDescription& description);

    // A new start: the defaults, a chance item where the description gives
    // none, the trays in a chance order, never already the likeness (so a
    // single press on Compare never wins). Chances from RandomSource.
    void deal();

    // False (and nothing changes) for an unknown drawer or item, or once won.
    bool openCategory(int category);
    // Puts item `item` of the open drawer on the figure; false when it is worn
    // already. A changed part is no longer marked wrong.
    bool wear(int item);
    // Compares the figure with the description: marks each wrong part and
    // returns how many there are; 0 wins.
    int compare();

    int categoryCount() const { return int(worn.size()); }
    int openDrawer() const { return open; }
    int wornItem(int category) const;
    // Whether the part worn there is as the witness described (or anything goes).
    bool fits(int category) const;
    // Every part fits: the comparison would win.
    bool isLikeness() const;
    bool isMarkedWrong(int category) const;
    bool isWon() const { return won; }
    // How often the figure was compared with the description.
    int getComparisons() const { return comparisons; }
    // The items of a drawer in the order its tray shows them.
    const std::vector<int>& trayOrder(int category) const;
    const DollDescription& getDescription() const { return description; }

private:
    bool validCategory(int category) const { return category >= 0 && category < int(worn.size()); }

    const DollDescription& description;
    std::vector<int> worn;
    std::vector<bool> markedWrong;
    std::vector<std::vector<int>> trays;
    int open = 0;
    int comparisons = 0;
    bool won = false;
};
