// The docks by night played in the real game from a scene step of its own
// (chapter two's story does not reach it yet): the near lamp flickers over the
// quay, and the automated player finds every goal until the scene ends.
#include "tests/scenario/PaintedSceneScenario.h"

namespace {

class DocksByNightScenario : public PaintedSceneScenario {
protected:
    DocksByNightScenario() : PaintedSceneScenario(9, "09_DocksByNight") {}
};

TEST_F(DocksByNightScenario, LampFlickersOverTheQuay) {
    player.dismissTutorial();
    ASSERT_EQ(animationsNamed("anim_LampFlicker"), 1);
    // Gas burns steadier than a fire, but the glow round the lamp's head still
    // dips and swells over a second of the loop.
    const BrightnessRange lamp = brightnessOver(424, 76, 516, 166);
    EXPECT_GT(lamp.brightest - lamp.dimmest, lamp.brightest / 50) << "the lamp stands still";
}

TEST_F(DocksByNightScenario, IsPlayedToItsEnd) { playToTheEnd("scene-9"); }

}  // namespace
