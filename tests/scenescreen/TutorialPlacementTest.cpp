#include <gtest/gtest.h>

#include "game/scenescreen/TutorialMessage.h"

namespace {

TEST(TutorialPlacement, BoxBesideThePointAndAlwaysOnTheScreen) {
    const int w = TutorialMessage::kBoxWidth, h = TutorialMessage::kBoxHeight, gap = TutorialMessage::kGap;
    struct Case {
        Point target;
        Point anchor;
    };
    const Case cases[] = {
        // Lower half: above the point, centred on it.
        {{512, 700}, {512 - w / 2, 700 - gap - h}},
        // Upper half: below it.
        {{512, 100}, {512 - w / 2, 100 + gap}},
        // Near the edges it slides back onto the screen.
        {{10, 740}, {0, 740 - gap - h}},
        {{1020, 380}, {1024 - w, 380 + gap}},
        {{512, 760}, {512 - w / 2, 760 - gap - h}},
        {{512, 700 - 500}, {512 - w / 2, 200 + gap}},
        {{-50, 2000}, {0, 768 - h}},
    };
    for (const Case& c : cases) {
        const Point at = TutorialMessage::anchorFor(c.target);
        EXPECT_EQ(at.x, c.anchor.x) << c.target.x << "," << c.target.y;
        EXPECT_EQ(at.y, c.anchor.y) << c.target.x << "," << c.target.y;
        EXPECT_GE(at.x, 0);
        EXPECT_LE(at.x + w, 1024);
        EXPECT_GE(at.y, 0);
        EXPECT_LE(at.y + h, 768);
    }
}

}  // namespace
