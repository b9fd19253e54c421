// JPEG and PNG pictures decoded band by band straight into RGBA rows, against
// the same files decoded whole by the general decoders; without a window.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/JpegPictureRows.h"
#include "engine/render/PngPictureRows.h"
#include "engine/render/SDLPictureFile.h"
#include "engine/render/SDLPictureRows.h"
#include "engine/render/SDLSurfaceImage.h"
#include "tests/render/textures/TextureTestFiles.h"

namespace {

using texturetest::image;
using texturetest::other;
using texturetest::readBytes;

struct Bands {
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> alpha;
    bool anyClear = false;
    bool failed = false;
};

// Every row read in bands of `bandRows` into a band wider than the picture,
// whose extra columns must stay as they were.
Bands readBands(PictureRows& rows, int bandRows) {
    const int w = rows.width(), h = rows.height();
    const size_t pitch = size_t(w) + 5;
    Bands out;
    out.pixels.assign(pitch * size_t(h), 0xDEADBEEFu);
    out.alpha.assign(size_t(w) * size_t(h), 7);
    for (int y = 0; y < h; y += bandRows)
        if (rows.convert(y, bandRows, out.pixels.data() + size_t(y) * pitch, pitch, out.alpha.data() + size_t(y) * w))
            out.anyClear = true;
    out.failed = rows.failed();
    return out;
}

// The general decoders' reading of the same bytes: SDL_image's surfaces.
Bands decodedWhole(const std::vector<uint8_t>& picture, const std::vector<uint8_t>& companion) {
    SDL_Surface* colour = SDLSurfaceImage::decode(picture.data(), picture.size(), "picture");
    SDL_Surface* mask = companion.empty() ? nullptr : SDLSurfaceImage::decode(companion.data(), companion.size(), "c.jpg");
    Bands out;
    if (colour) {
        if (mask && (mask->w != colour->w || mask->h != colour->h)) {
            SDL_FreeSurface(mask);
            mask = nullptr;
        }
        SDLPictureRows rows(colour, mask);
        out = readBands(rows, colour->h);
    }
    if (colour) SDL_FreeSurface(colour);
    if (mask) SDL_FreeSurface(mask);
    return out;
}

JpegPictureRows jpegRowsOf(const std::vector<uint8_t>& picture, const std::vector<uint8_t>& companion) {
    return JpegPictureRows(picture.data(), picture.size(), companion.data(), companion.size(), SDLSurfaceImage::maxSide,
                           SDLSurfaceImage::maxPixels);
}

// Catches colours that differ from the whole-file decoding (another colour
// conversion or upsampling), the companion's brightness merged wrongly (grey
// and colour companions), bands that lose or repeat rows, and writes past
// the picture's width.
TEST(JpegRowsTest, BandsHoldWhatTheWholeFileDecodesTo) {
    const struct {
        std::string picture, companion;
    } pairs[] = {
        {image("bottle.jpg"), image("bottle_.JPG")},       // colour companion
        {image("swatch_24x16.jpg"), ""},                   // no companion
        {other("colour.jpg"), other("grey.jpg")},          // one-channel companion
        {other("progressive.jpg"), other("grey.jpg")},     // progressive picture
        {other("grey.jpg"), ""},                           // grey picture
        {image("inkwell.jpg"), image("inkwell_.JPG")},     // companion of another size: left out
    };
    for (const auto& pair : pairs)
        for (int bandRows : {1, 3, 16, 100}) {
            SCOPED_TRACE(pair.picture + " + " + pair.companion + ", bands of " + std::to_string(bandRows));
            const std::vector<uint8_t> picture = readBytes(pair.picture);
            const std::vector<uint8_t> companion = pair.companion.empty() ? std::vector<uint8_t>() : readBytes(pair.companion);
            ASSERT_FALSE(picture.empty());
            const Bands expected = decodedWhole(picture, companion);
            ASSERT_FALSE(expected.pixels.empty());
            JpegPictureRows rows = jpegRowsOf(picture, companion);
            ASSERT_TRUE(rows.readable());
            const bool companionApplies = !companion.empty() && pair.picture != image("inkwell.jpg");
            EXPECT_EQ(rows.opaque(), !companionApplies);
            const Bands got = readBands(rows, bandRows);
            EXPECT_FALSE(got.failed);
            EXPECT_EQ(got.pixels, expected.pixels);
            if (companionApplies) {
                EXPECT_EQ(got.alpha, expected.alpha);
                EXPECT_EQ(got.anyClear, expected.anyClear);
            } else {
                EXPECT_EQ(got.alpha, std::vector<uint8_t>(got.alpha.size(), 255));
                EXPECT_FALSE(got.anyClear);
            }
        }
}

// Catches the band reader taking files it cannot read right, reading bands
// out of order, and damage that crashes or reads outside the bytes: what
// it takes and does not fail on must be what the general decoder makes of
// the same damaged bytes.
TEST(JpegRowsTest, OtherFilesBandsOutOfOrderAndDamage) {
    const std::vector<uint8_t> bottle = readBytes(image("bottle.jpg"));
    const std::vector<uint8_t> none;
    EXPECT_FALSE(jpegRowsOf(readBytes(image("frame_100x60.png")), none).readable());
    EXPECT_FALSE(jpegRowsOf(none, none).readable());
    EXPECT_FALSE(jpegRowsOf(bottle, readBytes(image("frame_100x60.png"))).readable());
    EXPECT_FALSE(JpegPictureRows(bottle.data(), bottle.size(), nullptr, 0, 8, 1 << 20).readable());  // side above 8
    EXPECT_FALSE(JpegPictureRows(bottle.data(), bottle.size(), nullptr, 0, 64, 255).readable());     // 256 pixels

    JpegPictureRows skipping = jpegRowsOf(bottle, none);
    std::vector<uint32_t> band(16 * 4);
    skipping.convert(0, 2, band.data(), 16, nullptr);
    EXPECT_FALSE(skipping.failed());
    skipping.convert(4, 2, band.data(), 16, nullptr);  // rows 2 and 3 skipped
    EXPECT_TRUE(skipping.failed());
    skipping.convert(2, 2, band.data(), 16, nullptr);
    EXPECT_TRUE(skipping.failed());

    int taken = 0;
    for (size_t cut = 1; cut < bottle.size(); cut += 7) {
        SCOPED_TRACE("cut to " + std::to_string(cut) + " bytes");
        const std::vector<uint8_t> picture(bottle.begin(), bottle.begin() + long(cut));
        JpegPictureRows rows = jpegRowsOf(picture, none);
        if (!rows.readable()) continue;
        const Bands got = readBands(rows, 5);
        if (got.failed) continue;
        ++taken;
        EXPECT_EQ(got.pixels, decodedWhole(picture, none).pixels);
    }
    // Files cut inside the picture data still decode, as they always have.
    EXPECT_GT(taken, 0);
}

// Catches indexed pictures read without their colours, RGBA rows or their
// alpha read wrongly, bands that lose rows, and interlaced pictures taken on
// (their rows only come all at once).
TEST(PngRowsTest, BandsHoldWhatTheWholeFileDecodesTo) {
    const std::string files[] = {image("frame_100x60.png"), other("grey4.png"),        other("grey8.png"),
                                 other("grey16.png"),       other("grey8_trns.png"),   other("grey_alpha.png"),
                                 other("palette.png"),      other("palette_trns.png"), other("rgb.png"),
                                 other("rgb16.png"),        other("rgba.png"),         other("rgba16.png")};
    for (const std::string& file : files)
        for (int bandRows : {1, 7, 1000}) {
            SCOPED_TRACE(file + ", bands of " + std::to_string(bandRows));
            const std::vector<uint8_t> picture = readBytes(file);
            const Bands expected = decodedWhole(picture, {});
            ASSERT_FALSE(expected.pixels.empty());
            PngPictureRows rows(picture.data(), picture.size(), SDLSurfaceImage::maxSide, SDLSurfaceImage::maxPixels);
            ASSERT_TRUE(rows.readable());
            const Bands got = readBands(rows, bandRows);
            EXPECT_FALSE(got.failed);
            EXPECT_EQ(got.pixels, expected.pixels);
            EXPECT_EQ(got.alpha, expected.alpha);
            EXPECT_EQ(got.anyClear, expected.anyClear);
        }
    const std::vector<uint8_t> interlaced = readBytes(other("interlaced.png"));
    EXPECT_FALSE(PngPictureRows(interlaced.data(), interlaced.size(), SDLSurfaceImage::maxSide, SDLSurfaceImage::maxPixels)
                     .readable());
}

// Catches a file cut short going unnoticed: cut inside its pixels or only
// its end chunk missing, the last band must fail, as the whole-file decoder
// refuses the same bytes.
TEST(PngRowsTest, FilesCutShortFailOnTheWay) {
    const std::vector<uint8_t> whole = readBytes(image("frame_100x60.png"));
    for (size_t cut : {whole.size() - 1, whole.size() - 12, whole.size() / 2, size_t(60)}) {
        SCOPED_TRACE("cut to " + std::to_string(cut) + " bytes");
        const std::vector<uint8_t> picture(whole.begin(), whole.begin() + long(cut));
        EXPECT_TRUE(decodedWhole(picture, {}).pixels.empty());
        PngPictureRows rows(picture.data(), picture.size(), SDLSurfaceImage::maxSide, SDLSurfaceImage::maxPixels);
        if (rows.readable()) {
            EXPECT_TRUE(readBands(rows, 16).failed);
        }
    }
}

// Catches the two ways a file is decoded (band by band for textures, whole
// for the general decoders) giving different pictures, so that a texture and
// the image asked of it later would disagree.
TEST(SDLPictureFileTest, BandAndWholeDecodingGiveTheSamePaddedPicture) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "cv-picture-file-test";
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(texturetest::writeBytes((folder / "pic.jpg").string(), readBytes(other("colour.jpg"))));
    ASSERT_TRUE(texturetest::writeBytes((folder / "pic_.JPG").string(), readBytes(other("grey.jpg"))));
    const std::string files[] = {image("bottle.jpg"),  image("inkwell.jpg"),      image("swatch_24x16.jpg"),
                                 (folder / "pic.jpg").string(), other("progressive.jpg"), image("frame_100x60.png"),
                                 other("palette.png"), other("grey_alpha.png"),   other("interlaced.png"),
                                 other("rgb24.bmp")};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        SDLPictureFile banded(file);
        SDLPictureFile whole(file);
        int w = 0, h = 0;
        SDL_Surface* fromBands = banded.decodePadded(w, h);
        SDL_Surface* fromWhole = whole.padded();
        ASSERT_NE(fromBands, nullptr);
        ASSERT_NE(fromWhole, nullptr);
        EXPECT_EQ(w, whole.colour()->w);
        EXPECT_EQ(h, whole.colour()->h);
        ASSERT_EQ(fromBands->w, fromWhole->w);
        ASSERT_EQ(fromBands->h, fromWhole->h);
        int wrong = 0;
        for (int y = 0; y < fromBands->h; ++y)
            wrong += std::memcmp(static_cast<const uint8_t*>(fromBands->pixels) + y * fromBands->pitch,
                                 static_cast<const uint8_t*>(fromWhole->pixels) + y * fromWhole->pitch,
                                 size_t(fromBands->w) * 4) != 0;
        EXPECT_EQ(wrong, 0);
        SDL_FreeSurface(fromBands);
        SDL_FreeSurface(fromWhole);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
