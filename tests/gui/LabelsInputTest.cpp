// Labels, the fading and draggable images, the mover and the text field.
#include <gtest/gtest.h>

#include <memory>

#include "engine/gui/ActiveFadingImageWidget.h"
#include "engine/gui/BlinkingVertCursor.h"
#include "engine/gui/DraggableImageWidget.h"
#include "engine/gui/FadingImageWidget.h"
#include "engine/gui/TextInputWidgetCV.h"
#include "engine/gui/TextLabel.h"
#include "engine/gui/WidgetManager.h"
#include "engine/gui/WidgetMover.h"
#include "tests/gui/WidgetDoubles.h"

namespace {

// Passed as the held buttons for presses, drags and releases with the left button.
constexpr uint32_t held = MouseEvent::Left;
// ink is an opaque dark colour; clear is fully transparent and tests that an invisible background
// is skipped.
const Color ink(40, 30, 20, 255);
const Color clear(0, 0, 0, 0);

// A launched screen to hand to widgets drawn and updated on their own.
struct Stage {
    // Members are built in declaration order, so screen already exists when the body launches it,
    // and screenLog, declared before app, is destroyed after it.
    Stage() { app.launchState(screen); }
    CallLog screenLog;
    TestApp app;
    ProbeScreen* screen = new ProbeScreen(screenLog, "stage");
};

TEST(TextLabelTest, AlignmentPlacesTheTextAndTheBackgroundCoversTheBox) {
    Stage stage;
    CallLog log;
    // Ten characters at ten pixels each.
    GridFont font(log, 10, 20);  // "ten chars." is 100 px wide
    struct Case {
        int align;
        Rect box;
        const char* drawn;
    };
    // Align 0 keeps the text at the top left; 1 centres it across, (200 - 100) / 2 = 50; 2 also
    // centres it down, (40 - 20) / 2 = 10. Offsets are not clamped: an 80x10 box gives (80 - 100)
    // / 2 = -10 and (10 - 20) / 2 = -5.
    const Case cases[] = {
        {0, Rect(0, 0, 200, 40), "string 'ten chars.' at 0,0 40,30,20,255"},
        {1, Rect(0, 0, 200, 40), "string 'ten chars.' at 50,0 40,30,20,255"},
        {2, Rect(0, 0, 200, 40), "string 'ten chars.' at 50,10 40,30,20,255"},
        {1, Rect(0, 0, 99, 40), "string 'ten chars.' at 0,0 40,30,20,255"},      // -1 / 2 truncates to 0
        {2, Rect(0, 0, 80, 10), "string 'ten chars.' at -10,-5 40,30,20,255"},   // wider than its box
    };
    for (const Case& c : cases) {
        TextLabel label(&font, "ten chars.", ink, Color(250, 240, 220, 128));
        label.setRect(c.box);
        label.setAlign(c.align);
        // Cleared after construction so only the draw calls are compared: the background fill
        // first, then the string.
        log.clear();
        TintGraphics g(log);
        label.draw(g, *stage.screen);
        // The background always covers the whole box from its origin, in this graphics double's
        // "WxH" format.
        const std::string fill = "fill 0,0 " + std::to_string(c.box.w) + "x" + std::to_string(c.box.h) +
                                 " 250,240,220,128";
        EXPECT_EQ(log, (CallLog{fill, c.drawn})) << "align " << c.align << " in " << c.box.w << "x" << c.box.h;
    }

    TextLabel plain(&font, "x", ink, clear);
    plain.setRect(Rect(0, 0, 50, 50));
    log.clear();
    TintGraphics g(log);
    plain.draw(g, *stage.screen);
    // Only fills are checked; the text itself may still be drawn.
    EXPECT_EQ(only(log, "fill"), CallLog{}) << "a transparent background draws nothing";
}

class TextField : public testing::Test {
protected:
    struct Key {
        uint32_t key;
        uint8_t character;
    };
    // typed sends the byte as both key code and character; edit sends a key code with character 0,
    // so only the key matters.
    static Key typed(uint8_t c) { return {uint32_t(c), c}; }
    static Key edit(uint32_t key) { return {key, 0}; }

    // One event per key, with unicode equal to the byte, so 0xC9 arrives as the Latin-1 code point
    // and the field must store it as UTF-8. The event type is left at its default, unlike the
    // release sent in the next test.
    void press(TextInputWidgetCV& field, const std::vector<Key>& keys) {
        for (const Key& k : keys) {
            KeyEvent e;
            e.key = k.key;
            e.character = k.character;
            e.unicode = k.character;
            field.handleKeyEvent(e);
        }
    }

    // One log shared by the font and the event listener, so their entries interleave in call
    // order.
    CallLog log;
    GridFont font{log, 10, 20};
    WidgetEvents events{log};
};

// Characters are counted, not bytes: é is two bytes of UTF-8 but one step of
// the caret and one unit of the maximum length.
TEST_F(TextField, EditingKeysAndTheMaximumLength) {
    using F = TextInputWidgetCV;
    struct Case {
        const char* name;
        std::string start;
        std::vector<Key> keys;
        std::string text;
        int cursor;
    };
    // Traces: "Cornelius" is already 9 characters, the field's maximum, so 'x' is refused but
    // Backspace then 'a' fit again. In "Ada" two Lefts leave the caret at 1, and ë goes in there,
    // moving it to 2. Up then Delete removes the two-byte é at position 0. Byte 0x85 is refused
    // like 13, 9, 27 and 0.
    const Case cases[] = {
        {"typing", "", {typed('A'), typed('d'), typed('a')}, "Ada", 3},
        {"Latin-1 kept as UTF-8", "", {typed(0xC9), typed('t'), typed(0xE9)}, "\xC3\x89t\xC3\xA9", 3},
        {"at the maximum length", "Cornelius", {typed('x')}, "Cornelius", 9},
        {"insertion at the caret", "Ada", {edit(F::KeyLeft), edit(F::KeyLeft), typed(0xEB)}, "A\xC3\xAB" "da", 2},
        {"Backspace at 0", "Bram", {edit(F::KeyHome), edit(F::KeyBackspace)}, "Bram", 0},
        {"Delete at the end", "Bram", {edit(F::KeyDelete)}, "Bram", 4},
        {"Backspace erases a whole character", "Ren\xC3\xA9", {edit(F::KeyBackspace)}, "Ren", 3},
        {"Delete before a two-byte character", "\xC3\xA9mile", {edit(F::KeyUp), edit(F::KeyDelete)}, "mile", 0},
        {"caret stays inside", "Ida",
         {edit(F::KeyLeft), edit(F::KeyHome), edit(F::KeyLeft), edit(F::KeyEnd), edit(F::KeyRight)}, "Ida", 3},
        {"Down goes to the end", "Ida", {edit(F::KeyHome), edit(F::KeyDown), typed('!')}, "Ida!", 4},
        {"control characters refused", "Ida", {typed(13), typed(9), typed(27), typed(0x85), typed(0)}, "Ida", 3},
        {"a full field still takes erasing", "Cornelius", {edit(F::KeyBackspace), typed('a')}, "Corneliua", 9},
    };
    for (const Case& c : cases) {
        // A fresh field per case, with maximum length 9 and id 3, so no case inherits text or
        // caret from another.
        TextInputWidgetCV field(&font, 9, &events, 3, new BlinkingVertCursor(ink));
        field.setText(c.start);
        press(field, c.keys);
        EXPECT_EQ(field.getText(), c.text) << c.name;
        EXPECT_EQ(field.getCursor(), c.cursor) << c.name;
        // The caret moves ten pixels per character of the 10-wide font, counted in characters:
        // "R\xC3\xA9" style two-byte letters still add only 10.
        EXPECT_EQ(field.getCaret()->getRect().x, TextInputWidgetCV::padding + 10 * c.cursor) << c.name;
    }
}

TEST_F(TextField, EveryTypedKeyClicksAndOnlyChangesAreReported) {
    // Maximum length 3, no caret object, and a filter that accepts only non-digits.
    TextInputWidgetCV field(&font, 3, &events, 3, nullptr,
                            [](uint8_t c) { return c < '0' || c > '9'; });  // no digits
    SoundsHeard sounds(log);
    press(field, {typed('a'), typed('7'), typed('b'), typed('c'), typed('d'), edit(TextInputWidgetCV::KeyLeft)});
    // Every key event sounds, even refused ones: '7' fails the filter, 'd' meets the 3-character
    // limit and Left changes only the caret, so those three give a sound with no text report.
    EXPECT_EQ(log, (CallLog{"sound TEXT_INPUT", "3 text 'a'", "sound TEXT_INPUT", "sound TEXT_INPUT", "3 text 'ab'",
                            "sound TEXT_INPUT", "3 text 'abc'", "sound TEXT_INPUT"}));

    log.clear();
    // A release is ignored even by an active field, and after setActive(false) a Backspace neither
    // sounds nor erases.
    KeyEvent release;
    release.type = KeyEvent::Released;
    release.key = 'x';
    release.character = 'x';
    field.handleKeyEvent(release);
    field.setActive(false);
    press(field, {edit(TextInputWidgetCV::KeyBackspace)});
    EXPECT_EQ(log, CallLog{}) << "releases and an inactive field do nothing";
    EXPECT_EQ(field.getText(), "abc");

    field.setText("long name");
    // setText truncates to 3 characters: "long name" becomes "lon".
    EXPECT_EQ(field.getText(), "lon") << "set text is held to the maximum length too";
}

class ImagePieces : public WidgetStage {
protected:
    // Two plain 40x40 textures, for the normal picture and its lit overlay.
    PixelTexture base{"base", 40, 40}, lit{"lit", 40, 40};
};

// A drop is reported once however many releases follow, and the piece stays
// where the last motion put it.
TEST_F(ImagePieces, DropReportedOnceAtTheLastMotion) {
    auto* under = new DraggableImageWidget(&base, 100, 100, &events, 1);
    // Both pieces sit at 100,100; piece has id 2, the extra true flag and is added last, so a
    // press there grabs it.
    auto* piece = new DraggableImageWidget(&base, 100, 100, &events, 2, true);
    screen->addWidget(under);
    screen->addWidget(piece);
    send(MouseEvent::Moved, 110, 110);
    send(MouseEvent::Pressed, 110, 110, held);
    // The piece follows the held drag by its offset: 260 - 110 = 150 and 300 - 110 = 190, giving
    // 250,290.
    send(MouseEvent::Moved, 200, 150, held);
    send(MouseEvent::Moved, 260, 300, held);
    // The first release drops it; the second release and the later button-less release after a
    // move report nothing more.
    send(MouseEvent::Released, 260, 300, held);
    send(MouseEvent::Released, 260, 300, held);
    send(MouseEvent::Moved, 262, 302);
    send(MouseEvent::Released, 262, 302, held);
    EXPECT_EQ(log, (CallLog{"2 pressed", "2 dropped"}));
    EXPECT_EQ(piece->getRect().x, 250);
    EXPECT_EQ(piece->getRect().y, 290);
    EXPECT_EQ(under->getRect().x, 100);
    EXPECT_GT(piece->getRect().z, under->getRect().z) << "a fixed-depth piece keeps its depth";
    log.clear();
    // Let go outside the window, where the release is lost: the piece drops
    // when the pointer comes back over it, instead of following it around.
    send(MouseEvent::Pressed, 255, 295, held);
    // Pressed at 255,295 the grip offset is 5,5, so the held move to 260,300 puts the piece at
    // 255,295. The expected x shows neither the move to 2000 nor the button-less moves that bring
    // the drop shift it further.
    send(MouseEvent::Moved, 260, 300, held);
    send(MouseEvent::Moved, 2000, 300, held);
    send(MouseEvent::Moved, 262, 302);
    send(MouseEvent::Moved, 280, 320);
    EXPECT_EQ(log, (CallLog{"2 pressed", "2 dropped"}));
    EXPECT_EQ(piece->getRect().x, 255);

    // A piece of free depth comes to the front when picked up.
    log.clear();
    // The piece now lies at 255,295, so 105,105 hits only under; not being fixed in depth, it
    // rises above piece.
    send(MouseEvent::Pressed, 105, 105, held);
    send(MouseEvent::Released, 105, 105, held);
    EXPECT_EQ(log, (CallLog{"1 pressed", "1 dropped"}));
    EXPECT_GT(under->getRect().z, piece->getRect().z);
}

TEST_F(ImagePieces, PressOnATransparentPixelFallsThrough) {
    std::unique_ptr<PixelTexture> disc(PixelTexture::round("disc", 40));
    auto* below = new DraggableImageWidget(&base, 100, 100, &events, 1, true);
    auto* round = new DraggableImageWidget(disc.get(), 100, 100, &events, 2);
    auto* active = new ActiveFadingImageWidget(disc.get(), &lit, 300, 100, 200, &events, 3);
    screen->addWidget(below);
    screen->addWidget(round);
    screen->addWidget(active);
    // 101,101 is a corner of the 40-pixel disc, transparent, so the press reaches the square piece
    // below; 120,120 is its centre and hits round. At 301,101 the fading widget's corner is
    // transparent and nothing lies beneath, so nothing is logged.
    send(MouseEvent::Pressed, 101, 101, held);
    send(MouseEvent::Released, 101, 101, held);
    send(MouseEvent::Pressed, 120, 120, held);
    send(MouseEvent::Released, 120, 120, held);
    send(MouseEvent::Pressed, 301, 101, held);
    EXPECT_EQ(log, (CallLog{"1 pressed", "1 dropped", "2 pressed", "2 dropped"}));
}

// Reversing a fade half-way starts from the alpha reached, never from an end.
TEST_F(ImagePieces, FadesTurnBackWithoutJumping) {
    auto* w = new ActiveFadingImageWidget(&base, &lit, 100, 100, 200, &events, 5);
    screen->addWidget(w);
    std::vector<int> seen;
    // Each frame advances the screen by 10 ms and records the overlay alpha reached.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            screen->update(10);
            seen.push_back(w->getOverlayAlpha());
        }
    };
    send(MouseEvent::Moved, 110, 110);
    run(8);
    send(MouseEvent::Moved, 500, 500);
    run(5);
    send(MouseEvent::Moved, 110, 110);
    run(30);
    // No frame-to-frame change exceeds 26, even at the two reversals, and 30 hovered frames reach
    // full 255.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_LE(std::abs(seen[i] - seen[i - 1]), 26) << "frame " << i;
    EXPECT_EQ(seen.back(), 255);

    // Disabled as any widget, the way a screen disables a row of them.
    static_cast<Widget*>(w)->setEnabled(false);
    // Thirty disabled frames bring the overlay back to 0 although the pointer still hovers.
    run(30);
    EXPECT_EQ(seen.back(), 0) << "disabling fades the active picture out";

    FadingImageWidget tube(&base, &lit, 0, 0);
    tube.setOverlayAlpha(900);  // out of range: starts from 0
    tube.flash(200);
    std::vector<int> alphas;
    // Seventy 10 ms frames: the flash rises to 255, is still held at 250 ms and is back to 0 and
    // idle by 700 ms.
    for (int i = 0; i < 70; ++i) {
        tube.update(10, *screen);
        alphas.push_back(tube.getOverlayAlpha());
    }
    EXPECT_EQ(*std::max_element(alphas.begin(), alphas.end()), 255);
    EXPECT_EQ(alphas[25], 255) << "held";
    EXPECT_EQ(alphas.back(), 0);
    EXPECT_FALSE(tube.isFading());

    CallLog drawn;
    TintGraphics g(drawn);
    // At overlay alpha 128 the base is drawn untinted, then the lit picture over it at the same
    // place with alpha 128.
    tube.setOverlayAlpha(128);
    tube.draw(g, *screen);
    EXPECT_EQ(drawn, (CallLog{"image base at 0,0 255,255,255,255", "image lit at 0,0 255,255,255,128"}));
}

TEST_F(ImagePieces, MoverCarriesAWidgetAlongItsPathAtAnEvenSpeed) {
    auto* carried = new DraggableImageWidget(&base, 0, 0, nullptr, 1);
    // The path has legs of 100 and 300 pixels, 400 in all.
    auto* mover = new WidgetMover(carried, {Point(0, 0), Point(100, 0), Point(100, 300)}, 400, nullptr, 8);
    screen->addWidget(carried);
    screen->addWidget(mover);
    // Times before the start or past the end clamp to the end points. At 250 the widget is 100
    // along the first leg and 150 down the second, so speed is even along the whole path rather
    // than equal time per leg.
    const std::pair<int, Point> checks[] = {{-5, {0, 0}},      {50, {50, 0}},      {100, {100, 0}},
                                            {250, {100, 150}}, {400, {100, 300}}, {900, {100, 300}}};
    for (const auto& [at, where] : checks) EXPECT_TRUE(mover->positionAt(at) == where) << "at " << at;
    // 25 updates of 10 ms reach time 250, matching positionAt(250); 20 more pass the end, where
    // the mover finishes at 100,300.
    for (int i = 0; i < 25; ++i) screen->update(10);
    EXPECT_TRUE((Point(carried->getRect().x, carried->getRect().y) == Point(100, 150)));
    for (int i = 0; i < 20; ++i) screen->update(10);
    EXPECT_TRUE(mover->isFinished());
    EXPECT_EQ(carried->getRect().y, 300);
}

}  // namespace
