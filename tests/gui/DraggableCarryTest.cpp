#include <gtest/gtest.h>

#include "engine/gui/DraggableImageWidget.h"
#include "engine/gui/WidgetManager.h"
#include "tests/gui/WidgetDoubles.h"

namespace {

constexpr uint32_t held = MouseEvent::Left;

class CarriedPiece : public WidgetStage {
protected:
    PixelTexture base{"base", 40, 40};
};

// A piece carried without the release reaching it (a screen that picks pieces
// up with one click and puts them down with the next) and pressed again after
// the pointer outran it: the press is a press, and the only drop comes with the
// release that follows, whether or not the piece's depth changes.
TEST_F(CarriedPiece, APressOnACarriedPieceIsNotADrop) {
    for (bool fixedDepth : {false, true}) {
        SCOPED_TRACE(fixedDepth ? "fixed depth" : "free depth");
        log.clear();
        auto* piece = new DraggableImageWidget(&base, 100, 100, &events, 7, fixedDepth);
        screen->addWidget(piece);
        send(MouseEvent::Moved, 105, 105);
        send(MouseEvent::Pressed, 105, 105, held);
        send(MouseEvent::Moved, 300, 300, held);
        ASSERT_EQ(screen->getWidgetManager()->getDragged(), piece) << "the pointer outran the piece";
        EXPECT_EQ(piece->getRect().x, 295);
        send(MouseEvent::Pressed, 300, 300, held);
        EXPECT_EQ(log, (CallLog{"7 pressed", "7 pressed"}));
        send(MouseEvent::Moved, 310, 320, held);
        send(MouseEvent::Released, 310, 320, held);
        EXPECT_EQ(log, (CallLog{"7 pressed", "7 pressed", "7 dropped"}));
        EXPECT_EQ(piece->getRect().x, 305);
        EXPECT_EQ(piece->getRect().y, 315);
        screen->removeWidget(piece);
        screen->update(10);  // a removal drops input until the next update
    }
}

}  // namespace
