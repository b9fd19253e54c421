// Every kind of standard widget drawn in a real window: a few pixels checked
// per kind, and a picture of each saved when CV_WIDGET_SHOTS names a folder.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/gui/ActiveFadingImageWidget.h"
#include "engine/gui/BlinkingVertCursor.h"
#include "engine/gui/CheckBoxWidget.h"
#include "engine/gui/CountdownButton.h"
#include "engine/gui/DraggableImageWidget.h"
#include "engine/gui/FramedImageWidget.h"
#include "engine/gui/MenuButton.h"
#include "engine/gui/RainWidget.h"
#include "engine/gui/SimpleImageButton.h"
#include "engine/gui/SimpleTextButton.h"
#include "engine/gui/SimpleTextListWidget.h"
#include "engine/gui/SliderWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/TextInputWidgetCV.h"
#include "engine/gui/TextLabel.h"
#include "engine/gui/TextLabelEx.h"
#include "engine/render/AngelFont.h"
#include "engine/render/BmpWriter.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/GLTexture.h"
#include "tests/gui/WidgetDoubles.h"
#include "tests/support/DisplayKeeper.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestTexture.h"

namespace {

const bool displayKept = keepDisplayOpenDuringTests();

const Color paper(236, 224, 196);
const Color ink(43, 33, 24);
const Color oxblood(110, 30, 34);
const Color bottle(44, 92, 60);
const Color slate(70, 90, 120);
const Color brass(181, 140, 62);

std::string contentPath(const std::string& relative) {
    const char* root = std::getenv("CV_CONTENT");
    return std::string(root && *root ? root : "content") + "/" + relative;
}

bool near(const Color& a, const Color& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string describe(const Color& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::vector<Color> disc(int size, const Color& color) {
    std::vector<Color> px(size_t(size * size), Color(0, 0, 0, 0));
    const float r = float(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = float(x) + 0.5f - r, dy = float(y) + 0.5f - r;
            if (dx * dx + dy * dy <= r * r) px[size_t(y * size + x)] = color;
        }
    return px;
}

class WidgetWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { window = new GLTestWindow(1024, 768); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(window->isOpen());
        g.initialise(1024, 768, 1000);
        g.clear();
        g.fillRect(0, 0, 1024, 768, paper);
        app.mouse = Point(1000, 760);
        screen = new ProbeScreen(screenLog, "s");
        app.launchState(screen);
    }

    TestTexture* solid(int w, int h, const Color& c) {
        textures.emplace_back(new TestTexture(w, h, w, h, TestTexture::solid(w, h, c)));
        return static_cast<TestTexture*>(textures.back().get());
    }
    Texture* round(int size, const Color& c) {
        textures.emplace_back(new TestTexture(size, size, size, size, disc(size, c)));
        return textures.back().get();
    }
    Texture* content(const std::string& relative) {
        textures.emplace_back(new GLTexture(contentPath(relative)));
        return textures.back().get();
    }
    // A generated font, or null when the content tree is not there.
    Font* font(const std::string& name) {
        fonts.emplace_back(new AngelFont(contentPath("fonts/" + name + ".fnt")));
        return fonts.back()->getLineHeight() > 0 ? fonts.back().get() : nullptr;
    }

    // Paper under the widget's box and a margin, then the widget as the manager draws it.
    void drawOnPaper(Widget& w, int margin = 12) {
        const Rect& r = w.getRect();
        g.fillRect(r.x - margin, r.y - margin, r.w + 2 * margin, r.h + 2 * margin, paper);
        g.pushTransform();
        g.translate(float(r.x), float(r.y));
        w.draw(g, *screen);
        g.popTransform();
    }

    ::testing::AssertionResult pixelIs(int x, int y, const Color& want, int tolerance = 3) {
        const Color got = window->readPixel(x, y);
        if (near(got, want, tolerance)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << describe(got) << " not "
                                             << describe(want);
    }
    // How many pixels of the box are within `tolerance` of `color`.
    int countNear(const Rect& box, const Color& color, int tolerance) {
        std::vector<uint8_t> rgba(size_t(box.w * box.h * 4));
        glFinish();
        glReadPixels(box.x, window->height - box.y - box.h, box.w, box.h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        int count = 0;
        for (size_t i = 0; i < rgba.size(); i += 4) count += near(Color(rgba[i], rgba[i + 1], rgba[i + 2]), color, tolerance);
        return count;
    }
    // Whether anything other than paper was drawn in the box.
    bool inkIn(const Rect& box) { return countNear(box, paper, 24) < box.w * box.h; }

    // Saves the box as <CV_WIDGET_SHOTS>/<name>.bmp when that folder is given.
    void shoot(const std::string& name, const Rect& box) {
        const char* dir = std::getenv("CV_WIDGET_SHOTS");
        if (!dir || !*dir) return;
        std::vector<uint8_t> rgba(size_t(box.w * box.h * 4));
        glFinish();
        glReadPixels(box.x, window->height - box.y - box.h, box.w, box.h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
        EXPECT_TRUE(writeBmp32(std::string(dir) + "/" + name + ".bmp", box.w, box.h, rgba.data())) << name;
    }
    static Rect around(const Widget& w, int margin = 12) {
        const Rect& r = w.getRect();
        return Rect(r.x - margin, r.y - margin, r.w + 2 * margin, r.h + 2 * margin);
    }

    static GLTestWindow* window;
    GLGraphics g;
    CallLog log, screenLog;
    WidgetEvents events{log};
    TestApp app;
    ProbeScreen* screen = nullptr;
    std::vector<std::unique_ptr<Texture>> textures;
    std::vector<std::unique_ptr<Font>> fonts;
};

GLTestWindow* WidgetWindow::window = nullptr;

TEST_F(WidgetWindow, ImageButtonsInEachState) {
    Texture* ring = round(64, oxblood);
    Texture* ringOver = round(64, bottle);
    Texture* ringDown = round(64, slate);
    StaticImageButton normal(ringOver, ringDown, &events, ring, 1);
    StaticImageButton hovered(ringOver, ringDown, &events, ring, 2);
    StaticImageButton disabled(ringOver, ringDown, &events, ring, 3);
    normal.setPosition(40, 40);
    hovered.setPosition(140, 40);
    disabled.setPosition(240, 40);
    hovered.mouseEnter();
    disabled.setDisabledTint(Color(128, 128, 128, 255));
    disabled.setEnabled(false);
    for (StaticImageButton* b : {&normal, &hovered, &disabled}) drawOnPaper(*b);
    EXPECT_TRUE(pixelIs(72, 72, oxblood));
    EXPECT_TRUE(pixelIs(172, 72, bottle));
    EXPECT_TRUE(pixelIs(272, 72, Color(55, 15, 17)));  // oxblood at half
    EXPECT_TRUE(pixelIs(41, 41, paper)) << "transparent corner";
    shoot("static_image_button", Rect(28, 28, 300, 88));

    Font* label = font("ButtonLabel");
    Texture* plate = content("images/menus/DefBtnN.jpg");
    Texture* plateOver = content("images/menus/DefBtnO.jpg");
    if (!label || plate->getWidth() == 0) GTEST_SKIP() << "no generated content";
    CountdownButton skip(plateOver, plateOver, &events, plate, 1000, label, 41, 41000, "Skip");
    skip.setPosition(40, 160);
    skip.update(3000, *screen);
    StaticImageButton withLabel(plateOver, plateOver, &events, plate, 4, true);
    withLabel.setPosition(80 + plate->getWidth(), 160);
    withLabel.setLabel(label, "Restart", Rect(0, 0, plate->getWidth(), plate->getHeight()), AlignCentre,
                       Color(246, 220, 152));
    drawOnPaper(skip);
    drawOnPaper(withLabel);
    EXPECT_TRUE(inkIn(Rect(40, 160, plate->getWidth(), plate->getHeight())));
    shoot("countdown_and_labelled_buttons", Rect(28, 148, 2 * plate->getWidth() + 64, plate->getHeight() + 24));
}

TEST_F(WidgetWindow, TextButtonsMenuButtonsAndList) {
    Font* label = font("ButtonLabel");
    Font* menuNormal = font("MMNormal");
    Font* menuOver = font("MMOver");
    if (!label || !menuNormal || !menuOver) GTEST_SKIP() << "no generated content";

    SimpleTextButton text("Continue", &events, label, 1);
    text.setRect(Rect(40, 40, 180, 44));
    text.setBackgroundColors(oxblood, bottle, slate);
    drawOnPaper(text);
    EXPECT_TRUE(pixelIs(42, 42, oxblood));
    EXPECT_GT(countNear(Rect(60, 44, 140, 36), Color::white, 40), 20) << "caption in the normal text colour";
    shoot("simple_text_button", around(text));

    Texture* plate = solid(180, 44, brass);
    SimpleImageButton image("Options", &events, label, 2, plate, solid(180, 44, bottle), nullptr);
    image.setRect(Rect(260, 40, 0, 180, 44));
    drawOnPaper(image);
    EXPECT_TRUE(pixelIs(262, 42, brass));
    shoot("simple_image_button", around(image));

    Texture* glow = solid(260, 50, Color(120, 80, 30, 255));
    MenuButton play("Play", &events, 0, menuNormal, menuOver, glow);
    MenuButton options("Options", &events, 3, menuNormal, menuOver, glow);
    play.setPosition(40, 140);
    options.setPosition(40, 200);
    options.mouseEnter();
    options.update(MenuButton::highlightFadeMs, *screen);
    g.fillRect(28, 128, 284, 134, paper);
    for (MenuButton* b : {&play, &options}) {
        g.pushTransform();
        g.translate(float(b->getRect().x), float(b->getRect().y));
        b->draw(g, *screen);
        g.popTransform();
    }
    EXPECT_TRUE(pixelIs(42, 142, paper)) << "no highlight at rest";
    EXPECT_TRUE(pixelIs(42, 202, Color(120, 80, 30))) << "full highlight when hovered";
    EXPECT_TRUE(inkIn(Rect(40, 140, 260, 50)));
    shoot("menu_button", Rect(28, 128, 284, 134));

    SimpleTextListWidget list(&events, label, 9);
    list.setRect(Rect(40, 300, 0, 240, 4 * label->getLineHeight()));
    list.setColors(ink, paper, slate);
    for (const char* name : {"Inspector Vosk", "Miss Corvane", "Harbourmaster", "The Lamplighter", "Extra"})
        list.addItem(name);
    list.select(1);
    drawOnPaper(list);
    EXPECT_TRUE(pixelIs(238, 300 + label->getLineHeight() + 2, slate)) << "selected row highlighted";
    EXPECT_TRUE(pixelIs(238, 302, paper));
    shoot("simple_text_list", around(list));
}

TEST_F(WidgetWindow, CheckBoxSliderFramesAndRain) {
    CheckBoxWidget off(&events, 1, solid(28, 28, ink), round(28, brass));
    CheckBoxWidget on(&events, 2, solid(28, 28, ink), round(28, brass));
    off.setRect(Rect(40, 40, 0, 28, 28));
    on.setRect(Rect(100, 40, 0, 28, 28));
    on.setChecked(true);
    drawOnPaper(off);
    drawOnPaper(on);
    EXPECT_TRUE(pixelIs(54, 54, ink));
    EXPECT_TRUE(pixelIs(114, 54, brass));
    EXPECT_TRUE(pixelIs(101, 41, ink)) << "the box shows round the check";
    shoot("check_box", Rect(28, 28, 112, 52));

    SliderWidget slider(&events, 1, solid(8, 6, slate), round(24, oxblood), 200);
    slider.setRect(Rect(40, 120, 0, slider.getRect().w, slider.getRect().h));
    slider.setValue(0.75f);
    drawOnPaper(slider);
    EXPECT_TRUE(pixelIs(40 + 150 + 12, 132, oxblood)) << "knob centred at three quarters";
    EXPECT_TRUE(pixelIs(45, 132, slate)) << "rail along the track";
    EXPECT_TRUE(pixelIs(45, 124, paper));
    shoot("slider", around(slider));

    FramedImageWidget framed(solid(80, 60, bottle), 40, 200, 6, brass);
    drawOnPaper(framed);
    EXPECT_TRUE(pixelIs(42, 202, brass));
    EXPECT_TRUE(pixelIs(50, 210, bottle));
    EXPECT_TRUE(pixelIs(40 + 91, 200 + 71, brass)) << "frame at the bottom-right";
    shoot("framed_image", around(framed));

    RainWidget rain(Rect(200, 200, 200, 140), 60, 7, Color(60, 70, 100, 200));
    for (int i = 0; i < 10; ++i) rain.update(16, *screen);
    g.fillRect(188, 188, 224, 164, paper);
    g.fillRect(200, 200, 200, 140, Color(150, 150, 160));
    g.pushTransform();
    g.translate(200.0f, 200.0f);
    rain.draw(g, *screen);
    g.popTransform();
    shoot("rain", Rect(188, 188, 224, 164));
    const Color backdrop(150, 150, 160);
    int wet = 0;
    for (int y = 200; y < 340; y += 2)
        for (int x = 200; x < 400; x += 2) wet += !near(window->readPixel(x, y), backdrop, 10);
    EXPECT_GT(wet, 20) << "drops are drawn";
}

TEST_F(WidgetWindow, LabelsImagesAndTextInput) {
    Font* writing = font("ButtonLabel");
    if (!writing) GTEST_SKIP() << "no generated content";

    TextLabel label(writing, "Harbour Street", ink, Color(214, 196, 160));
    label.setRect(Rect(40, 40, 0, 300, 44));
    label.setAlign(TextLabel::Centred);
    drawOnPaper(label);
    const Point at = label.textOrigin();
    EXPECT_TRUE(pixelIs(41, 41, Color(214, 196, 160))) << "background covers the box";
    const int textWidth = writing->getTextWidth("Harbour Street");
    EXPECT_GT(countNear(Rect(40 + at.x, 40, textWidth, 44), ink, 40), 20) << "text where the origin says";
    EXPECT_EQ(countNear(Rect(41, 41, at.x - 4, 42), ink, 40), 0) << "nothing left of the centred text";
    EXPECT_EQ(countNear(Rect(40 + at.x + textWidth + 4, 41, 300 - at.x - textWidth - 6, 42), ink, 40), 0)
        << "nothing right of it";
    shoot("text_label", around(label));

    TextLabelEx note(writing, "The lamp was lit after midnight, though nobody saw who lit it.", ink,
                     Color(0, 0, 0, 0), AlignCentre, AlignMiddle, true);
    note.setRect(Rect(400, 40, 0, 260, 120));
    drawOnPaper(note);
    EXPECT_TRUE(inkIn(Rect(400, 40, 260, 40)));
    EXPECT_TRUE(inkIn(Rect(400, 120, 260, 40))) << "wrapped onto further lines";
    shoot("text_label_ex", around(note));

    FadingImageWidget fading(solid(80, 80, slate), solid(80, 80, brass), 40, 200);
    fading.setOverlayAlpha(128);
    drawOnPaper(fading);
    EXPECT_TRUE(pixelIs(80, 240, Color(125, 115, 91), 4)) << "brass half over slate";
    shoot("fading_image", around(fading));

    Texture* object = content("images/objects/pocket_watch.png");
    DraggableImageWidget piece(object, 200, 200, &events, 1);
    drawOnPaper(piece);
    EXPECT_TRUE(pixelIs(201, 201, paper)) << "transparent corner of the object";
    EXPECT_FALSE(piece.contains(201, 201)) << "hit by the texture's kept pixels";
    EXPECT_TRUE(piece.contains(200 + object->getWidth() / 2, 200 + object->getHeight() / 2));
    shoot("draggable_image", around(piece));

    TextInputWidgetCV field(writing, 20, &events, 1, new BlinkingVertCursor(ink));
    field.setRect(Rect(40, 340, 0, 300, 40));
    field.setTextColor(ink);
    for (uint8_t c : {uint8_t('R'), uint8_t('e'), uint8_t('n'), uint8_t(0xE9)}) {
        KeyEvent e;
        e.key = c;
        e.character = c;
        field.handleKeyEvent(e);
    }
    g.fillRect(28, 328, 324, 64, paper);
    g.fillRect(40, 340, 300, 40, Color(250, 244, 230));
    g.pushTransform();
    g.translate(40.0f, 340.0f);
    field.draw(g, *screen);
    g.popTransform();
    const Rect caret = field.getCaret()->getRect();
    EXPECT_EQ(caret.x, TextInputWidgetCV::padding + writing->getTextWidth("Ren\xC3\xA9"));
    EXPECT_TRUE(pixelIs(40 + caret.x, 340 + caret.y + caret.h / 2, ink)) << "caret after the text";
    EXPECT_TRUE(inkIn(Rect(44, 340, caret.x - 6, 40)));
    shoot("text_input", Rect(28, 328, 324, 64));
}

}  // namespace
