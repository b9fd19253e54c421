#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <GL/gl.h>

#include "engine/app/Config.h"
#include "engine/render/GLTexture.h"
#include "tests/app/AppTestSupport.h"

namespace {

bool exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// F8 writes the frame last shown to the lowest free number, never over an
// existing file, into the save folder under the user-data root.
TEST(Screenshot, FillsTheLowestFreeNumberWithTheShownFrame) {
    const std::string root = makeTempDir();
    ASSERT_FALSE(root.empty());
    ScopedEnv appData("APPDATA", root.c_str());
    const std::string savedFolder = Config::instance().saveFolder;
    Config::instance().saveFolder = "Shots/Nested";
    const std::string folder = root + "/Shots/Nested/ScreenShots/";

    std::vector<std::string> log;
    ProbeApp app;
    ASSERT_TRUE(app.open());
    auto* painter = new ProbeState("paint", log);
    painter->fill = true;
    painter->fillColor = Color(200, 120, 40);
    app.launchState(painter);
    app.runFrame();

    // The folders are made on demand; ScrShot1 and ScrShot3 are taken already.
    EXPECT_EQ(app.takeScreenshot(), folder + "ScrShot1.bmp");
    std::remove((folder + "ScrShot1.bmp").c_str());
    std::ofstream(folder + "ScrShot1.bmp") << "keep";
    std::ofstream(folder + "ScrShot3.bmp") << "keep";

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
    } probes[] = {{0, 0}, {1023, 0}, {512, 384}, {0, 767}, {1023, 767}};
    for (const auto& p : probes) {
        const Uint8* px = static_cast<const Uint8*>(image->pixels) + p.y * image->pitch +
                          p.x * image->format->BytesPerPixel;
        Uint32 value = 0;
        std::memcpy(&value, px, image->format->BytesPerPixel);
        Uint8 r, g, b;
        SDL_GetRGB(value, image->format, &r, &g, &b);
        EXPECT_EQ(Color(r, g, b), Color(200, 120, 40)) << p.x << "," << p.y;
    }
    SDL_UnlockSurface(image);
    SDL_FreeSurface(image);
    Config::instance().saveFolder = savedFolder;
}

Color pixelAt(int x, int y) {
    Uint8 rgba[4] = {0, 0, 0, 0};
    glReadPixels(x, 767 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return Color(rgba[0], rgba[1], rgba[2]);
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
    EXPECT_EQ(pixelAt(250, 130), Color(255, 0, 0));
    EXPECT_EQ(pixelAt(299, 130), Color(0, 255, 0));
    EXPECT_EQ(pixelAt(199, 99), Color(230, 220, 190));
    EXPECT_EQ(pixelAt(300, 160), Color(230, 220, 190));

    app.hideCursor();
    app.runFrame();
    EXPECT_EQ(pixelAt(250, 130), Color(230, 220, 190));
    app.showCursor();
    app.setCursorImage(nullptr);
    app.runFrame();
    EXPECT_EQ(pixelAt(250, 130), Color(230, 220, 190));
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
