#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "game/minigames/fingerorder/FingerOrderBoard.h"
#include "game/minigames/frame/MiniGameBase.h"

class FingerTile;
class Texture;

// The finger-order puzzle: the five prints of one hand, each tile stamped with
// a letter, lie shuffled on a board of two rows of three with one place empty.
// A tile beside the empty place slides into it when clicked. The record card
// above shows the hand's prints from thumb to little finger; with every tile
// under its finger's name the stamps spell the clue word.
class MgFingerOrder final : public MiniGameBase {
public:
    static constexpr int kVariants = 1;
    static constexpr int kFirstTileId = 100;
    // The winning flourish: the tiles light up one after another, thumb first.
    static constexpr int kFlourishStepMs = 180;
    static constexpr int kFlourishMs = 5 * kFlourishStepMs + 500;
    static constexpr const char* kSlideSound = "MG_FINGERPRINTS_SLIDE";

    MgFingerOrder(int variant, bool popOnLeave, bool replayMode);
    ~MgFingerOrder() override;

    void buttonEvent(int id, int kind) override;

    // The puzzle's state, as a test or an automated player reads it.
    const FingerOrderBoard& getBoard() const { return board; }
    FingerTile* getTile(int tile) const;
    // Where a tile standing at `place` has its top-left corner.
    static Point placeCorner(int place);
    // A tile is sliding or the flourish is playing: clicks are not taken.
    bool isBusy() const;
    bool isFlourishing() const { return flourishMs >= 0; }
    int getVariant() const { return variant; }
    static const char* tutorialLabel(int variant);

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void onEntered() override;
    void onUpdate(int dt) override;
    // Deals the board again in place.
    void restart() override;

private:
    void slideTile(int tile);
    void refreshMovable();
    void layOut();

    int variant;
    FingerOrderBoard board;
    std::array<FingerTile*, FingerOrderBoard::kTiles> tiles{};
    int flourishMs = -1;
    bool wasSliding = false;
    Texture* background = nullptr;
};
