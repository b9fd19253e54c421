// The docks by night played in the real game from a scene step of its own
// (before chapter two's story reaches it): the near lamp flickers over the
// quay, and the automated player finds every goal until the scene ends.
#include "tests/scenario/DirectSceneScenario.h"

namespace {

class DocksByNightScenario : public DirectSceneScenario {
protected:
    void SetUp() override { startScene(9, "09_DocksByNight"); }
};

// Gas burns steadier than a fire, but the glow round the lamp's head still dips
// and swells over a second of the loop.
TEST_F(DocksByNightScenario, LampFlickersOverTheQuay) { expectLightFlickers("LampFlicker", 424, 76, 516, 166); }

TEST_F(DocksByNightScenario, IsPlayedToItsEnd) { expectPlayedToItsEnd("scene-9"); }

}  // namespace
