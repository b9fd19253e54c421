/*
 * Draws a scene through a real GL window and reads pixels back to check what a player sees. The
 * SceneDraw fixture sets up graphics at 1024 by 768 and writes a still one-sprite animation file.
 * drawn clears the frame to paper, draws the scene and samples one pixel. One test checks where
 * pictures, an animation item and a rain area land, and how a clicked item fades. The other checks
 * that two items using one picture share a single texture, and that releasing and restoring GL
 * frees it and uploads it only once.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/GLGraphics.h"
#include "engine/render/GLTexture.h"
#include "game/scene/CollectableItemRenderer.h"
#include "game/scene/RainRenderer.h"
#include "tests/scene/SceneFiles.h"
#include "tests/scene/SceneStage.h"

namespace {

const Color paper(236, 224, 196);
const Color boardRed(200, 60, 40);
const Color ringGreen(40, 90, 60);

// Red, green and blue must each lie within the tolerance, and alpha is not compared. The default
// tolerance of 4 is widened to 8 for the half-faded check.
bool near(const Color& a, const Color& b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string describe(const Color& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

class SceneDraw : public SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        ASSERT_TRUE(window->isOpen());
        g.initialise(1024, 768, 1000);
        // A still animation of one board sprite at its top-left corner.
        writeSceneFile(dir, "still.xml", R"(<Scene name="still" loop="1" length="100">
            <Screen Width="40" Height="40"/>
            <Object file="board.png" type="0">
              <KeyFrame TimeStamp="0" TypeInterpolator="0" Type="0" x="0" y="0" z="0" ScaleX="100" ScaleY="100"
                        Angle="0" Red="255" Green="255" Blue="255" Alpha="255"/>
              <KeyFrame TimeStamp="100" TypeInterpolator="0" Type="0" x="0" y="0" z="0" ScaleX="100" ScaleY="100"
                        Angle="0" Red="255" Green="255" Blue="255" Alpha="255"/>
            </Object></Scene>)");
    }
    Color drawn(int x, int y) {
        g.clear();
        // Paper fills the whole area first, so any pixel the scene leaves alone reads as paper.
        g.fillRect(0, 0, 1024, 768, paper);
        scene->draw(g);
        return window->readPixel(x, y);
    }
    GLGraphics g;
};

// What the player sees: tinted pictures, holes that show the scene, the
// animation at its item's place, and a collected item fading to nothing.
TEST_F(SceneDraw, ItemsAppearWhereTheyLieAndFadeWhenCollected) {
    // Cup and ring are in group 1, while the clock animation and the rain are in group 6. The
    // renderer rules give the clock renderer 4, the rain 3, the ring 1 and every other item 0.
    // Only CUP is a goal.
    writeScene(item("cup", "board.png", 1, 100, 100, 0, 10) + item("ring", "ring.png", 1, 200, 100, 0, 11) +
                   item("clock", "still.xml", 1, 300, 300, 0, 20) + item("rain", "", 0, 0, 600, 0, 21),
               R"(<Rule groupId="1" typeId="10" type="0"/><Rule groupId="1" typeId="11" type="0"/>
                  <Rule groupId="6" typeId="20" type="0"/><Rule groupId="6" typeId="21" type="0"/>)",
               R"(<CollectGroup><Collect name="CUP" typeId="10" pick="all"/></CollectGroup>)",
               R"(<Rule renderer="4" typeId="20"/><Rule renderer="3" typeId="21"/><Rule renderer="1" typeId="11"/>
                  <Rule renderer="0"/>)");
    enterScene();
    frames(2);

    // Samples are taken inside and just outside each picture. The board at 100,100 still covers
    // 139,139 but not 140,140, and the clock at 300,300 likewise stops before 341,341. The ring is
    // green at 202,102 but paper at 220,120.
    const struct {
        int x, y;
        Color expected;
    } still[] = {
        {110, 110, boardRed}, {139, 139, boardRed}, {140, 140, paper},     {202, 102, ringGreen},
        {220, 120, paper},    {310, 310, boardRed}, {339, 339, boardRed}, {341, 341, paper},
    };
    for (const auto& c : still) {
        const Color seen = drawn(c.x, c.y);
        EXPECT_TRUE(near(seen, c.expected)) << c.x << "," << c.y << ": " << describe(seen);
    }
    // hit gives "-" when no item is hit, here even though the animation's red pixels lie under the
    // click.
    EXPECT_EQ(hit(310, 310), "-") << "the animation is never hit";
    const auto* rain = dynamic_cast<const RainRenderer*>(live("rain")->renderer.get());
    ASSERT_NE(rain, nullptr);
    EXPECT_NE(rain->getRain(), nullptr);
    EXPECT_EQ(rain->getBounds().y, 600);
    // The rain's bounds start at the item's y of 600 and run 168 down, since 600 + 168 = 768, the
    // bottom of the area.
    EXPECT_EQ(rain->getBounds().h, 168);

    press(120, 120);
    // After 31 frames the cup is half faded, so its pixel is the mean of board red and paper
    // within 8 per channel. After 40 more frames only paper is left.
    frames(31);
    const Color half = drawn(120, 120);
    const Color blend((boardRed.r + paper.r) / 2, (boardRed.g + paper.g) / 2, (boardRed.b + paper.b) / 2);
    EXPECT_TRUE(near(half, blend, 8)) << describe(half);
    frames(40);
    EXPECT_TRUE(near(drawn(120, 120), paper)) << "collected: gone";
}

// Catches a picture uploaded once per item instead of once per scene, released
// twice (the second delete would hit a name the GL has handed on) or not
// brought back after the window's GL context is rebuilt.
TEST_F(SceneDraw, ItemsOfOnePictureShareOneTextureThroughAModeSwitch) {
    const long long before = GLTexture::getUploadedBytes();
    writeScene(item("cup", "board.png", 1, 100, 100, 0, 10) + item("saucer", "board.png", 1, 300, 100, 0, 10),
               R"(<Rule groupId="1" typeId="10" type="0"/>)",
               R"(<CollectGroup><Collect name="CUP" typeId="10" pick="all"/></CollectGroup>)", R"(<Rule renderer="0"/>)");
    enterScene();
    frames(2);
    const auto* cup = dynamic_cast<const TexItemRenderer*>(live("cup")->renderer.get());
    const auto* saucer = dynamic_cast<const TexItemRenderer*>(live("saucer")->renderer.get());
    ASSERT_TRUE(cup && saucer);
    EXPECT_EQ(cup->getTexture(), saucer->getTexture());
    // One 64 by 64 upload at 4 bytes a pixel covers both items.
    const long long boardBytes = 64 * 64 * 4;
    EXPECT_EQ(GLTexture::getUploadedBytes() - before, boardBytes);

    // Releasing GL must bring the uploaded byte count back to where it was before the scene.
    // Restoring must upload the shared picture once, not once per item.
    scene->releaseGL();
    EXPECT_EQ(GLTexture::getUploadedBytes(), before);
    EXPECT_EQ(hit(310, 110), "saucer") << "clicks read the kept pixels";
    scene->restoreGL();
    EXPECT_EQ(GLTexture::getUploadedBytes() - before, boardBytes);
    EXPECT_TRUE(near(drawn(110, 110), boardRed));
    EXPECT_TRUE(near(drawn(310, 110), boardRed));
}

}  // namespace
