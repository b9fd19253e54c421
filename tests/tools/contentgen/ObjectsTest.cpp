// The drawn hidden objects as the game receives them: the 120-pixel samples the
// generator writes from the object library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/SDLSurfaceImage.h"
#include "tests/tools/contentgen/GeneratedTree.h"

namespace {

constexpr int kSide = 120;

struct Sample {
    std::string id;
    std::vector<Color> pixels;  // row by row, kSide * kSide
};

std::string baseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return file.substr(0, file.size() - 4);
}

// Every sample decoded by the game's own image reader; a sample of the wrong
// size is kept with no pixels so the tests report it by name.
std::vector<Sample> loadSamples() {
    std::vector<Sample> samples;
    for (const std::string& path : filesWithSuffix(generatedContentRoot() + "/images/objects", ".png")) {
        SDLSurfaceImage image(path);
        Sample sample{baseName(path), {}};
        if (image.getWidth() == kSide && image.getHeight() == kSide) {
            sample.pixels.reserve(kSide * kSide);
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) sample.pixels.push_back(image.getPixel(x, y));
        }
        samples.push_back(std::move(sample));
    }
    return samples;
}

const std::vector<Sample>& samples() {
    static const std::vector<Sample> loaded = loadSamples();
    return loaded;
}

bool fileNameSafe(const std::string& id) {
    if (id.empty() || id.front() < 'a' || id.front() > 'z' || id.back() == '_') return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

}  // namespace

TEST(DrawnObjects, EnoughObjectsAreShippedUnderFileSafeLowerCaseIds) {
    EXPECT_GE(samples().size(), 40u);
    for (const Sample& s : samples()) EXPECT_TRUE(fileNameSafe(s.id)) << "'" << s.id << "'";
}

// An object that spills over its box is cut off wherever it is placed; one
// drawn tiny or over a filled ground cannot be found fairly; one without ink
// or light looks flat beside the rest of the set.
TEST(DrawnObjects, EachObjectSitsInsideItsBoxAsAnInkedAndLitShape) {
    ASSERT_FALSE(samples().empty());
    constexpr int kRing = 2;  // border rows and columns that must stay empty
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.id);
        ASSERT_EQ(s.pixels.size(), static_cast<size_t>(kSide * kSide)) << "not " << kSide << " pixels square";
        int opaque = 0, ink = 0, lit = 0, onBorder = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const Color c = s.pixels[y * kSide + x];
                const bool border = x < kRing || y < kRing || x >= kSide - kRing || y >= kSide - kRing;
                if (border && c.a > 8) ++onBorder;
                if (c.a <= 128) continue;
                ++opaque;
                const int sum = c.r + c.g + c.b;
                if (sum < 200) ++ink;
                if (sum > 560) ++lit;
            }
        EXPECT_EQ(onBorder, 0) << "drawing reaches the edge of its box";
        const double cover = opaque / double(kSide * kSide);
        EXPECT_GE(cover, 0.08) << "too small to find";
        EXPECT_LE(cover, 0.90) << "fills its box like a ground";
        EXPECT_GE(ink, kSide) << "no ink outline";
        EXPECT_GE(lit, 6) << "no highlight";
    }
}

// Two ids wired to the same drawing would ask the player to find one thing
// twice under different names. Shapes alone are not enough (a coin and a
// button are both discs), so colour counts too.
TEST(DrawnObjects, NoTwoObjectsLookAlike) {
    const std::vector<Sample>& all = samples();
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            if (all[i].pixels.size() != all[j].pixels.size()) continue;
            size_t differing = 0;
            for (size_t p = 0; p < all[i].pixels.size(); ++p) {
                const Color a = all[i].pixels[p], b = all[j].pixels[p];
                const int shade = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                if ((a.a > 128) != (b.a > 128) || (a.a > 128 && shade > 90)) ++differing;
            }
            EXPECT_GT(differing, all[i].pixels.size() / 20) << all[i].id << " and " << all[j].id;
        }
}
