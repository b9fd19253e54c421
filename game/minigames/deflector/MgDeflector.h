#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "game/minigames/deflector/DeflectorBoard.h"
#include "game/minigames/frame/MiniGameBase.h"

class DeflectorPiece;
class Texture;

// The lamp room's signal board: a lamp shines through the start lens across a
// board of prisms. A click turns a prism a quarter clockwise; the beam is drawn
// live and stops where it strikes a prism's back or an obstacle. The puzzle is
// won when the beam leaves through the goal lens. Variant 1 is a larger board
// with obstacles.
class MgDeflector final : public MiniGameBase {
public:
    static constexpr int kVariants = 2;
    static constexpr int kFirstPieceId = 100;
    static constexpr int kFlourishMs = 1600;
    static constexpr const char* kRotateSound = "MG_DEFLECTOR_ROTATE";
    static constexpr const char* kRaySound = "MG_DEFLECTOR_RAY";

    MgDeflector(int variant, bool popOnLeave, bool replayMode);
    ~MgDeflector() override;

    void buttonEvent(int id, int kind) override;

    // The puzzle's state, as a test or an automated player reads it.
    const DeflectorBoard& getBoard() const { return board; }
    const DeflectorBoard::Ray& getRay() const { return ray; }
    DeflectorPiece* getPiece(int cell) const;
    // The top-left corner of a cell on the screen.
    Point cellCorner(int cell) const;
    // A ray point (half-cell units) on the screen.
    Point rayPoint(int index) const;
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
    // Deals a new board in place.
    void restart() override;

private:
    void turnPiece(int cell);
    void refreshTurnable();
    void layOut();
    Point portCentre(DeflectorPort port) const;

    int variant;
    DeflectorBoard board;
    DeflectorBoard::Ray ray;
    std::array<DeflectorPiece*, DeflectorBoard::kMaxCells> pieces{};
    int flourishMs = -1;
    int pulseMs = 0;
    Texture* background = nullptr;
    Texture* boardPanel = nullptr;
    Texture* holder = nullptr;
    Texture* startLens = nullptr;
    Texture* goalLens = nullptr;
    Texture* spark = nullptr;
    Texture* startGlow = nullptr;
    Texture* goalGlow = nullptr;
    Texture* elements = nullptr;
};
