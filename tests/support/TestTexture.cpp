/*
 * Uploads an in-memory picture into a padded GL texture. The constructor copies the picture into
 * the texel buffer and calls restore, which creates the GL texture only when none exists. release
 * deletes the texture but keeps the texels, so a later restore can upload them again.
 */
#include "tests/support/TestTexture.h"

#include <GL/gl.h>

TestTexture::TestTexture(int w, int h, int tw, int th, const std::vector<Color>& rgba, const Color& padding)
    : width(w), height(h), texWidth(tw), texHeight(th), texels(size_t(tw) * size_t(th), padding) {
    for (int y = 0; y < h && y < th; ++y)
        for (int x = 0; x < w && x < tw; ++x) {
            // Source rows are w wide and texture rows tw wide. With w 3 and tw 4, pixel (1, 1)
            // goes from index 4 to index 5. Pixels that rgba lacks keep the padding.
            const size_t from = size_t(y) * size_t(w) + size_t(x);
            if (from < rgba.size()) texels[size_t(y) * size_t(tw) + size_t(x)] = rgba[from];
        }
    restore();
}

TestTexture::TestTexture() = default;

TestTexture::~TestTexture() { release(); }

std::vector<Color> TestTexture::solid(int w, int h, const Color& color) {
    return std::vector<Color>(size_t(w) * size_t(h), color);
}

void TestTexture::bind() {
    ++bindCount;
    glBindTexture(GL_TEXTURE_2D, id);
}

void TestTexture::restore() {
    if (id != 0 || texels.empty()) return;
    GLuint name = 0;
    glGenTextures(1, &name);
    id = name;
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texWidth, texHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
}

void TestTexture::release() {
    if (id == 0) return;
    GLuint name = id;
    glDeleteTextures(1, &name);
    id = 0;
}
