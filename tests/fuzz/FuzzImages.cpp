// Damaged PNG, JPEG and BMP files (and JPEG alpha companions) decoded into textures:
// whatever the bytes, loading ends in a sound texture or a safe empty one.
#include <SDL/SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GLGraphics.h"
#include "engine/render/GLTexture.h"
#include "engine/render/Image.h"
#include "engine/render/SDLSurfaceImage.h"
#include "tests/fuzz/FuzzSeeds.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/Mutator.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Offsets of the size fields in PNG headers, JPEG frame headers and BMP
// headers (sizes, offsets, bit depth, compression, palette count).
std::vector<size_t> sizeFields(const std::vector<uint8_t>& d) {
    std::vector<size_t> fields;
    if (d.size() > 24 && d[0] == 0x89) fields = {16, 18, 20, 22};
    if (d.size() > 50 && d[0] == 'B' && d[1] == 'M') fields = {2, 10, 14, 18, 22, 28, 30, 34, 46};
    for (size_t i = 0; i + 8 < d.size(); ++i)
        if (d[i] == 0xFF && d[i + 1] >= 0xC0 && d[i + 1] <= 0xC2) fields.insert(fields.end(), {i + 5, i + 7});
    return fields;
}

// The decoders' warnings go to the standard streams; thousands of them would
// bury the test's own output.
class QuietStreams {
public:
    QuietStreams() {
        std::fflush(stdout);
        std::fflush(stderr);
        savedOut = dup(1);
        savedErr = dup(2);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        close(null);
    }
    ~QuietStreams() {
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(savedOut, 1);
        dup2(savedErr, 2);
        close(savedOut);
        close(savedErr);
    }

private:
    int savedOut, savedErr;
};

bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// What must hold for any texture, loaded or not; empty string when it does.
std::string checkTexture(GLTexture& t) {
    Image* image = t.getImage();
    if (!image) return "no image";
    if (!t.isLoaded()) {
        if (t.getWidth() || t.getHeight() || t.getTexWidth() || t.getGLName() != -1) return "empty texture with size";
        if (!image->isTransparent(0, 0)) return "empty texture not transparent";
        return "";
    }
    if (t.getWidth() < 1 || t.getWidth() > SDLSurfaceImage::maxSide || t.getHeight() < 1 ||
        t.getHeight() > SDLSurfaceImage::maxSide)
        return "size out of range";
    if (!isPowerOfTwo(t.getTexWidth()) || !isPowerOfTwo(t.getTexHeight()) || t.getTexWidth() < t.getWidth() ||
        t.getTexHeight() < t.getHeight())
        return "bad padding";
    if (image->getWidth() != t.getTexWidth() || image->getHeight() != t.getTexHeight()) return "image not padded";
    // Corners, inside and just outside.
    const int w = image->getWidth(), h = image->getHeight();
    for (int y : {-1, 0, h - 1, h})
        for (int x : {-1, 0, w - 1, w}) image->getPixel(x, y);
    if (!image->isTransparent(w, 0)) return "outside not transparent";
    return "";
}

struct Seed {
    std::string file;       // under tests/data
    std::string extension;  // the type hint the loader gets
    bool companion;         // a JPEG alpha companion, also used as one
};

// Our own pictures and ones written by other tools: every PNG colour type,
// progressive and grey JPEG, palette and RGBA BMP.
const Seed kSeeds[] = {
    {"images/frame_100x60.png", "png", false}, {"images/square_256.png", "png", false},
    {"other/grey8_trns.png", "png", false},    {"other/grey4.png", "png", false},
    {"other/grey_alpha.png", "png", false},    {"other/palette_trns.png", "png", false},
    {"other/rgb16.png", "png", false},         {"other/interlaced.png", "png", false},
    {"images/swatch_24x16.jpg", "jpg", false}, {"images/bottle.jpg", "jpg", false},
    {"other/progressive.jpg", "jpg", false},   {"other/grey.jpg", "jpg", false},
    {"images/bottle_.JPG", "jpg", true},       {"other/palette8.bmp", "bmp", false},
    {"other/rgb24.bmp", "bmp", false},         {"other/rgba32.bmp", "bmp", false},
};

TEST(FuzzImages, DamagedPicturesLoadSafely) {
    GLTestWindow window(256, 256);
    ASSERT_TRUE(window.isOpen());
    GLGraphics graphics;
    graphics.initialise(256, 256, 1000);

    std::vector<std::vector<uint8_t>> seeds;
    std::vector<uint8_t> companion;
    for (const Seed& seed : kSeeds) {
        seeds.push_back(readSeed(seed.file));
        ASSERT_FALSE(seeds.back().empty()) << seed.file;
        if (seed.companion) companion = seeds.back();
    }
    const std::unique_ptr<TempDir> folder = TempDir::inMemory("cv-fuzz-images");
    const TempDir& scratch = *folder;
    ASSERT_FALSE(scratch.path().empty());
    const int textureCountBefore = GLTexture::getTextureCount();

    Mutator mutator(Mutator::seed(0xC0FFEEu));
    const int planned = Mutator::iterations(4000);
    const auto start = std::chrono::steady_clock::now();
    int runs = 0, loaded = 0;
    std::string firstProblem;
    {
        QuietStreams quiet;
        for (; runs < planned; ++runs) {
            if (!Mutator::iterationsAsked() && std::chrono::steady_clock::now() - start > std::chrono::seconds(12))
                break;
            const size_t which = mutator.below(uint32_t(seeds.size()));
            std::vector<uint8_t> bytes = mutator.mutate(seeds[which]);
            if (mutator.below(4) == 0) {
                const std::vector<size_t> fields = sizeFields(bytes);
                if (!fields.empty()) mutator.plantHugeValueAt(bytes, fields[mutator.below(uint32_t(fields.size()))]);
            }
            const std::string& extension = kSeeds[which].extension;
            const std::string path = scratch.at("picture." + extension);
            writeBytes(path, bytes);
            // JPEGs sometimes come with a damaged companion, sometimes with none.
            std::error_code ignored;
            fs::remove(scratch.at("picture_.JPG"), ignored);
            if (extension == "jpg" && mutator.below(2) == 0) writeBytes(scratch.at("picture_.JPG"), mutator.mutate(companion));

            GLTexture texture(path);
            const std::string problem = checkTexture(texture);
            if (texture.isLoaded()) {
                ++loaded;
                graphics.drawImage(0, 0, &texture, Color::white);
            }
            if (!problem.empty() && firstProblem.empty())
                firstProblem = problem + " at run " + std::to_string(runs) + " from " + kSeeds[which].file;
        }
    }

    EXPECT_EQ(firstProblem, "");
    EXPECT_EQ(GLTexture::getTextureCount(), textureCountBefore);
    EXPECT_GE(runs, std::min(planned, 500));
    // Enough damaged files still decode for the decoded paths to be exercised.
    EXPECT_GT(loaded, runs / 20);
    std::printf("%d damaged pictures, %d decoded\n", runs, loaded);
}

}  // namespace
