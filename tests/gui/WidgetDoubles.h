/*
 * Test doubles for widget tests: in-memory textures whose pixels can be hit-tested, a graphics and
 * a font that write what they draw into a CallLog, a listener that records every standard widget
 * callback, and a fixture that launches a screen. Textures are logged by name and colours as
 * r,g,b,a, so expectations compare plain strings. WidgetStage keeps the application's pointer in
 * step with each mouse event it sends, since hover decisions read the pointer from the app.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Image.h"
#include "tests/gui/GuiDoubles.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

// A disc of `color` touching the edges of a square; the corners are transparent.
inline std::vector<Color> discPixels(int size, const Color& color) {
    // Starts fully transparent; only pixels whose centre lies within radius size/2 of the square's
    // centre get the colour. For size 4, r is 2: pixel (0,0) has its centre at offset (-1.5,-1.5),
    // 4.5 > 4, so it stays clear, while (1,0) at (-0.5,-1.5) gives 2.5 and is painted.
    std::vector<Color> px(size_t(size * size), Color(0, 0, 0, 0));
    const float r = float(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = float(x) + 0.5f - r, dy = float(y) + 0.5f - r;
            if (dx * dx + dy * dy <= r * r) px[size_t(y * size + x)] = color;
        }
    return px;
}

// Pixels in memory, enough for hit tests; it cannot be drawn into.
class PixelImage final : public Image {
public:
    // width and height are the Image base's fields; rgba must hold w*h colours row by row, as
    // getPixel and setPixel index y*width+x.
    PixelImage(int w, int h, std::vector<Color> rgba) : pixels(std::move(rgba)) {
        width = w;
        height = h;
    }
    Image* clone() const override { return new PixelImage(*this); }
    bool isTransparent(int x, int y) const override { return getPixel(x, y).a == 0; }
    Color getPixel(int x, int y) const override {
        // Outside the image a pixel reads as fully transparent, so isTransparent reports a miss
        // there instead of indexing out of range.
        if (x < 0 || y < 0 || x >= width || y >= height) return Color(0, 0, 0, 0);
        return pixels[size_t(y * width + x)];
    }
    void setPixel(int x, int y, const Color& c) override {
        // Writes outside the bounds are ignored.
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y * width + x)] = c;
    }
    ImageGraphics* getGraphics() override { return nullptr; }

private:
    // Private copy used by clone, which copies the whole pixel vector.
    PixelImage(const PixelImage&) = default;
    std::vector<Color> pixels;
};

// A texture whose kept pixels the test paints; `name` shows in drawing logs.
class PixelTexture final : public Texture {
public:
    PixelTexture(std::string textureName, int w, int h, const Color& fill = Color::white)
        : PixelTexture(std::move(textureName), w, h, std::vector<Color>(size_t(w * h), fill)) {}
    // The texture owns its image; the pointer getImage hands out lives as long as the texture.
    PixelTexture(std::string textureName, int w, int h, std::vector<Color> rgba)
        : name(std::move(textureName)), image(new PixelImage(w, h, std::move(rgba))) {}
    void load() override {}
    void bind() override {}
    void restore() override {}
    void release() override {}
    int getWidth() const override { return image->getWidth(); }
    int getHeight() const override { return image->getHeight(); }
    // Storage size equals image size, with no padding to larger texture dimensions.
    int getTexWidth() const override { return getWidth(); }
    int getTexHeight() const override { return getHeight(); }
    Image* getImage() const override { return image.get(); }

    // A white disc on a transparent square, for hit tests that should miss the corners; the caller
    // owns the returned texture.
    static PixelTexture* round(const std::string& name, int size) {
        return new PixelTexture(name, size, size, discPixels(size, Color::white));
    }

    std::string name;

private:
    std::unique_ptr<PixelImage> image;
};

// Logs the images (by texture name where known) and fills drawn, with colours.
class TintGraphics final : public Graphics {
public:
    // Only fills, images, scaled images and lines are logged; every other call, transforms
    // included, does nothing, so positions in the log are the ones passed to each call, not where
    // a transform would put them.
    explicit TintGraphics(CallLog& out) : log(out) {}
    void resetTransform() override {}
    void clear() override {}
    void setup2D(int, int, int) override {}
    void setup3D(int, int, int) override {}
    void swapBuffers() override {}
    void fillRect(int x, int y, int w, int h, const Color& c) override {
        log.push_back("fill " + xywh(x, y, w, h) + " " + rgba(c));
    }
    void drawRect(int, int, int, int, const Color&) override {}
    void drawImage(int x, int y, Texture* t, const Color& c) override {
        // Textures that are not a PixelTexture are logged as '?'.
        auto* named = dynamic_cast<PixelTexture*>(t);
        log.push_back("image " + (named ? named->name : std::string("?")) + " at " + std::to_string(x) + "," +
                      std::to_string(y) + " " + rgba(c));
    }
    void drawImageScaled(int x, int y, int w, int h, Texture*, const RectF&, const Color&) override {
        log.push_back("scaled " + xywh(x, y, w, h));
    }
    void setBlending(bool) override {}
    void pushTransform() override {}
    void popTransform() override {}
    void drawLine(const PointF&, const PointF&, float, bool, const Color&) override { log.push_back("line"); }
    void setClipRect(int, int, int, int) override {}
    void setClipping(bool) override {}
    void translate(float, float) override {}
    void rotate(float, float, float, float) override {}
    void scale(float, float) override {}
    void drawOutlineRegion(int, int, Texture*, const Color&, int, float, int, int, const RectF&) override {}
    void drawPatternOutlineRegion(int, int, Texture*, Texture*, int, float, int, int, const RectF&) override {}
    void fillTriangle(const PointF&, const PointF&, const PointF&, const Color&) override {}
    void drawImageQuad(Texture*, const PointF&, const PointF&, const PointF&, const PointF&, const RectF&,
                       const Color&) override {}

    // Shared with GridFont so text and fill lines use the same spellings: a fill at 5,6 of 7 by 8
    // reads 'fill 5,6 7x8 ' followed by the four channels.
    static std::string rgba(const Color& c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
               std::to_string(c.a);
    }
    static std::string xywh(int x, int y, int w, int h) {
        return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h);
    }

private:
    CallLog& log;
};

// Every character `advance` pixels wide (UTF-8 sequences count once); logs what it draws.
class GridFont final : public Font {
public:
    GridFont(CallLog& out, int advancePx, int lineHeightPx) : log(out), advance(advancePx) {
        lineHeight = lineHeightPx;
    }
    void load() override {}
    int getTextWidth(const std::string& text) override {
        int n = 0;
        // Counts bytes that are not UTF-8 continuation bytes (top bits 10), so each encoded
        // character counts once: 'aé' is three bytes but two characters, 16 pixels at an advance
        // of 8.
        for (char c : text) n += (uint8_t(c) & 0xC0) != 0x80;
        return n * advance;
    }
    // UTF-16 width counts code units, so a surrogate pair counts twice.
    int getTextWidth(const std::u16string& text) override { return int(text.size()) * advance; }
    void drawString(ImageGraphics&, int, int, const std::string&, const Color&, bool) override {}
    void drawString(Graphics&, int x, int y, const std::string& text, const Color& c) override {
        log.push_back("string '" + text + "' at " + std::to_string(x) + "," + std::to_string(y) + " " +
                      TintGraphics::rgba(c));
    }
    void drawTextInRect(Graphics&, const Rect& r, const std::string& text, const Color& c, int hAlign, int vAlign,
                        bool wrap) override {
        log.push_back("text '" + text + "' in " + TintGraphics::xywh(r.x, r.y, r.w, r.h) + " align " +
                      std::to_string(hAlign) + "," + std::to_string(vAlign) + (wrap ? " wrapped " : " ") +
                      TintGraphics::rgba(c));
    }
    using Font::drawTextInRect;
    void restore() override {}
    void release() override {}

private:
    CallLog& log;
    int advance;
};

// Hears every standard widget and writes "<id> <what>" lines.
class WidgetEvents final : public SimpleButtonListener,
                           public CheckBoxListener,
                           public SliderListener,
                           public SimpleTextListListener,
                           public TextInputListener {
public:
    explicit WidgetEvents(CallLog& out) : log(out) {}
    void buttonEvent(int id, int kind) override {
        // Kinds 0 to 4 get a name; any other kind is logged as '?' rather than read past the
        // table.
        static const char* const names[] = {"pressed", "clicked", "entered", "left", "dropped"};
        log.push_back(std::to_string(id) + " " + (kind >= 0 && kind <= 4 ? names[kind] : "?"));
        // Runs after the line is logged, so whatever a test's reaction causes appears after the
        // button event in the log.
        if (onButton) onButton(id, kind);
    }
    void checkBoxChanged(int id, bool checked) override {
        log.push_back(std::to_string(id) + (checked ? " checked" : " unchecked"));
    }
    void sliderChanged(int id, float value) override {
        // The value itself is kept here, since the log line carries only the id.
        values.push_back(value);
        log.push_back(std::to_string(id) + " slid");
    }
    void selectionChanged(int id, int index) override {
        log.push_back(std::to_string(id) + " selected " + std::to_string(index));
    }
    void textChanged(int id, const std::string& text) override {
        log.push_back(std::to_string(id) + " text '" + text + "'");
    }

    std::vector<float> values;
    std::function<void(int, int)> onButton;

private:
    CallLog& log;
};

// Connected as the interface sound player for its lifetime.
class SoundsHeard final : public InterfaceSoundPlayer {
public:
    // Registers itself as the global player and sets null on destruction, so only one instance
    // should be alive at a time.
    explicit SoundsHeard(CallLog& out) : log(out) { InterfaceSounds::setPlayer(this); }
    ~SoundsHeard() override { InterfaceSounds::setPlayer(nullptr); }
    void playInterfaceSound(const char* name) override { log.push_back(std::string("sound ") + name); }

private:
    CallLog& log;
};

// A launched screen under a resting pointer, for event scripts. Listeners log
// to `log`; the probe screen's own chatter goes to `screenLog`.
class WidgetStage : public testing::Test {
protected:
    WidgetStage() {
        app.mouse = Point(1000, 750);  // away from every widget the tests place
        app.launchState(screen);
    }
    // Moves the application's pointer too, as the real event loop does.
    void send(int type, int x, int y, uint32_t buttons = 0) {
        app.mouse = Point(x, y);
        MouseEvent e = mouse(type, x, y, buttons);
        screen->handleEvent(e);
    }

    // Declared before app so the logs outlive it, as listeners and widgets can still log while the
    // app tears its states down.
    CallLog log, screenLog;
    // Built after log, which it keeps a reference to.
    WidgetEvents events{log};
    TestApp app;
    // Handed to the app by launchState in the constructor.
    ProbeScreen* screen = new ProbeScreen(screenLog, "s");
};
