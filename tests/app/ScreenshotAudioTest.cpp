#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/app/Config.h"
#include "engine/render/GLTexture.h"
#include "engine/render/Graphics.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

bool exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

Color bmpPixel(SDL_Surface* image, int x, int y) {
    const Uint8* px = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * image->format->BytesPerPixel;
    Uint32 value = 0;
    std::memcpy(&value, px, image->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(value, image->format, &r, &g, &b);
    return Color(r, g, b);
}

// Draws the top half of the window in one colour and the bottom half in another,
// so that a picture saved upside down does not pass for the right one.
class HalvesState final : public GameState {
public:
    void handleKeyEvent(KeyEvent&) override {}
    void handleEvent(MouseEvent&) override {}
    void launch(GameApp& app) override { app.pushState(this); }
    void enter(GameApp&) override {}
    void exit(GameApp&) override {}
    void suspend(GameApp&) override { active = false; }
    void activate(GameApp&) override { active = true; }
    void draw(Graphics& g) override {
        g.fillRect(0, 0, 1024, 384, top);
        g.fillRect(0, 384, 1024, 384, bottom);
    }
    void update(int) override {}
    void releaseGL() override {}
    void restoreGL() override {}

    Color top, bottom;
};

// F8 writes the frame drawn in the frame it was pressed in, right way up, to the
// lowest free number, never over an existing file, into the save folder under the
// user-data root.
TEST(Screenshot, SavesTheFrameJustDrawnToTheLowestFreeNumber) {
    TempDir root;
    ASSERT_FALSE(root.path().empty());
    ScopedEnv appData("APPDATA", root.path().c_str());
    const std::string savedFolder = Config::instance().saveFolder;
    Config::instance().saveFolder = "Shots/Nested";
    const std::string folder = root.path() + "/Shots/Nested/ScreenShots/";

    ProbeApp app;
    ASSERT_TRUE(app.open());
    auto* painter = new HalvesState;
    painter->top = painter->bottom = Color(200, 120, 40);
    app.launchState(painter);
    app.runFrame();

    // The folders are made on demand; ScrShot1 and ScrShot3 are taken already.
    EXPECT_EQ(app.takeScreenshot(), folder + "ScrShot1.bmp");
    std::remove((folder + "ScrShot1.bmp").c_str());
    std::ofstream(folder + "ScrShot1.bmp") << "keep";
    std::ofstream(folder + "ScrShot3.bmp") << "keep";

    // The frame in which F8 arrives shows new colours: the file must hold them,
    // not what the back buffer held before that frame was drawn.
    painter->top = Color(30, 160, 60);
    painter->bottom = Color(20, 40, 180);
    pushKey(SDLK_F8, true);
    app.runFrame();
    const std::string shot = folder + "ScrShot2.bmp";
    ASSERT_TRUE(exists(shot));
    std::ifstream kept(folder + "ScrShot1.bmp");
    std::string word;
    kept >> word;
    EXPECT_EQ(word, "keep");
    EXPECT_EQ(app.takeScreenshot(), folder + "ScrShot4.bmp");

    SDL_Surface* image = SDL_LoadBMP(shot.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 1024);
    EXPECT_EQ(image->h, 768);
    EXPECT_EQ(image->format->BitsPerPixel, 32);
    SDL_LockSurface(image);
    const struct {
        int x, y;
        Color expected;
    } probes[] = {{0, 0, painter->top},         {1023, 0, painter->top},      {512, 383, painter->top},
                  {512, 384, painter->bottom}, {0, 767, painter->bottom}, {1023, 767, painter->bottom}};
    for (const auto& p : probes) EXPECT_EQ(bmpPixel(image, p.x, p.y), p.expected) << p.x << "," << p.y;
    SDL_UnlockSurface(image);
    SDL_FreeSurface(image);
    Config::instance().saveFolder = savedFolder;
}

// The software cursor is drawn last, its top-left corner at the pointer, and only
// while it is visible.
TEST(SoftwareCursor, DrawnAtThePointerWhileVisible) {
    const char* data = std::getenv("CV_TEST_DATA");
    ASSERT_NE(data, nullptr);
    std::vector<std::string> log;
    ProbeApp app;
    ASSERT_TRUE(app.open());
    auto* paper = new ProbeState("paper", log);
    paper->fill = true;
    paper->fillColor = Color(230, 220, 190);
    app.launchState(paper);
    app.setCursorImage(new GLTexture(std::string(data) + "/images/frame_100x60.png"));
    SDL_WarpMouse(200, 100);
    SDL_PumpEvents();

    app.runFrame();
    EXPECT_EQ(app.pixel(250, 130), Color(255, 0, 0));
    EXPECT_EQ(app.pixel(299, 130), Color(0, 255, 0));
    EXPECT_EQ(app.pixel(199, 99), Color(230, 220, 190));
    EXPECT_EQ(app.pixel(300, 160), Color(230, 220, 190));

    app.hideCursor();
    app.runFrame();
    EXPECT_EQ(app.pixel(250, 130), Color(230, 220, 190));
    app.showCursor();
    app.setCursorImage(nullptr);
    app.runFrame();
    EXPECT_EQ(app.pixel(250, 130), Color(230, 220, 190));
}

// Without a sound device the game must still get its window, and run silently.
TEST(Audio, MissingSoundDeviceStillOpensTheWindow) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    ProbeApp app;
    testing::internal::CaptureStdout();
    const bool opened = app.open();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(app.hasAudio());
    EXPECT_NE(out.find("Unable to open audio!\n"), std::string::npos);
    std::vector<std::string> log;
    app.launchState(new ProbeState("s", log));
    EXPECT_TRUE(app.runFrame());
}

TEST(Audio, DummyDriverOpensTheDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ProbeApp app;
    ASSERT_TRUE(app.open());
    EXPECT_TRUE(app.hasAudio());
}

}  // namespace
