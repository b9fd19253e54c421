// Pictures written by other tools (tests/data/make_other_tool_files.sh): every
// PNG colour type and depth, JPEG and BMP, and damaged files that once hung or
// crashed the loader. No window needed.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SDLSurfaceImage.h"
#include "tests/render/textures/TextureTestFiles.h"
#include "tests/support/TempDir.h"

namespace {

std::string show(const Color& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

const Color kRed(200, 40, 30, 255), kBlue(20, 90, 180, 255);

TEST(OtherToolPicturesTest, EveryPngColourTypeDecodesToTheRightColours) {
    struct Probe {
        int x, y;
        Color want;
    };
    struct Case {
        const char* file;
        int width, height, bitsPerPixel;
        std::vector<Probe> probes;
    };
    // Grey rows go 51, 102, 153, 204 from the top; alpha columns of the RGBA
    // files go up by 51 from 0; x 3 and on is blue in the two-colour files.
    const Case cases[] = {
        {"grey8.png", 6, 4, 8, {{0, 0, Color(51, 51, 51, 255)}, {5, 3, Color(204, 204, 204, 255)}}},
        {"grey4.png", 6, 4, 8, {{0, 1, Color(102, 102, 102, 255)}, {5, 3, Color(204, 204, 204, 255)}}},
        {"grey16.png", 6, 4, 8, {{0, 2, Color(153, 153, 153, 255)}, {5, 3, Color(204, 204, 204, 255)}}},
        {"grey8_trns.png", 6, 4, 32, {{0, 0, Color(51, 51, 51, 0)}, {5, 0, Color(51, 51, 51, 0)},
                                      {0, 1, Color(102, 102, 102, 255)}, {3, 3, Color(204, 204, 204, 255)}}},
        {"grey_alpha.png", 6, 4, 32, {{0, 0, Color(51, 51, 51, 64)}, {1, 3, Color(204, 204, 204, 96)}}},
        {"palette.png", 6, 4, 8, {{0, 0, kRed}, {3, 0, kBlue}, {5, 3, kBlue}}},
        {"palette_trns.png", 6, 4, 32, {{2, 3, kRed}, {3, 0, Color(20, 90, 180, 0)}}},
        {"rgb.png", 6, 4, 32, {{2, 0, kRed}, {3, 3, kBlue}}},
        {"rgb16.png", 6, 4, 32, {{2, 0, kRed}, {3, 3, kBlue}}},
        {"rgba.png", 6, 4, 32, {{0, 0, Color(200, 40, 30, 0)}, {2, 1, Color(200, 40, 30, 102)}, {5, 3, kRed}}},
        {"rgba16.png", 6, 4, 32, {{1, 0, Color(200, 40, 30, 51)}, {5, 3, kRed}}},
        {"interlaced.png", 9, 7, 32, {{8, 3, kRed}, {0, 4, kBlue}, {8, 6, kBlue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SDLSurfaceImage picture(texturetest::other(c.file));
        ASSERT_NE(picture.getSurface(), nullptr);
        EXPECT_EQ(picture.getWidth(), c.width);
        EXPECT_EQ(picture.getHeight(), c.height);
        // Grey and palette pictures without transparency stay 8-bit: font pages tell by it.
        EXPECT_EQ(picture.getSurface()->format->BitsPerPixel, c.bitsPerPixel);
        for (const Probe& p : c.probes) EXPECT_EQ(show(picture.getPixel(p.x, p.y)), show(p.want)) << p.x << "," << p.y;
    }
}

TEST(OtherToolPicturesTest, JpegAndBmpFromOtherToolsDecode) {
    const struct {
        const char* file;
        int x, y;
        Color want;
    } cases[] = {
        {"colour.jpg", 2, 2, kRed}, {"colour.jpg", 13, 5, kBlue}, {"progressive.jpg", 13, 5, kBlue},
        {"grey.jpg", 3, 0, Color(51, 51, 51, 255)}, {"rgb24.bmp", 4, 1, kBlue}, {"palette8.bmp", 0, 0, kRed},
        {"rgba32.bmp", 2, 0, Color(200, 40, 30, 102)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        SDLSurfaceImage picture(texturetest::other(c.file));
        ASSERT_NE(picture.getSurface(), nullptr);
        const Color got = picture.getPixel(c.x, c.y);
        // JPEG is lossy: close is right.
        EXPECT_NEAR(got.r, c.want.r, 4);
        EXPECT_NEAR(got.g, c.want.g, 4);
        EXPECT_NEAR(got.b, c.want.b, 4);
        EXPECT_EQ(got.a, c.want.a);
    }
}

// Damage that once hung the loader in libpng's warnings or let a surface with no
// bytes per pixel reach pixel reads and blits.
TEST(OtherToolPicturesTest, DamagedFilesDecodeToNothing) {
    TempDir dir{"cv-pictures"};
    const std::vector<uint8_t> rgba = texturetest::readBytes(texturetest::other("rgba.png"));
    ASSERT_GT(rgba.size(), 100u);
    // The pixels are whole but the file stops before its end chunk.
    const std::vector<uint8_t> noEnd(rgba.begin(), rgba.end() - 12);
    std::vector<uint8_t> badCrc = rgba;
    badCrc[29] ^= 0xFF;  // inside the header chunk's checksum
    ASSERT_TRUE(texturetest::writeBytes(dir.at("no_end.png"), noEnd));
    ASSERT_TRUE(texturetest::writeBytes(dir.at("bad_header_crc.png"), badCrc));

    // Bit depths no picture has, claimed by an otherwise sound 24-bit BMP.
    std::vector<std::string> paths = {texturetest::other("truncated_text.png"), texturetest::other("false_depth.bmp"),
                                      dir.at("no_end.png"), dir.at("bad_header_crc.png")};
    const std::vector<uint8_t> bmp = texturetest::readBytes(texturetest::other("rgb24.bmp"));
    ASSERT_GT(bmp.size(), 30u);
    for (int depth : {0, 2, 9, 12, 17, 64}) {
        std::vector<uint8_t> claimed = bmp;
        claimed[28] = uint8_t(depth);
        paths.push_back(dir.at("depth" + std::to_string(depth) + ".bmp"));
        ASSERT_TRUE(texturetest::writeBytes(paths.back(), claimed));
    }
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        SDLSurfaceImage picture(path);
        EXPECT_EQ(picture.getSurface(), nullptr);
        EXPECT_TRUE(picture.isTransparent(0, 0));
    }
}

}  // namespace
