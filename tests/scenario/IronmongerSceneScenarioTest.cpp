// The ironmonger's shop played in the real game from a scene step of its own
// (chapter two's story does not reach it yet): the stove's fire moves, and the
// automated player finds every goal until the scene ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenario/DirectSceneScenario.h"

namespace {

// Brightness summed over the stove's firebox door.
long fireBrightness(const Shot& shot) {
    long sum = 0;
    for (int y = 440; y < 492; y += 2)
        for (int x = 140; x < 202; x += 2) {
            const Color c = shot.pixel(x, y);
            sum += c.r + c.g + c.b;
        }
    return sum;
}

class IronmongerSceneScenario : public DirectSceneScenario {
protected:
    IronmongerSceneScenario() : DirectSceneScenario(7, "07_Ironmonger") {}
};

TEST_F(IronmongerSceneScenario, StoveFireFlickersInItsPlace) {
    player.dismissTutorial();
    ASSERT_EQ(animationsNamed("anim_StoveFlicker"), 1);
    // Brighter and dimmer over a second of the loop: the fire is alive.
    long dimmest = 0, brightest = 0;
    for (int i = 0; i < 8; ++i) {
        game.run(130);
        const Shot shot = game.screenshot();
        ASSERT_TRUE(shot.valid());
        const long b = fireBrightness(shot);
        dimmest = i == 0 ? b : std::min(dimmest, b);
        brightest = std::max(brightest, b);
    }
    EXPECT_GT(brightest - dimmest, brightest / 50) << "the fire stands still";
}

TEST_F(IronmongerSceneScenario, IsPlayedToItsEnd) { playToItsEnd("scene-7"); }

}  // namespace
