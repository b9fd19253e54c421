// The ironmonger's shop played in the real game from a scene step of its own
// (chapter two's story does not reach it yet): the stove's fire moves, and the
// automated player finds every goal until the scene ends.
#include "tests/scenario/PaintedSceneScenario.h"

namespace {

class IronmongerSceneScenario : public PaintedSceneScenario {
protected:
    IronmongerSceneScenario() : PaintedSceneScenario(7, "07_Ironmonger") {}
};

TEST_F(IronmongerSceneScenario, StoveFireFlickersInItsPlace) {
    player.dismissTutorial();
    ASSERT_EQ(animationsNamed("anim_StoveFlicker"), 1);
    // Brighter and dimmer over a second of the loop, over the firebox door.
    const BrightnessRange fire = brightnessOver(140, 440, 202, 492);
    EXPECT_GT(fire.brightest - fire.dimmest, fire.brightest / 50) << "the fire stands still";
}

TEST_F(IronmongerSceneScenario, IsPlayedToItsEnd) { playToTheEnd("scene-7"); }

}  // namespace
