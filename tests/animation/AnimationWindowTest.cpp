// Keyframe animations and frame strips drawn in a real window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/gui/Animation2D.h"
#include "engine/gui/AnimationPlayer.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/GLTexture.h"
#include "tests/support/DisplayKeeper.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/PixelCheck.h"
#include "tests/support/TestApp.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestTexture.h"
#include "tests/support/ZipWriter.h"

namespace {

const bool displayKept = keepDisplayOpenDuringTests();

const Color kRed(255, 0, 0);
const Color kGreen(0, 255, 0);
const Color kBlue(0, 0, 255);
const Color kYellow(255, 255, 0);
const Color kNothing(0, 0, 0);

std::string animationFile(const std::string& name) {
    const char* data = std::getenv("CV_TEST_DATA");
    return std::string(data ? data : "tests/data") + "/animations/" + name;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class StageScreen final : public ScreenBase {
public:
    StageScreen() : ScreenBase("stage") {}

protected:
    void loadResources() override {}
    void createWidgets() override {}
};

class AnimationWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window = new GLTestWindow(1024, 768); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(displayKept);
        ASSERT_TRUE(window->isOpen());
        g.initialise(1024, 768, 1000);
        g.clear();
    }

    static GLTestWindow* window;
    GLGraphics g;
    TestApp app;
};

GLTestWindow* AnimationWindow::window = nullptr;

}  // namespace

// stage.xml, drawn with its corner at (10, 20): a 16 x 16 square going from red
// at (100, 100) to blue at (300, 100) at twice the size; a 32 x 8 green bar
// turned 90 degrees about its centre at (100, 200); a type-1 sprite at (200, 250)
// that must not show. Catches sprites placed from the wrong corner, scaling or
// turning about the wrong point, colours not applied, and type-1 sprites drawn.
TEST_F(AnimationWindow, SpritesLandWhereTheirKeyFramesPutThem) {
    AnimationPlayer player;
    player.loadAnimation(1, animationFile("stage.xml"));
    ASSERT_TRUE(player.isLoaded(1));
    Animation2D& anim = *player.getAnimation(1);
    player.play(1, 0);

    anim.drawElements(g, 10.0f, 20.0f);
    EXPECT_TRUE(pixelIs(*window, 110, 120, kRed, 2));
    EXPECT_TRUE(pixelIs(*window, 125, 135, kRed, 2));
    EXPECT_TRUE(pixelIs(*window, 109, 120, kNothing, 2));
    EXPECT_TRUE(pixelIs(*window, 126, 135, kNothing, 2));
    // The bar: centre (110 + 16, 220 + 4) = (126, 224), now 8 wide and 32 tall.
    EXPECT_TRUE(pixelIs(*window, 126, 209, kGreen, 2));
    EXPECT_TRUE(pixelIs(*window, 126, 238, kGreen, 2));
    EXPECT_TRUE(pixelIs(*window, 122, 224, kGreen, 2));
    EXPECT_TRUE(pixelIs(*window, 118, 224, kNothing, 2));
    EXPECT_TRUE(pixelIs(*window, 134, 224, kNothing, 2));
    EXPECT_TRUE(pixelIs(*window, 218, 278, kNothing, 2));

    for (int i = 0; i < 120; ++i) anim.advance(10);
    g.clear();
    anim.drawElements(g, 10.0f, 20.0f);
    // Doubled about its centre (310 + 8, 120 + 8): 302..333 by 112..143.
    EXPECT_TRUE(pixelIs(*window, 302, 112, kBlue, 2));
    EXPECT_TRUE(pixelIs(*window, 333, 143, kBlue, 2));
    EXPECT_TRUE(pixelIs(*window, 301, 120, kNothing, 2));
    EXPECT_TRUE(pixelIs(*window, 334, 120, kNothing, 2));
    EXPECT_TRUE(pixelIs(*window, 310, 111, kNothing, 2));
    EXPECT_TRUE(pixelIs(*window, 110, 120, kNothing, 2));

    // Hidden widgets draw nothing.
    g.clear();
    anim.setVisible(false);
    anim.drawElements(g, 10.0f, 20.0f);
    EXPECT_TRUE(pixelIs(*window, 310, 120, kNothing, 2));
}

// A 2 x 3 grid of 10 x 10 frames numbered down the columns: frame k shows the
// colour of cell (k div 3, k mod 3). Catches frames read along rows, frames past
// the count, and mirroring that shows another frame.
TEST_F(AnimationWindow, FrameStripShowsItsFramesDownEachColumn) {
    const Color cells[6] = {kRed, kGreen, kBlue, kYellow, Color(0, 255, 255), Color(255, 0, 255)};
    // The left half of each cell darker, to see mirroring.
    std::vector<Color> px;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) {
            const Color c = cells[(x / 10) * 3 + y / 10];
            px.push_back(x % 10 < 5 ? Color(c.r / 2, c.g / 2, c.b / 2) : c);
        }
    TestTexture texture(20, 30, 32, 32, px);
    Animation strip(&texture, 10, 10, 2, 3, 5, 50);
    ASSERT_EQ(strip.getFrameCount(), 5);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        g.clear();
        strip.draw(g, 100, 100);
        strip.draw(g, 200, 100, true);
        const Color full = cells[k];
        const Color half(full.r / 2, full.g / 2, full.b / 2);
        EXPECT_TRUE(pixelIs(*window, 101, 105, half, 2));
        EXPECT_TRUE(pixelIs(*window, 108, 105, full, 2));
        EXPECT_TRUE(pixelIs(*window, 201, 105, full, 2));
        EXPECT_TRUE(pixelIs(*window, 208, 105, half, 2));
        EXPECT_TRUE(pixelIs(*window, 110, 105, kNothing, 2));
        strip.update(49);
        EXPECT_EQ(strip.getFrame(), k);
        strip.update(1);
    }
}

// Catches an animation or its pictures read around the content streams, which
// would miss a folder packed into a scrambled archive.
TEST_F(AnimationWindow, ZippedFolderPlaysLikeAPlainOne) {
    ZipWriter zip;
    for (const char* name : {"stage.xml", "white16.png", "bar32x8.png"})
        zip.add(name, readBytes(animationFile(name)), true);
    TempDir dir;
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("anims.zip"), ZipWriter::scramble(zip.bytes(), 0x5A)));
    AnimationPlayer player;
    player.loadAnimation(1, dir.at("anims/stage.xml"));
    ASSERT_TRUE(player.isLoaded(1));
    player.play(1, 0);
    player.getAnimation(1)->drawElements(g, 0.0f, 0.0f);
    EXPECT_TRUE(pixelIs(*window, 108, 108, kRed, 2));
    EXPECT_TRUE(pixelIs(*window, 116, 190, kGreen, 2));
}

// Catches the widget's position added twice (the manager already moves the
// origin), a widget left in a manager it moved from or after remove, an
// animation leaked by remove, and moves while stopped.
TEST_F(AnimationWindow, ShownThroughAWidgetManagerAtItsPlace) {
    StageScreen screen;
    WidgetManager manager(&screen);
    AnimationPlayer player;
    const int texturesBefore = GLTexture::getTextureCount();
    player.loadAnimation(1, animationFile("stage.xml"));
    // Two pictures, the non-picture sprite loads none.
    EXPECT_EQ(GLTexture::getTextureCount(), texturesBefore + 2);
    player.playAt(1, 0, 50, 60, &manager);
    ASSERT_EQ(manager.getWidgets().size(), 1u);
    manager.update(10, &screen);
    manager.draw(g, screen);
    EXPECT_TRUE(pixelIs(*window, 150, 160, kRed, 2));
    EXPECT_TRUE(pixelIs(*window, 165, 175, kRed, 2));
    EXPECT_TRUE(pixelIs(*window, 149, 160, kNothing, 2));
    EXPECT_TRUE(pixelIs(*window, 166, 175, kNothing, 2));

    player.moveTo(1, 0, 0);
    EXPECT_EQ(player.getAnimation(1)->getRect().x, 0);
    player.stop(1);
    player.moveTo(1, 70, 70);
    EXPECT_EQ(player.getAnimation(1)->getRect().x, 0);
    WidgetManager other(&screen);
    player.playAt(1, 0, 5, 5, &other);
    EXPECT_TRUE(manager.getWidgets().empty());
    player.remove(1, nullptr);
    EXPECT_TRUE(other.getWidgets().empty());
    EXPECT_FALSE(player.isLoaded(1));
    // Removed means deleted, pictures and all.
    EXPECT_EQ(GLTexture::getTextureCount(), texturesBefore);
}

namespace {
long allocations = 0;
}  // namespace

// Every plain form is replaced, so that whatever allocates, frees through the same pair.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size) {
    if (void* p = operator new(size, std::nothrow)) return p;
    std::abort();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

// Frame updates and drawing run every frame: catches any allocation in them,
// through a one-shot run to its end and a loop through several restarts.
TEST_F(AnimationWindow, FramesAllocateNothing) {
    AnimationPlayer player;
    player.loadAnimation(1, animationFile("stage.xml"));
    player.loadAnimation(2, animationFile("loop.xml"));
    ASSERT_TRUE(player.isLoaded(1) && player.isLoaded(2));
    player.play(1, 0);
    player.play(2, 0);
    Animation2D& stage = *player.getAnimation(1);
    Animation2D& loop = *player.getAnimation(2);
    const long before = allocations;
    for (int i = 0; i < 300; ++i) {
        stage.advance(10);
        loop.advance(10);
        stage.drawElements(g, 0.0f, 0.0f);
        loop.drawElements(g, 0.0f, 0.0f);
    }
    EXPECT_EQ(allocations - before, 0);
}
