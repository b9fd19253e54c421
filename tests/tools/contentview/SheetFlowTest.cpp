#include <gtest/gtest.h>

#include "tools/contentview/SheetFlow.h"

namespace {

struct Expected {
    int page, x, y;
    bool newPage;
};

void expectAt(const SheetPlacement& p, const Expected& e, int step) {
    EXPECT_EQ(p.page, e.page) << "step " << step;
    EXPECT_EQ(p.x, e.x) << "step " << step;
    EXPECT_EQ(p.y, e.y) << "step " << step;
    EXPECT_EQ(p.newPage, e.newPage) << "step " << step;
}

// Area 100..400 across, 50..250 down, gap 10: three 90-wide cells to a row.
TEST(SheetFlowTest, CellsFillRowsThenPagesWithRoomForTheRepeatedHeading) {
    SheetFlow flow(100, 50, 300, 200, 10);
    expectAt(flow.line(30), {0, 100, 50, false}, 0);
    flow.setContinuation(40);
    const Expected expected[] = {
        {0, 100, 90, false},  {0, 200, 90, false},  {0, 300, 90, false},
        {0, 100, 160, false}, {0, 200, 160, false}, {0, 300, 160, false},
        // 160 + 60 + 10 = 230; another 60-high row would end at 290, past 250.
        {1, 100, 90, true},   {1, 200, 90, false},
    };
    for (int i = 0; i < 8; ++i) expectAt(flow.cell(90, 60), expected[i], i + 1);
    EXPECT_EQ(flow.pageCount(), 2);

    // A line ends the row of cells beneath the tallest of them.
    expectAt(flow.line(20), {1, 100, 160, false}, 9);
}

TEST(SheetFlowTest, HeadingMovesToTheNextPageWhenItsFirstEntryWouldNot) {
    SheetFlow flow(0, 0, 500, 200, 10);
    flow.line(150);
    // 160 + 30 fits, 160 + 30 + 40 does not: the heading must not be left alone at the bottom.
    expectAt(flow.line(30, 40), {1, 0, 0, true}, 1);
    SheetFlow roomy(0, 0, 500, 200, 10);
    roomy.line(100);
    expectAt(roomy.line(30, 40), {0, 0, 110, false}, 2);
}

// Blocks larger than a page must not push each other onto pages of their own
// forever, nor leave empty pages behind.
TEST(SheetFlowTest, OversizedBlocksTakeOnePageEach) {
    SheetFlow flow(0, 0, 300, 200, 10);
    expectAt(flow.cell(900, 500), {0, 0, 0, false}, 1);
    expectAt(flow.cell(900, 500), {1, 0, 0, true}, 2);
    expectAt(flow.line(700), {2, 0, 0, true}, 3);
    EXPECT_EQ(flow.pageCount(), 3);

    // With a continuation reserved, a fresh page still takes its oversized block.
    SheetFlow reserved(0, 0, 300, 200, 10);
    reserved.setContinuation(30);
    expectAt(reserved.cell(50, 50), {0, 0, 0, false}, 4);
    expectAt(reserved.cell(300, 900), {1, 0, 30, true}, 5);
    expectAt(reserved.cell(300, 900), {2, 0, 30, true}, 6);
    expectAt(reserved.cell(50, 50), {3, 0, 30, true}, 7);
    EXPECT_EQ(reserved.pageCount(), 4);
}

TEST(SheetFlowTest, EmptyFlowHasOnePage) { EXPECT_EQ(SheetFlow(0, 0, 10, 10, 0).pageCount(), 1); }

}  // namespace
