// The ironmonger's shop played in the real game from a scene step of its own
// (chapter two's story does not reach it yet): the stove's fire moves, and the
// automated player finds every goal until the scene ends.
#include "tests/scenario/DirectSceneScenario.h"

namespace {

class IronmongerSceneScenario : public DirectSceneScenario {
protected:
    void SetUp() override { startScene(7, "07_Ironmonger"); }
};

TEST_F(IronmongerSceneScenario, StoveFireFlickersInItsPlace) {
    // The stove's firebox door.
    expectLightFlickers("StoveFlicker", 140, 440, 202, 492);
}

TEST_F(IronmongerSceneScenario, IsPlayedToItsEnd) { expectPlayedToItsEnd("scene-7"); }

}  // namespace
