/*
 * Lookups and derived lists over a parsed likeness description, each found by a linear scan of its
 * categories or items.
 */
#include "game/minigames/dressthedoll/DollDescription.h"

#include <algorithm>
#include <numeric>

int DollDescription::categoryIndex(const std::string& id) const {
    for (size_t c = 0; c < categories.size(); ++c)
        if (categories[c].id == id) return int(c);
    return -1;
}

int DollDescription::itemIndex(int category, const std::string& id) const {
    // Also takes categoryIndex's -1 and returns -1, so the two lookups can be chained.
    if (category < 0 || category >= int(categories.size())) return -1;
    const std::vector<DollItem>& items = categories[size_t(category)].items;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].id == id) return int(i);
    return -1;
}

std::vector<int> DollDescription::drawingOrder() const {
    std::vector<int> order(categories.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps equal layers in written order: layers {2, 0, 2} give the order {1, 0,
    // 2}.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return categories[size_t(a)].layer < categories[size_t(b)].layer; });
    return order;
}

std::vector<std::string> DollDescription::pictures() const {
    std::vector<std::string> paths;
    // Item pictures are listed even when the same path appears more than once.
    if (!background.empty()) paths.push_back(background);
    for (const DollCategory& category : categories)
        for (const DollItem& item : category.items) paths.push_back(item.picture);
    return paths;
}
