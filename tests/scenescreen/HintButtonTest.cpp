#include <gtest/gtest.h>

#include "game/scenescreen/HintButton.h"
#include "tests/gui/WidgetDoubles.h"

namespace {

using HintButtonStage = WidgetStage;

// A 40 x 40 button at (100, 100) whose pictures are discs: the corners are see-through.
HintButton* placeButton(ProbeScreen& screen, WidgetEvents& events, PixelTexture& normal, PixelTexture& over) {
    auto* button = new HintButton("Hint", &events, 4, &normal, &over, nullptr, nullptr, nullptr);
    button->setPosition(100, 100);
    screen.addWidget(button);
    return button;
}

TEST_F(HintButtonStage, ReportsEachChangeWithItsCodeAndSoundOnlyOverOpaquePixels) {
    std::unique_ptr<PixelTexture> normal(PixelTexture::round("normal", 40));
    std::unique_ptr<PixelTexture> over(PixelTexture::round("over", 40));
    HintButton* button = placeButton(*screen, events, *normal, *over);
    SoundsHeard sounds(log);

    struct Step {
        int type, x, y;
        uint32_t buttons;
        CallLog expected;
    };
    const Step script[] = {
        // The transparent corner lets the pointer through.
        {MouseEvent::Moved, 101, 101, 0, {}},
        {MouseEvent::Pressed, 101, 101, MouseEvent::Left, {}},
        {MouseEvent::Released, 101, 101, MouseEvent::Left, {}},
        {MouseEvent::Moved, 120, 120, 0, {"sound BUTTON_OVER", "4 entered"}},
        {MouseEvent::Pressed, 120, 120, MouseEvent::Left, {"sound BUTTON_PRESS", "4 pressed"}},
        {MouseEvent::Released, 121, 121, MouseEvent::Left, {"4 clicked"}},
        // A press dragged off the button before the release is no click.
        {MouseEvent::Pressed, 120, 120, MouseEvent::Left, {"sound BUTTON_PRESS", "4 pressed"}},
        {MouseEvent::Moved, 300, 300, 0, {"4 left"}},
        {MouseEvent::Released, 300, 300, MouseEvent::Left, {}},
    };
    for (const Step& step : script) {
        log.clear();
        send(step.type, step.x, step.y, step.buttons);
        EXPECT_EQ(log, step.expected) << "event at " << step.x << "," << step.y;
    }
    EXPECT_FALSE(button->isPressed());
}

TEST_F(HintButtonStage, GlowPulsesOnceASecondForAsLongAsItIsOn) {
    std::unique_ptr<PixelTexture> normal(PixelTexture::round("normal", 40));
    std::unique_ptr<PixelTexture> over(PixelTexture::round("over", 40));
    HintButton* button = placeButton(*screen, events, *normal, *over);
    button->setGlow(true);

    // Peaks and troughs of five seconds of 20 ms frames.
    int peaks = 0, troughs = 0, previous = 0, direction = 1, highest = 0;
    for (int t = 0; t < 5000; t += 20) {
        button->update(20, *screen);
        const int alpha = button->getGlowAlpha();
        ASSERT_GE(alpha, 0);
        ASSERT_LE(alpha, 255);
        highest = std::max(highest, alpha);
        if (direction > 0 && alpha < previous) ++peaks, direction = -1;
        if (direction < 0 && alpha > previous) ++troughs, direction = 1;
        previous = alpha;
    }
    EXPECT_EQ(highest, 255);
    // Each sequence step starts an update late, so a pulse takes a little over a second.
    EXPECT_GE(peaks, 4);
    EXPECT_LE(peaks, 5);
    EXPECT_GE(troughs, 4);

    button->setGlow(false);
    button->update(20, *screen);
    EXPECT_EQ(button->getGlowAlpha(), 0);
    EXPECT_FALSE(button->isGlowing());
}

}  // namespace
