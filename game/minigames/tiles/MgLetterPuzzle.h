#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "game/minigames/frame/MiniGameBase.h"
#include "game/minigames/tiles/TileBoard.h"

class DraggableImageWidget;
class StaticImageButton;
class Texture;

// The jigsaw: the pieces of a picture (a torn letter, a photograph, the parts of
// a fingerprint) lie scattered over the table. A click picks a piece up and it
// follows the pointer until the next click puts it down; put down near its true
// place it snaps in and is fixed. Once every piece is placed the Continue button
// appears, and pressing it wins.
class MgLetterPuzzle final : public MiniGameBase {
public:
    static constexpr int kFirstPieceId = 5000;
    static constexpr int kContinueId = 6000;
    // Placed pieces are dimmed a little, so the player sees which are done.
    static constexpr Color kPlacedTint{200, 200, 200, 255};

    struct Piece {
        Point target;
        DraggableImageWidget* widget;  // owned by the screen
        bool placed;
    };

    MgLetterPuzzle(int variant, bool popOnLeave, bool replayMode);
    ~MgLetterPuzzle() override;

    void handleEvent(MouseEvent& event) override;
    void buttonEvent(int id, int kind) override;

    // The puzzle's state, as a test or an automated player reads it.
    const std::vector<Piece>& getPieces() const { return pieces; }
    int getPlacedCount() const { return board.placedCount(); }
    bool isHolding() const { return holding; }
    StaticImageButton* getContinueButton() const { return continueButton; }
    int getVariant() const { return variant; }
    // The tutorial label of a variant; empty outside the known variants.
    static const char* tutorialLabel(int variant);

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void onEntered() override;
    // Deals the pieces again in place.
    void restart() override;
    // All pieces placed: the Continue button appears; pressing it wins.
    void onWon() override;

private:
    void addPieces();
    void pickUpOrPutDown();
    void dropped(int index);
    void place(Piece& piece);
    void setContinueShown(bool on);

    int variant;
    std::vector<Piece> pieces;
    TileBoard board;
    bool holding = false;
    StaticImageButton* continueButton = nullptr;
    Texture* background = nullptr;
};
