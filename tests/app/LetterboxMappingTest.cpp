#include <gtest/gtest.h>

#include "engine/core/LetterboxMapping.h"

namespace {

constexpr int kW = 1024;
constexpr int kH = 768;

std::string text(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

std::string text(const Point& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

}  // namespace

// Wider, taller, smaller and larger windows: the picture keeps its shape, is
// centred, and the bars take the rest.
TEST(LetterboxMapping, PicturePlaceForWindowsOfEveryShape) {
    struct Case {
        int w, h;
        const char* picture;
        double scale;
    } cases[] = {
        {1024, 768, "0,0 1024x768", 1.0},           {1920, 1080, "240,0 1440x1080", 1.40625},
        {800, 600, "0,0 800x600", 0.78125},          {1600, 1200, "0,0 1600x1200", 1.5625},
        {1280, 1024, "0,32 1280x960", 1.25},         {2000, 768, "488,0 1024x768", 1.0},
        {1024, 1000, "0,116 1024x768", 1.0},         {640, 800, "0,160 640x480", 0.625},
        {3840, 2160, "480,0 2880x2160", 2.8125},     {0, -5, "0,0 1x1", 1.0 / 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        LetterboxMapping m(kW, kH, c.w, c.h);
        EXPECT_EQ(text(m.picture()), c.picture);
        EXPECT_DOUBLE_EQ(m.scale(), c.scale);
        EXPECT_EQ(m.isIdentity(), c.w == kW && c.h == kH);
    }
}

// Window pixels to logical ones, the bars clamped to the picture's nearest edge.
TEST(LetterboxMapping, WindowPointsReachTheScreensInLogicalPixels) {
    struct Case {
        int w, h;
        Point window;
        const char* logical;
    } cases[] = {
        {1920, 1080, {960, 540}, "512,384"},  {1920, 1080, {240, 0}, "0,0"},
        {1920, 1080, {239, 500}, "0,355"},    {1920, 1080, {0, 0}, "0,0"},
        {1920, 1080, {1679, 1079}, "1023,767"}, {1920, 1080, {1680, 300}, "1023,213"},
        {1920, 1080, {1919, -40}, "1023,0"},  {1280, 1024, {640, 10}, "512,0"},
        {1280, 1024, {640, 1000}, "512,767"}, {800, 600, {799, 599}, "1023,767"},
        {800, 600, {400, 300}, "512,384"},    {1024, 768, {17, 700}, "17,700"},
        {1600, 1200, {1599, 0}, "1023,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + text(c.window));
        EXPECT_EQ(text(LetterboxMapping(kW, kH, c.w, c.h).toLogical(c.window)), c.logical);
    }
}

// A logical place sent to the window (the game moving the pointer) comes back as
// the same place; in a shrunk window every window pixel survives the trip instead.
TEST(LetterboxMapping, RoundTripsLandWhereTheyStarted) {
    const Point sizes[] = {{1024, 768}, {1920, 1080}, {1600, 1200}, {1280, 1024}, {3840, 2160}, {1366, 768}};
    for (const Point& s : sizes) {
        const LetterboxMapping m(kW, kH, s.x, s.y);
        int misses = 0;
        for (int x = 0; x < kW; ++x) misses += m.toLogical(m.toWindow(Point(x, x * kH / kW))).x != x;
        for (int y = 0; y < kH; ++y) misses += m.toLogical(m.toWindow(Point(y, y))).y != y;
        EXPECT_EQ(misses, 0) << s.x << "x" << s.y;
    }
    const Point shrunk[] = {{800, 600}, {917, 688}, {320, 240}};
    for (const Point& s : shrunk) {
        const LetterboxMapping m(kW, kH, s.x, s.y);
        const Rect& p = m.picture();
        int misses = 0;
        for (int x = p.x; x < p.x + p.w; ++x) misses += m.toWindow(m.toLogical(Point(x, p.y))).x != x;
        for (int y = p.y; y < p.y + p.h; ++y) misses += m.toWindow(m.toLogical(Point(p.x, y))).y != y;
        EXPECT_EQ(misses, 0) << s.x << "x" << s.y;
    }
}

// Relative motion is scaled, and the steps add up to the change of position, so
// nothing dragged with the pointer drifts away from it.
TEST(LetterboxMapping, RelativeMotionIsScaledAndAddsUp) {
    const LetterboxMapping wide(kW, kH, 1920, 1080);
    EXPECT_EQ(text(wide.toLogicalMotion(Point(960, 540), Point(14, -14))), "10,-10");
    // Motion inside a bar moves nothing.
    EXPECT_EQ(text(wide.toLogicalMotion(Point(100, 540), Point(50, 0))), "0,0");

    const Point sizes[] = {{800, 600}, {1920, 1080}, {1600, 1200}};
    for (const Point& s : sizes) {
        const LetterboxMapping m(kW, kH, s.x, s.y);
        const Rect& p = m.picture();
        int sum = 0;
        for (int x = p.x + 1; x < p.x + p.w; x += 1) sum += m.toLogicalMotion(Point(x, p.y), Point(1, 0)).x;
        EXPECT_EQ(sum, m.toLogical(Point(p.x + p.w - 1, p.y)).x - m.toLogical(Point(p.x, p.y)).x)
            << s.x << "x" << s.y;
    }
}

// Clip boxes follow the picture, so a clipped panel shows the same part at any size.
TEST(LetterboxMapping, RectanglesScaleWithThePicture) {
    EXPECT_EQ(text(LetterboxMapping(kW, kH, 1920, 1080).toWindow(Rect(100, 100, 200, 100))), "381,141 281x140");
    EXPECT_EQ(text(LetterboxMapping(kW, kH, 1920, 1080).toWindow(Rect(0, 0, kW, kH))), "240,0 1440x1080");
    EXPECT_EQ(text(LetterboxMapping(kW, kH, 1280, 1024).toWindow(Rect(0, 700, 50, 68))), "0,907 63x85");
    EXPECT_EQ(text(LetterboxMapping(kW, kH, kW, kH).toWindow(Rect(5, 6, 7, 8))), "5,6 7x8");
}

// The first window: the picture's size when it fits beside the borders, else the
// largest one of the same shape that does.
TEST(LetterboxMapping, OpeningWindowFitsTheDesktop) {
    const Point frame(40, 80);
    struct Case {
        int w, h;
        const char* size;
    } cases[] = {
        {1920, 1080, "1024,768"}, {1280, 1024, "1024,768"}, {1064, 848, "1024,768"}, {1366, 768, "917,688"},
        {1024, 768, "917,688"},   {800, 600, "693,520"},    {0, 0, "1024,768"},     {30, 60, "1024,768"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(LetterboxMapping::openingWindowSize(kW, kH, c.w, c.h, frame)), c.size) << c.w << "x" << c.h;
}
