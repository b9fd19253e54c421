/*
 * Keeps the figure's dressing state over a description that must outlive it: the item worn per
 * category, each tray's shown order, the open category, the marks from the last comparison and a
 * won flag. deal scrambles the trays and clothes, openCategory and then wear change one part, and
 * compare checks every part against the wanted items. Once compare finds nothing wrong, every
 * change is refused.
 */
#include "game/minigames/dressthedoll/DollOutfit.h"

#include <numeric>
#include <utility>

#include "engine/core/RandomSource.h"

namespace {
// Returned by reference for an invalid category, so callers always get a live vector.
const std::vector<int> kEmptyTray;
}  // namespace

DollOutfit::DollOutfit(const DollDescription& desc) : description(desc) {
    const size_t count = desc.categories.size();
    // Each category starts on item 0, or on its default where one is given.
    worn.assign(count, 0);
    markedWrong.assign(count, false);
    trays.resize(count);
    for (size_t c = 0; c < count; ++c) {
        trays[c].resize(desc.categories[c].items.size());
        std::iota(trays[c].begin(), trays[c].end(), 0);
        if (c < desc.defaults.size() && desc.defaults[c] != DollDescription::kNoItem) worn[c] = desc.defaults[c];
    }
}

void DollOutfit::deal() {
    won = false;
    open = 0;
    comparisons = 0;
    for (size_t c = 0; c < worn.size(); ++c) {
        std::vector<int>& tray = trays[c];
        // Each position i from 1 upward is swapped with position choose(i + 1); this changes only
        // the order the tray shows.
        for (int i = 1; i < int(tray.size()); ++i) std::swap(tray[size_t(i)], tray[size_t(RandomSource::choose(i + 1))]);
        const bool fixed = c < description.defaults.size() && description.defaults[c] != DollDescription::kNoItem;
        // Drawers with a default keep it; the others get a random item.
        worn[c] = fixed ? description.defaults[c] : RandomSource::choose(int(tray.size()));
        markedWrong[c] = false;
    }
    if (!isLikeness()) return;
    // Already as described: one part moves on to its next item. A description
    // where nothing can change (every drawer of one item) stays as it is.
    for (size_t c = 0; c < worn.size(); ++c) {
        const int items = int(description.categories[c].items.size());
        if (items > 1 && c < description.wanted.size() && description.wanted[c] != DollDescription::kNoItem) {
            // Moves one wanted part on by one item, wrapping: with 3 items, worn 2 becomes 0.
            // Since that part was the wanted item, the figure no longer matches.
            worn[c] = (worn[c] + 1) % items;
            return;
        }
    }
}

bool DollOutfit::openCategory(int category) {
    if (won || !validCategory(category)) return false;
    open = category;
    return true;
}

bool DollOutfit::wear(int item) {
    if (won || !validCategory(open)) return false;
    if (item < 0 || item >= int(description.categories[size_t(open)].items.size())) return false;
    // Wearing what is already worn reports no change.
    if (worn[size_t(open)] == item) return false;
    worn[size_t(open)] = item;
    // A changed part loses its wrong mark until the next compare.
    markedWrong[size_t(open)] = false;
    return true;
}

int DollOutfit::compare() {
    if (won) return 0;
    ++comparisons;
    int wrong = 0;
    for (int c = 0; c < categoryCount(); ++c) {
        // Every part is marked afresh, so marks from an earlier compare are replaced.
        markedWrong[size_t(c)] = !fits(c);
        if (markedWrong[size_t(c)]) ++wrong;
    }
    won = wrong == 0;
    return wrong;
}

int DollOutfit::wornItem(int category) const { return validCategory(category) ? worn[size_t(category)] : -1; }

bool DollOutfit::fits(int category) const {
    if (!validCategory(category)) return false;
    const size_t c = size_t(category);
    // A category with nothing wanted fits whatever is worn.
    return c >= description.wanted.size() || description.wanted[c] == DollDescription::kNoItem ||
           description.wanted[c] == worn[c];
}

bool DollOutfit::isLikeness() const {
    for (int c = 0; c < categoryCount(); ++c)
        if (!fits(c)) return false;
    return true;
}

bool DollOutfit::isMarkedWrong(int category) const {
    return validCategory(category) && markedWrong[size_t(category)];
}

const std::vector<int>& DollOutfit::trayOrder(int category) const {
    return validCategory(category) ? trays[size_t(category)] : kEmptyTray;
}
