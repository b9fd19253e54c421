// Every kind of standard widget drawn in a real window: a few pixels checked
// per kind, and a picture of each saved when CV_WIDGET_SHOTS names a folder.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/gui/BlinkingVertCursor.h"
#include "engine/gui/CheckBoxWidget.h"
#include "engine/gui/CountdownButton.h"
#include "engine/gui/DraggableImageWidget.h"
#include "engine/gui/FadingImageWidget.h"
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
#include "tests/support/PixelCheck.h"
#include "tests/support/TestTexture.h"

namespace {

// Evaluated once during static initialisation, before any test in this file runs.
const bool displayKept = keepDisplayOpenDuringTests();

// The palette shared by the tests. Each SetUp fills the whole window with paper, so a check for
// paper at a spot means no widget drew there.
const Color paper(236, 224, 196);
const Color ink(43, 33, 24);
const Color oxblood(110, 30, 34);
const Color bottle(44, 92, 60);
const Color slate(70, 90, 120);
const Color brass(181, 140, 62);

// An empty CV_CONTENT counts as unset. For example, "fonts/MMOver.fnt" resolves to
// "content/fonts/MMOver.fnt" relative to the working folder unless the variable names another
// root.
std::string contentPath(const std::string& relative) {
    const char* root = std::getenv("CV_CONTENT");
    return std::string(root && *root ? root : "content") + "/" + relative;
}

// All tests in the suite share one 1024×768 window, created in SetUpTestSuite and deleted in
// TearDownTestSuite. Per test, the fixture owns the textures and fonts it hands out, so the raw
// pointers that widgets keep stay valid until the test ends.
class WidgetWindow : public WidgetStage {
protected:
    static void SetUpTestSuite() { window = new GLTestWindow(1024, 768); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }

    // The window must already be open, or the test stops here. Clearing and then painting the
    // paper means pixel reads in a test see only that test's drawing, never leftovers from an
    // earlier one.
    void SetUp() override {
        ASSERT_TRUE(window->isOpen());
        g.initialise(1024, 768, 1000);
        g.clear();
        g.fillRect(0, 0, 1024, 768, paper);
    }

    // Each texture is pushed into the fixture's vector before its pointer is returned, so
    // ownership stays with the fixture. The cast is back to the TestTexture that was just pushed.
    TestTexture* solid(int w, int h, const Color& c) {
        textures.emplace_back(new TestTexture(w, h, w, h, TestTexture::solid(w, h, c)));
        return static_cast<TestTexture*>(textures.back().get());
    }
    // A size×size texture from discPixels. The Buttons test expects pixels near its corners to
    // leave the paper showing.
    Texture* round(int size, const Color& c) {
        textures.emplace_back(new TestTexture(size, size, size, size, discPixels(size, c)));
        return textures.back().get();
    }
    // A file that cannot be read still yields a texture object. The Buttons test treats a width of
    // 0 as "content missing" and skips.
    Texture* content(const std::string& relative) {
        textures.emplace_back(new GLTexture(contentPath(relative)));
        return textures.back().get();
    }
    // A generated font, or null when the content tree is not there.
    Font* font(const std::string& name) {
        // The font is kept in the vector even when it fails, and only the return value becomes
        // null. Callers test for null and skip with GTEST_SKIP.
        fonts.emplace_back(new AngelFont(contentPath("fonts/" + name + ".fnt")));
        return fonts.back()->getLineHeight() > 0 ? fonts.back().get() : nullptr;
    }

    // Draws the widget as the manager does, on the paper laid over the whole window.
    void drawAt(Widget& w) {
        // Widgets draw in their own coordinates. The translation moves the origin to the widget's
        // rect, and the pop restores it so the next widget starts from the untranslated origin.
        g.pushTransform();
        g.translate(float(w.getRect().x), float(w.getRect().y));
        w.draw(g, *screen);
        g.popTransform();
    }

    ::testing::AssertionResult pixelIs(int x, int y, const Color& want, int tolerance = 3) {
        return ::pixelIs(*window, x, y, want, tolerance);
    }
    // Reads the box as RGBA, four bytes per pixel, and ignores alpha. A 180×44 box yields at most
    // 7920 matches.
    int countNear(const Rect& box, const Color& color, int tolerance = 40) {
        const std::vector<uint8_t> rgba = readBox(*window, box);
        int count = 0;
        for (size_t i = 0; i < rgba.size(); i += 4)
            count += bool(colourIs(Color(rgba[i], rgba[i + 1], rgba[i + 2]), color, tolerance));
        return count;
    }
    // Saves the box as <CV_WIDGET_SHOTS>/<name>.bmp when that folder is given.
    void shoot(const std::string& name, const Rect& box) {
        // When the variable is unset or empty, nothing is written and no expectation is recorded.
        // A failed write is reported under the picture's name.
        const char* dir = std::getenv("CV_WIDGET_SHOTS");
        if (!dir || !*dir) return;
        EXPECT_TRUE(writeBmp32(std::string(dir) + "/" + name + ".bmp", box.w, box.h, readBox(*window, box).data())) << name;
    }
    // Grows the rect by the margin on every side. For example, a 64×64 button at (40,40) with the
    // default 12 gives (28,28,88,88).
    static Rect around(const Widget& w, int margin = 12) {
        const Rect& r = w.getRect();
        return Rect(r.x - margin, r.y - margin, r.w + 2 * margin, r.h + 2 * margin);
    }

    static GLTestWindow* window;
    GLGraphics g;
    std::vector<std::unique_ptr<Texture>> textures;
    std::vector<std::unique_ptr<Font>> fonts;
};

GLTestWindow* WidgetWindow::window = nullptr;

// The three image buttons share the ring texture and differ only in state. The checks are at each
// 64-pixel disc's centre (40+32=72). At rest, the ring shows; when hovered, the bottle face shows.
// When disabled with a 128 tint, the oxblood is scaled: 110·128/255≈55, 30→15, 34→17.
TEST_F(WidgetWindow, Buttons) {
    Texture* ring = round(64, oxblood);
    StaticImageButton normal(round(64, bottle), nullptr, &events, ring, 1);
    StaticImageButton hovered(round(64, bottle), nullptr, &events, ring, 2);
    StaticImageButton disabled(round(64, bottle), nullptr, &events, ring, 3);
    normal.setPosition(40, 40);
    hovered.setPosition(140, 40);
    disabled.setPosition(240, 40);
    hovered.mouseEnter();
    disabled.setDisabledTint(Color(128, 128, 128, 255));
    disabled.setEnabled(false);
    for (StaticImageButton* b : {&normal, &hovered, &disabled}) drawAt(*b);
    EXPECT_TRUE(pixelIs(72, 72, oxblood));
    EXPECT_TRUE(pixelIs(172, 72, bottle));
    EXPECT_TRUE(pixelIs(272, 72, Color(55, 15, 17))) << "oxblood at half";
    EXPECT_TRUE(pixelIs(41, 41, paper)) << "transparent corner";
    shoot("static_image_button", Rect(28, 28, 300, 88));

    Font* label = font("ButtonLabel");
    Font* menuNormal = font("MMNormal");
    Font* menuOver = font("MMOver");
    Texture* plate = content("images/menus/DefBtnN.jpg");
    // The skip comes after the static buttons, so that part still runs without the generated
    // content tree.
    if (!label || !menuNormal || !menuOver || plate->getWidth() == 0) GTEST_SKIP() << "no generated content";
    const Color caption(246, 220, 152);
    CountdownButton skip(plate, plate, &events, plate, 1000, label, 41, 41000, "Skip", caption);
    skip.setPosition(40, 160);
    // Advances the countdown before drawing. The test checks only that more than 20
    // caption-coloured pixels appear in the button.
    skip.update(3000, *screen);
    drawAt(skip);
    EXPECT_GT(countNear(skip.getRect(), caption), 20) << "the count is drawn";
    shoot("countdown_button", around(skip));

    SimpleTextButton text("Continue", &events, label, 1);
    text.setRect(Rect(40, 260, 180, 44));
    text.setBackgroundColors(oxblood, bottle, slate);
    SimpleImageButton image("Options", &events, label, 2, solid(180, 44, brass), nullptr, nullptr);
    image.setRect(Rect(260, 260, 0, 180, 44));
    drawAt(text);
    drawAt(image);
    // Two pixels in from the corner, the text button must show the first colour given to
    // setBackgroundColors. The image button must show its brass face.
    EXPECT_TRUE(pixelIs(42, 262, oxblood));
    EXPECT_GT(countNear(text.getRect(), Color::white), 20) << "caption in the normal text colour";
    EXPECT_TRUE(pixelIs(262, 262, brass));
    shoot("simple_text_button", around(text));
    shoot("simple_image_button", around(image));

    Texture* glow = solid(260, 50, Color(120, 80, 30, 255));
    MenuButton play("Play", &events, 0, menuNormal, menuOver, glow);
    MenuButton options("Options", &events, 3, menuNormal, menuOver, glow);
    play.setPosition(40, 360);
    options.setPosition(40, 420);
    // Hovering and then updating by the full highlightFadeMs should put the glow at full strength.
    // The untouched play button must show no glow at its corner.
    options.mouseEnter();
    options.update(MenuButton::highlightFadeMs, *screen);
    drawAt(play);
    drawAt(options);
    EXPECT_TRUE(pixelIs(42, 362, paper)) << "no highlight at rest";
    EXPECT_TRUE(pixelIs(42, 422, Color(120, 80, 30))) << "full highlight when hovered";
    EXPECT_GT(countNear(play.getRect(), paper, 20), 0);
    // The play button's rect is compared against 260×50, the glow's size. Any caption pixels push
    // the paper count below that total.
    EXPECT_LT(countNear(play.getRect(), paper, 20), 260 * 50) << "the caption is drawn";
    shoot("menu_button", Rect(28, 348, 284, 134));
}

TEST_F(WidgetWindow, ListsBoxesSlidersAndImages) {
    Font* label = font("ButtonLabel");
    if (!label) GTEST_SKIP() << "no generated content";
    SimpleTextListWidget list(&events, label, 9);
    // The list is four lines tall but gets five items. Row 1 is selected, so the pixel one line
    // plus 2 pixels down, at the right edge, must be the highlight colour. The first row must stay
    // paper.
    list.setRect(Rect(40, 40, 0, 240, 4 * label->getLineHeight()));
    list.setColors(ink, paper, slate);
    for (const char* name : {"Inspector Vosk", "Miss Corvane", "Harbourmaster", "The Lamplighter", "Extra"})
        list.addItem(name);
    list.select(1);
    drawAt(list);
    EXPECT_TRUE(pixelIs(238, 40 + label->getLineHeight() + 2, slate)) << "selected row highlighted";
    EXPECT_TRUE(pixelIs(238, 42, paper));
    shoot("simple_text_list", around(list));

    CheckBoxWidget off(&events, 1, solid(28, 28, ink), round(28, brass));
    CheckBoxWidget on(&events, 2, solid(28, 28, ink), round(28, brass));
    off.setRect(Rect(340, 40, 0, 28, 28));
    on.setRect(Rect(400, 40, 0, 28, 28));
    on.setChecked(true);
    drawAt(off);
    drawAt(on);
    EXPECT_TRUE(pixelIs(354, 54, ink));
    EXPECT_TRUE(pixelIs(414, 54, brass));
    EXPECT_TRUE(pixelIs(401, 41, ink)) << "the box shows round the check";
    shoot("check_box", Rect(328, 28, 112, 52));

    SliderWidget slider(&events, 1, solid(8, 6, slate), round(24, oxblood), 200);
    // Keeps the size the slider gave itself and only moves it. With a 200-pixel track, 0.75 puts
    // the knob's left edge at 150. Its centre is then 40+150+12=202, since the knob is 24 wide.
    slider.setRect(Rect(40, 220, 0, slider.getRect().w, slider.getRect().h));
    slider.setValue(0.75f);
    drawAt(slider);
    EXPECT_TRUE(pixelIs(40 + 150 + 12, 232, oxblood)) << "knob centred at three quarters";
    EXPECT_TRUE(pixelIs(45, 232, slate)) << "rail along the track";
    EXPECT_TRUE(pixelIs(45, 224, paper));
    shoot("slider", around(slider));

    // An 80×60 image with a 6-pixel frame spans 92×72. Offsets (91,71) are therefore the last
    // frame pixel at the bottom-right, and (10,10) lies inside the image.
    FramedImageWidget framed(solid(80, 60, bottle), 340, 200, 6, brass);
    drawAt(framed);
    EXPECT_TRUE(pixelIs(342, 202, brass));
    EXPECT_TRUE(pixelIs(350, 210, bottle));
    EXPECT_TRUE(pixelIs(340 + 91, 200 + 71, brass)) << "frame at the bottom-right";
    shoot("framed_image", around(framed));

    FadingImageWidget fading(solid(80, 80, slate), solid(80, 80, brass), 40, 320);
    fading.setOverlayAlpha(128);
    drawAt(fading);
    // Alpha 128 mixes about half of each colour. Red is 70+(181−70)·128/255≈125, green ≈115, and
    // blue is 120−58·128/255≈91, with a tolerance of 4.
    EXPECT_TRUE(pixelIs(80, 360, Color(125, 115, 91), 4)) << "brass half over slate";
    shoot("fading_image", around(fading));

    Texture* object = content("images/objects/pocket_watch.png");
    DraggableImageWidget piece(object, 200, 320, &events, 1);
    drawAt(piece);
    EXPECT_TRUE(pixelIs(201, 321, paper)) << "transparent corner of the object";
    // Hit testing follows the texture's kept pixels, so a transparent corner does not count as a
    // hit, while the centre does.
    EXPECT_FALSE(piece.contains(201, 321)) << "hit by the texture's kept pixels";
    EXPECT_TRUE(piece.contains(200 + object->getWidth() / 2, 320 + object->getHeight() / 2));
    shoot("draggable_image", around(piece));

    const Color backdrop(150, 150, 160);
    RainWidget rain(Rect(400, 320, 200, 140), 60, 7, Color(60, 70, 100, 200));
    // Ten 16 ms updates happen before the backdrop is painted. Only the drawing is checked: at
    // least 100 of the 200×140 pixels must differ from the backdrop.
    for (int i = 0; i < 10; ++i) rain.update(16, *screen);
    g.fillRect(400, 320, 200, 140, backdrop);
    drawAt(rain);
    EXPECT_LT(countNear(rain.getRect(), backdrop, 10), 200 * 140 - 100) << "drops are drawn";
    shoot("rain", around(rain));
}

TEST_F(WidgetWindow, LabelsAndTextInput) {
    Font* writing = font("ButtonLabel");
    if (!writing) GTEST_SKIP() << "no generated content";
    const Color shade(214, 196, 160);
    TextLabel label(writing, "Harbour Street", ink, shade);
    label.setRect(Rect(40, 40, 0, 300, 44));
    label.setAlign(TextLabel::Centred);
    drawAt(label);
    // The text origin is relative to the label's rect. The margin checks keep 4 pixels clear of
    // the text on the left, and run from 4 past its end to 2 short of the right edge.
    const Point at = label.textOrigin();
    const int textWidth = writing->getTextWidth("Harbour Street");
    EXPECT_TRUE(pixelIs(41, 41, shade)) << "background covers the box";
    EXPECT_GT(countNear(Rect(40 + at.x, 40, textWidth, 44), ink), 20) << "text where the origin says";
    EXPECT_EQ(countNear(Rect(41, 41, at.x - 4, 42), ink), 0) << "nothing left of the centred text";
    EXPECT_EQ(countNear(Rect(40 + at.x + textWidth + 4, 41, 300 - at.x - textWidth - 6, 42), ink), 0);
    shoot("text_label", around(label));

    TextLabelEx note(writing, "The lamp was lit after midnight, though nobody saw who lit it.", ink,
                     Color(0, 0, 0, 0), AlignCentre, AlignMiddle, true);
    note.setRect(Rect(400, 40, 0, 260, 120));
    drawAt(note);
    EXPECT_GT(countNear(Rect(400, 120, 260, 40), ink), 20) << "wrapped onto further lines";
    shoot("text_label_ex", around(note));

    TextInputWidgetCV field(writing, 20, &events, 1, new BlinkingVertCursor(ink));
    field.setRect(Rect(40, 340, 0, 300, 40));
    field.setTextColor(ink);
    // Feeds four key events, the last carrying byte 0xE9. The caret check expects that byte to be
    // stored as its two-byte UTF-8 form, so the caret's x equals padding plus the width of the
    // UTF-8 string.
    for (uint8_t c : {uint8_t('R'), uint8_t('e'), uint8_t('n'), uint8_t(0xE9)}) {
        KeyEvent e;
        e.key = c;
        e.character = c;
        field.handleKeyEvent(e);
    }
    // Paints the field's background first, so ink found in it must come from the text or the
    // caret.
    g.fillRect(40, 340, 300, 40, Color(250, 244, 230));
    drawAt(field);
    const Rect caret = field.getCaret()->getRect();
    EXPECT_EQ(caret.x, TextInputWidgetCV::padding + writing->getTextWidth("Ren\xC3\xA9"));
    EXPECT_TRUE(pixelIs(40 + caret.x, 340 + caret.y + caret.h / 2, ink)) << "caret after the text";
    // The text must show ink between 4 pixels into the field and 2 pixels before the caret.
    EXPECT_GT(countNear(Rect(44, 340, caret.x - 6, 40), ink), 20);
    shoot("text_input", around(field));
}

}  // namespace
