// The Kestrel Line's office played in the real game from a scene step of its
// own (the story's step for it is still to be written): the desk lamp's flame
// lives, and the automated player finds every goal until the scene ends.
#include "tests/scenario/DirectSceneScenario.h"

namespace {

class KestrelOfficeSceneScenario : public DirectSceneScenario {
protected:
    void SetUp() override { startScene(10, "10_KestrelOffice"); }
};

TEST_F(KestrelOfficeSceneScenario, LampFlameFlickersUnderItsShade) {
    // The chimney and the glow round it on Penhallow's desk.
    expectLightFlickers("LampFlicker", 190, 290, 240, 350);
}

TEST_F(KestrelOfficeSceneScenario, IsPlayedToItsEnd) { expectPlayedToItsEnd("scene-10"); }

}  // namespace
