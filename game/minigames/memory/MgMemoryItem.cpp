/*
 * Animates one memory card as a state machine driven by three action sequences: a permitted click
 * runs frame from 1 up to the open frame, turnBack runs it back down, and vanish fades alpha from
 * 255 to 0. update advances whichever actions are running, and actionFinished settles the resting
 * state and reports to the listener. draw picks a back-strip frame by state and, while the card
 * turns, squeezes the picture about its pivot.
 */
#include "game/minigames/memory/MgMemoryItem.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "game/minigames/memory/MgMemoryListener.h"

namespace {
// The strips are painted for a 176-pixel card; the table shows 150.
constexpr float kStripScale = 0.8522727f;
constexpr int kBackOffset = -28;
constexpr int kOpenFrame = 9;
// The picture starts to show once the card is more than half turned.
constexpr int kFirstFrameWithPicture = 6;
constexpr int kSmallFaceX = 13, kSmallFaceY = 32;
constexpr int kLargeFaceX = 25, kLargeFaceY = 15;
// The picture turns about the card's middle.
constexpr float kPivotX = 74, kPivotY = 56;

// Builds a sequence that sets *frame to from and then adds by over ms, so flipUp goes from 1 to 9
// and flipDown from 9 to 1.
Action* turn(int* frame, int from, int by, int ms) {
    auto* sequence = new ActionSequence;
    sequence->add(new Setter<int>(frame, from));
    sequence->add(new RelIncrementator<int>(Duration(ms), frame, by));
    return sequence;
}
}  // namespace

MgMemoryItem::MgMemoryItem(int cardIndex, Texture* back, MgMemoryListener* cardListener, int x, int y, int width,
                           int height, Texture* pictures, Texture* hover, int cardValue, int layout)
    : listener(cardListener), index(cardIndex), backStrip(back), faces(pictures), hoverImage(hover), value(cardValue),
      faceLayout(layout) {
    rect = Rect(x, y, width, height);
    flipUp.reset(turn(&frame, 1, kOpenFrame - 1, kFlipMs));
    flipDown.reset(turn(&frame, kOpenFrame, 1 - kOpenFrame, kFlipMs));
    auto* fading = new ActionSequence;
    fading->add(new Setter<int>(&alpha, 255));
    fading->add(new RelIncrementator<int>(Duration(kVanishMs), &alpha, -255));
    fade.reset(fading);
}

MgMemoryItem::~MgMemoryItem() = default;

void MgMemoryItem::setCardEnabled(bool on) {
    enabled = on;
    if (!on) hovered = false;
}

void MgMemoryItem::mousePressed(MouseEvent& event) {
    (void)event;
    if (state == FaceDown) {
        // A refused click, or one with no listener, leaves the card face down.
        if (!listener || !listener->requestFlip(index)) return;
        frame = 0;
        state = TurningUp;
        flipUp->start(this, FlipUpDone);
    } else if (state == FaceUp) {
        if (listener) listener->onFaceUpClicked(value);
    }
}

void MgMemoryItem::turnBack() {
    // Until the sequence resets it, frame 10 is drawn clamped to 9.
    frame = kFrames;
    state = TurningDown;
    flipDown->start(this, FlipDownDone);
}

void MgMemoryItem::vanish() {
    alpha = 255;
    state = Vanishing;
    fade->start(this, VanishDone);
}

void MgMemoryItem::update(int dt, ScreenBase& screen) {
    (void)screen;
    // Only running actions advance; an idle one keeps its last value.
    for (Action* a : {flipUp.get(), flipDown.get(), fade.get()})
        if (a->isRunning()) a->update(dt);
}

void MgMemoryItem::actionFinished(int id) {
    switch (id) {
    case FlipUpDone:
        state = FaceUp;
        if (listener) listener->onCardShown(index, value);
        break;
    case FlipDownDone:
        state = FaceDown;
        if (listener) {
            // afterCardHidden always follows onCardHidden, in that order.
            listener->onCardHidden(index, value);
            listener->afterCardHidden();
        }
        break;
    case VanishDone:
        // Gone cards report nothing and are no longer drawn.
        state = Gone;
        break;
    default:
        break;
    }
}

void MgMemoryItem::drawPicture(Graphics& g, const Color& color) {
    if (faceLayout == 0)
        g.drawImageFrameH(kSmallFaceX, kSmallFaceY, kFrames, value, faces, color);
    else
        g.drawImageFrameH(kLargeFaceX, kLargeFaceY, kFrames, value, faces, color);
}

void MgMemoryItem::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    if (state == Gone) return;
    g.scale(kStripScale, kStripScale);
    // Keeps the strip frame within 0 to 9 whatever frame holds, for example 10 just after
    // turnBack.
    const int shownFrame = std::clamp(frame, 0, kFrames - 1);
    switch (state) {
    case FaceDown:
        if (hovered && hoverImage)
            g.drawImage(kBackOffset, kBackOffset, hoverImage, Color::white);
        else
            g.drawImageFrameH(kBackOffset, kBackOffset, kFrames, 0, backStrip, Color::white);
        break;
    case TurningUp:
    case TurningDown:
        g.drawImageFrameH(kBackOffset, kBackOffset, kFrames, shownFrame, backStrip, Color::white);
        // Below frame 6 only the back strip shows.
        if (frame >= kFirstFrameWithPicture) {
            g.translate(kPivotX, kPivotY);
            // The picture's height grows with the frame: frame 6 gives (6 - 3) / 6 = 0.5, and
            // frame 9 the full 1.0.
            g.scale(1.0f, float(shownFrame - 3) / 6.0f);
            g.translate(-kPivotX, -kPivotY);
            drawPicture(g, Color::white);
        }
        break;
    // FaceUp and Vanishing draw the open frame with the picture; alpha stays 255 while the card is
    // face up, so only the fade makes it translucent.
    default: {
        const Color faded(255, 255, 255, uint8_t(std::clamp(alpha, 0, 255)));
        g.drawImageFrameH(kBackOffset, kBackOffset, kFrames, kOpenFrame, backStrip, faded);
        drawPicture(g, faded);
        break;
    }
    }
}
