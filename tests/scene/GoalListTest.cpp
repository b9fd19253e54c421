/*
 * Checks two scene goal-list renderers without drawing them. GoalItems makes live items of given
 * type numbers. goalsNamed makes a collect group whose i-th rule matches type number i. Each test
 * passes the items not yet found to setItems and reads back slots, counts and texts. The stacked
 * list's six slots, its count text and its fixed slot positions are checked, then the count list's
 * filling of a content format string.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/scene/CVStackedItemGoalRenderer.h"
#include "game/scene/CountItemGoalRenderer.h"
#include "game/scene/ItemDefinition.h"
#include "game/scene/LiveItem.h"
#include "tests/support/TestApp.h"

namespace {

// Live items of the given type numbers, each with a renderer that starts disabled.
class GoalItems {
public:
    explicit GoalItems(const std::vector<int>& typeIds) {
        for (int typeId : typeIds) {
            // Definitions are kept alongside the entries so the pointer each live item holds stays
            // valid for the lifetime of the GoalItems.
            auto def = std::make_unique<ItemDefinition>();
            def->typeId = typeId;
            auto entry = std::make_unique<LiveItem>(def.get(), nullptr);
            entry->renderer = std::make_unique<ItemRenderer>(entry.get());
            // Renderers start disabled so the count test can see setItems enable them.
            entry->renderer->setEnabled(false);
            definitions.push_back(std::move(def));
            entries.push_back(std::move(entry));
        }
    }
    // The entries whose type number is not in `found`.
    std::vector<LiveItem*> without(const std::vector<int>& found) const {
        std::vector<LiveItem*> left;
        // Entries sharing a type number are kept or dropped together, since the match is by type
        // number alone.
        for (const auto& entry : entries)
            if (std::find(found.begin(), found.end(), entry->item->typeId) == found.end()) left.push_back(entry.get());
        return left;
    }
    std::vector<std::unique_ptr<ItemDefinition>> definitions;
    std::vector<std::unique_ptr<LiveItem>> entries;
};

CollectGroup goalsNamed(const std::vector<std::string>& names) {
    CollectGroup group;
    for (size_t i = 0; i < names.size(); ++i) {
        CollectRule rule;
        rule.name = names[i];
        // Rule i matches type number i, written as text, so goal names line up with the numbers
        // given to GoalItems.
        rule.typeIds = {std::to_string(i)};
        group.rules.push_back(rule);
    }
    return group;
}

TEST(StackedGoalList, SixSlotsShowCountsAndRefillInGoalOrder) {
    CVStackedItemGoalRenderer list(goalsNamed({"CUP", "KEY", "LAMP", "MAP", "PEN", "HAT", "COIN", "BELL"}), nullptr,
                                   nullptr, nullptr, nullptr);
    // Type 0 appears three times and type 7 twice, giving eleven items over eight goals.
    const GoalItems items({0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 7});
    list.setItems(items.without({}));
    EXPECT_EQ(list.getSlots(), (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
    // Three items of one goal share a slot as "3x CUP", while a single item shows the bare name.
    EXPECT_EQ(list.getSlotText(0), "3x CUP");
    EXPECT_EQ(list.getSlotText(1), "KEY");
    EXPECT_EQ(list.getCountText(), "11");

    // A found goal frees its slot for the next goal not yet shown, in goal order. In the first
    // step, KEY's slot takes COIN (6). In the second step, MAP's slot takes BELL (7) and PEN's
    // slot is left at -1, because nothing remains to show. The count is the number of items left,
    // so 11 minus KEY, MAP and PEN gives 8.
    const struct {
        std::vector<int> found;
        std::array<int, 6> slots;
        const char* count;
    } steps[] = {
        {{1}, {0, 6, 2, 3, 4, 5}, "10"},
        {{1, 3, 4}, {0, 6, 2, 7, -1, 5}, "8"},
        {{0, 1, 2, 3, 4, 5, 6}, {-1, -1, -1, 7, -1, -1}, "2"},
        {{0, 1, 2, 3, 4, 5, 6, 7}, {-1, -1, -1, -1, -1, -1}, "0"},
    };
    for (const auto& step : steps) {
        list.setItems(items.without(step.found));
        EXPECT_EQ(list.getSlots(), step.slots) << step.count;
        EXPECT_EQ(list.getCountText(), step.count);
    }
    // After the last step every slot is -1, and an empty slot gives empty text.
    EXPECT_EQ(list.getSlotText(3), "");
}

TEST(StackedGoalList, SlotsLieInThreeColumnsOfTwoRows) {
    // Columns are 182 pixels apart starting at x 18, and rows are 30 apart starting at y 22.
    const Point expected[] = {{18, 22}, {200, 22}, {382, 22}, {18, 52}, {200, 52}, {382, 52}};
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(CVStackedItemGoalRenderer::slotPosition(slot).x, expected[slot].x) << slot;
        EXPECT_EQ(CVStackedItemGoalRenderer::slotPosition(slot).y, expected[slot].y) << slot;
    }
}

// The goal's text comes from content: placeholders it should not have stay as
// written instead of reading memory that was never passed.
TEST(CountGoalList, FillsTheCountSafelyAndEnablesTheItems) {
    // The first conversion, whatever its letter, is filled with the count of 3. Then %% becomes
    // one %, while later conversions and a lone % stay as written.
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"Find %d items", "Find 3 items"},
        {"%i left, 100%%", "3 left, 100%"},
        {"%s %d %n %x", "3 %d %n %x"},
        {"no number", "no number"},
        {"%", "%"},
    };
    for (const auto& c : cases) {
        // Only the first rule's name is used as text. getRemaining is 3 although types 4 and 9
        // match neither rule, because it counts every item passed in.
        CountItemGoalRenderer list(goalsNamed({c.format, "IGNORED"}), nullptr, nullptr, nullptr);
        const GoalItems items({4, 4, 9});
        list.setItems(items.without({}));
        EXPECT_EQ(list.getText(), c.expected) << c.format;
        EXPECT_EQ(list.getRemaining(), 3);
        for (const auto& entry : items.entries) EXPECT_TRUE(entry->renderer->isEnabled());
    }
    // An empty collect group with no items gives empty text.
    CountItemGoalRenderer empty(CollectGroup(), nullptr, nullptr, nullptr);
    empty.setItems({});
    EXPECT_EQ(empty.getText(), "");
}

}  // namespace
