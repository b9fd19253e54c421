#pragma once

#include <array>

#include "engine/core/Rect.h"
#include "game/minigames/chainpieces/ChainBoard.h"
#include "game/minigames/chainpieces/ChainSolver.h"
#include "game/minigames/frame/MiniGameBase.h"

class ChainArrowPad;
class ChainPieceWidget;
class Texture;

// The broken mooring chain of the old boathouse: five pieces lie scattered on
// the floor between the ring in the wall and the ring on the mooring post.
// Click a piece to pick it up (click it again to put it down); the arrows turn
// it and move it a square at a time. Hooks go into eyes; when the chain runs
// whole from ring to ring, clear of the crates, it is mended.
class MgChainPieces final : public MiniGameBase {
public:
    static constexpr int kVariants = 1;
    static constexpr int kFirstPieceId = 100;
    static constexpr int kFirstTurnId = 200;
    static constexpr int kFirstMoveId = 210;
    // The winning flourish: the pieces light up one after another, wall first.
    static constexpr int kFlourishStepMs = 160;
    static constexpr int kFlourishMs = ChainBoard::kPieces * kFlourishStepMs + 600;
    static constexpr const char* kPickSound = "MG_CHAINPIECES_PICK";
    static constexpr const char* kConnectSound = "MG_CHAINPIECES_CONNECT";
    static constexpr const char* kTutorial = "MINIGAME_TUTORIAL_2_2";

    MgChainPieces(int variant, bool popOnLeave, bool replayMode);
    ~MgChainPieces() override;

    void buttonEvent(int id, int kind) override;

    // The puzzle's state, as a test or an automated player reads it.
    const ChainBoard& getBoard() const { return board; }
    ChainPieceWidget* getPiece(int piece) const;
    ChainArrowPad* getTurnPad() const { return turnPad; }
    ChainArrowPad* getMovePad() const { return movePad; }
    // The piece the arrows move; -1 when none is picked up.
    int getPicked() const { return picked; }
    // The screen rectangle of the squares a piece lies on.
    static Rect squaresOf(int piece, const ChainBoard::Placement& placement);
    bool isFlourishing() const { return flourishMs >= 0; }
    int getVariant() const { return variant; }
    static const char* tutorialLabel(int variant);

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void drawForeground(Graphics& g) override;
    void onEntered() override;
    void onUpdate(int dt) override;
    // Deals the pieces again in place.
    void restart() override;

private:
    void pick(int piece);
    void press(const ChainMove& move);
    void refreshInput();
    void layOut();

    int variant;
    ChainBoard board;
    std::array<ChainPieceWidget*, ChainBoard::kPieces> pieces{};
    ChainArrowPad* turnPad = nullptr;
    ChainArrowPad* movePad = nullptr;
    int picked = -1;
    int joints = 0;
    // Where the held joints are, for the brass clasp drawn over each.
    ChainBoard::Joints jointSpots{};
    int flourishMs = -1;
    // The pieces from the wall along the chain, for the flourish.
    std::array<int, ChainBoard::kPieces> litOrder{};
    Texture* background = nullptr;
};
