// Damaged PNG and JPEG files (and JPEG alpha companions) decoded into textures:
// whatever the bytes, loading ends in a sound texture or a safe empty one.
#include <SDL/SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/GLGraphics.h"
#include "engine/render/GLTexture.h"
#include "engine/render/Image.h"
#include "engine/render/SDLSurfaceImage.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/Mutator.h"

namespace fs = std::filesystem;

namespace {

std::string dataImage(const std::string& name) {
    const char* data = std::getenv("CV_TEST_DATA");
    const std::string root = data ? std::string(data) : fs::path(__FILE__).parent_path().parent_path().string() + "/data";
    return root + "/images/" + name;
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Offsets of the size fields in PNG headers and JPEG frame headers.
std::vector<size_t> sizeFields(const std::vector<uint8_t>& d) {
    std::vector<size_t> fields;
    if (d.size() > 24 && d[0] == 0x89) fields = {16, 18, 20, 22};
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

TEST(FuzzImages, DamagedPicturesLoadSafely) {
    GLTestWindow window(256, 256);
    ASSERT_TRUE(window.isOpen());
    GLGraphics graphics;
    graphics.initialise(256, 256, 1000);

    const std::vector<std::string> seedNames = {"frame_100x60.png", "square_256.png", "swatch_24x16.jpg",
                                                "bottle.jpg", "bottle_.JPG"};
    std::vector<std::vector<uint8_t>> seeds;
    for (const std::string& name : seedNames) {
        seeds.push_back(readBytes(dataImage(name)));
        ASSERT_FALSE(seeds.back().empty()) << name;
    }
    char pattern[] = "/tmp/cv-fuzz-images-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const int textureCountBefore = GLTexture::getTextureCount();

    Mutator mutator(0xC0FFEEu);
    const auto start = std::chrono::steady_clock::now();
    int runs = 0, loaded = 0;
    std::string firstProblem;
    {
        QuietStreams quiet;
        for (; runs < 4000; ++runs) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(12)) break;
            const size_t which = mutator.below(uint32_t(seeds.size()));
            std::vector<uint8_t> bytes = mutator.mutate(seeds[which]);
            if (mutator.below(4) == 0) {
                const std::vector<size_t> fields = sizeFields(bytes);
                if (!fields.empty()) mutator.plantHugeValueAt(bytes, fields[mutator.below(uint32_t(fields.size()))]);
            }
            const bool jpeg = which >= 2;
            const std::string path = dir + (jpeg ? "/picture.jpg" : "/picture.png");
            writeBytes(path, bytes);
            // JPEGs sometimes come with a damaged companion, sometimes with none.
            std::error_code ignored;
            fs::remove(dir + "/picture_.JPG", ignored);
            if (jpeg && mutator.below(2) == 0) writeBytes(dir + "/picture_.JPG", mutator.mutate(seeds[4]));

            GLTexture texture(path);
            const std::string problem = checkTexture(texture);
            if (texture.isLoaded()) {
                ++loaded;
                graphics.drawImage(0, 0, &texture, Color::white);
            }
            if (!problem.empty() && firstProblem.empty()) firstProblem = problem + " at run " + std::to_string(runs);
        }
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);

    EXPECT_EQ(firstProblem, "");
    EXPECT_EQ(GLTexture::getTextureCount(), textureCountBefore);
    EXPECT_GE(runs, 500);
    // Enough damaged files still decode for the decoded paths to be exercised.
    EXPECT_GT(loaded, runs / 20);
    std::printf("%d damaged pictures, %d decoded\n", runs, loaded);
}

}  // namespace
