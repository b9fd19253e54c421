// The shoreline at low tide played in the real game from a scene step of its
// own (chapter two's story does not reach it yet): gulls cross the dawn sky,
// and the automated player finds every goal until the scene ends.
#include <gtest/gtest.h>

#include "tests/scenario/DirectSceneScenario.h"

namespace {

// Pixels of the sky band that differ between two pictures.
int changedSkyPixels(const Shot& a, const Shot& b) {
    int changed = 0;
    for (int y = 40; y < 230; y += 2)
        for (int x = 0; x < 1024; x += 2) {
            const Color p = a.pixel(x, y), q = b.pixel(x, y);
            changed += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    return changed;
}

class LowTideSceneScenario : public DirectSceneScenario {
protected:
    void SetUp() override { startScene(8, "08_ShorelineLowTide"); }
};

TEST_F(LowTideSceneScenario, GullsCrossTheSky) {
    ASSERT_NE(scene, nullptr);
    player.dismissTutorial();
    ASSERT_EQ(animationsNamed("Gulls"), 1);
    game.run(300);
    const Shot before = game.screenshot();
    game.run(700);
    const Shot after = game.screenshot();
    ASSERT_TRUE(before.valid() && after.valid());
    EXPECT_GT(changedSkyPixels(before, after), 40) << "the gulls hang still";
}

TEST_F(LowTideSceneScenario, IsPlayedToItsEnd) { expectPlayedToItsEnd("scene-8"); }

}  // namespace
