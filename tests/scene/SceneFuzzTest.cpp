/*
 * Feeds damaged input to a scene and plays it with random moves and clicks, using SceneStage to
 * enter, leave, click and step frames. The first test damages the four scene files. The second
 * test plays an intact scene once to get the step state it keeps, then damages that state. Every
 * round first clears the item registry so items from the last round's scene are gone. Damage and
 * clicks both come from a Mutator built with a fixed seed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/flow/GameFlow.h"
#include "game/scene/ItemRegistry.h"
#include "tests/scene/SceneStage.h"
#include "tests/support/Mutator.h"

namespace {

std::vector<uint8_t> bytesOf(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}

// Damaged scene files are entered and played through: whatever the reader makes
// of them, the scene must neither crash nor touch memory it does not own.
TEST_F(SceneStage, DamagedSceneFilesArePlayedWithoutHarm) {
    // Each row is a file name in the test folder and its intact text. Together the four files
    // describe one playable scene.
    const std::string files[][2] = {
        {"items.xml", "<Scene>" + item("cup", "board.png", 1, 100, 100, 0, 10) +
                          item("ring", "ring.png", 2, 110, 110, 0, 10) + item("key", "board.png", 3, 300, 300, 1, 30) +
                          item("wall", "board.png", 0, 0, 0, 0, 20) + "</Scene>"},
        {"groups.xml", R"(<ItemGroupRules><Rule groupId="1" typeId="10" type="0"/><Rule groupId="4" typeId="30" type="1"/>
                          <Rule groupId="6" typeId="20" type="0"/></ItemGroupRules>)"},
        {"mechanics.xml", R"(<SceneMechanics><CollectGroup identifier="FIND_X_ITEMS">
                             <Collect name="A" typeId="10,30" pick="random" count="1"/></CollectGroup>
                             <CollectGroup><Collect name="B" typeId="10" pick="first"/></CollectGroup></SceneMechanics>)"},
        {"renderers.xml", R"(<ItemRendererRules><Rule renderer="1" groupId="6"/><Rule renderer="2" typeId="30"/>
                             <Rule renderer="0"/></ItemRendererRules>)"},
    };
    Mutator mutator(20261208);
    const int rounds = Mutator::iterations(60);
    for (int round = 0; round < rounds; ++round) {
        ItemRegistry::instance().clearAll();
        for (const auto& file : files) {
            const std::vector<uint8_t> original = bytesOf(file[1]);
            // About one file in three is written intact, since below(3) is 0 for one of its three
            // values, so damage in one file meets sound data in the others.
            writeBytes(dir.at(file[0]), mutator.below(3) == 0 ? original : mutator.mutate(original));
        }
        enterScene();
        for (int click = 0; click < 12; ++click) {
            // Clicks fall between 0 and 419 on each axis, which covers every item placed in these
            // scenes.
            const int x = int(mutator.below(420)), y = int(mutator.below(420));
            move(x, y);
            press(x, y);
            frames(8, 50);
        }
        frames(30, 50);
        leaveScene();
    }
}

// A profile's kept scene progress, damaged: the scene starts afresh or where the
// bytes say, but every item ends in a group a scene can hold, and the scene
// plays on.
TEST_F(SceneStage, DamagedKeptProgressNeverLeavesTheSceneBroken) {
    writeScene(item("cup", "board.png", 1, 100, 100, 0, 10) + item("ring", "ring.png", 2, 200, 100, 0, 10) +
                   item("key", "board.png", 3, 300, 100, 0, 11) + item("spare", "board.png", 1, 0, 300, 1, 30),
               R"(<Rule groupId="1" typeId="10" type="0"/><Rule groupId="1" typeId="11" type="0"/>
                  <Rule groupId="4" typeId="30" type="1"/>)",
               R"(<CollectGroup><Collect name="A" typeId="10" pick="random" count="1"/></CollectGroup>
                  <CollectGroup><Collect name="B" typeId="11" pick="all"/></CollectGroup>)",
               R"(<Rule renderer="0"/>)");
    enterScene();
    move(20, 320);
    press(20, 320);  // the spare hint
    frames(70);
    leaveScene();
    // The state step 0 kept after the intact play is what every round damages. It is dereferenced
    // directly, so that first play must have left a state.
    const std::vector<uint8_t> kept = *GameFlow::instance().getStepState(0);
    Mutator mutator(20261209);
    const int rounds = Mutator::iterations(300);
    for (int round = 0; round < rounds; ++round) {
        ItemRegistry::instance().clearAll();
        // Each round damages the intact kept bytes afresh, not the previous round's result.
        GameFlow::instance().setStepState(0, mutator.mutate(kept));
        enterScene();
        for (const char* name : {"cup", "ring", "key", "spare"}) {
            // Whatever the bytes held, each item must end in one of groups 1 to 4.
            const int group = groupOf(name);
            ASSERT_TRUE(group == 1 || group == 2 || group == 3 || group == 4) << name << " in " << group;
        }
        for (int click = 0; click < 6; ++click) {
            const int x = int(mutator.below(420)), y = int(mutator.below(420));
            move(x, y);
            press(x, y);
            frames(4, 50);
        }
        frames(30, 50);
        leaveScene();
    }
}

}  // namespace
