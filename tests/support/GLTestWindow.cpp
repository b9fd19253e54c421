/*
 * Opens an SDL OpenGL window for tests and reads GL state and pixels back from it.
 */
#include "tests/support/GLTestWindow.h"

#include <GL/gl.h>
#include <SDL/SDL.h>

GLTestWindow::GLTestWindow(int w, int h) : width(w), height(h) {
    // If SDL fails to start, the window stays closed and isOpen reports false.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    open = SDL_SetVideoMode(w, h, 32, SDL_OPENGL) != nullptr;
    if (open) glReadBuffer(GL_BACK);
}

GLTestWindow::~GLTestWindow() { SDL_Quit(); }

int GLTestWindow::stencilBits() const {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    return bits;
}

Color GLTestWindow::readPixel(int x, int y) const { return readWindowPixel(x, y, height); }

Color GLTestWindow::readWindowPixel(int x, int y, int windowHeight) {
    uint8_t rgba[4] = {0, 0, 0, 0};
    // glFinish waits for pending drawing so that the read sees it.
    glFinish();
    // GL rows count from the bottom, so y is flipped: with a height of 768, y = 0 reads row 767.
    glReadPixels(x, windowHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return Color(rgba[0], rgba[1], rgba[2], rgba[3]);
}

void GLTestWindow::scissorBox(int box[4]) const {
    GLint values[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, values);
    for (int i = 0; i < 4; ++i) box[i] = values[i];
}
