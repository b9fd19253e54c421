#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

// A texture built from pixels in memory, for window tests that draw pictures
// without the content pipeline. The picture sits in the top-left corner of a GL
// texture of the given (possibly larger) size; the padding is filled with
// `padding`, so tests can tell if any of it shows. Nearest filtering keeps
// every drawn pixel an exact texel. Needs a current GL context.
class TestTexture final : public Texture {
public:
    // `rgba` holds width * height pixels, row by row from the top.
    TestTexture(int width, int height, int texWidth, int texHeight, const std::vector<Color>& rgba,
                const Color& padding = Color(255, 0, 255, 255));
    // A failed load: size 0, no GL texture.
    TestTexture();
    ~TestTexture() override;

    // A picture of one colour.
    static std::vector<Color> solid(int width, int height, const Color& color);

    void load() override {}
    void bind() override;
    void restore() override;
    void release() override;

    int getWidth() const override { return width; }
    int getHeight() const override { return height; }
    int getTexWidth() const override { return texWidth; }
    int getTexHeight() const override { return texHeight; }
    Image* getImage() const override { return nullptr; }

    int bindCount = 0;

private:
    int width = 0, height = 0, texWidth = 0, texHeight = 0;
    std::vector<Color> texels;
    unsigned id = 0;
};
