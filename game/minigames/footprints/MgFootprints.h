#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "game/minigames/footprints/TurnBoard.h"
#include "game/minigames/frame/MiniGameBase.h"

class PicturePart;
class Texture;
class TurnArrow;

// The footprints puzzle: a picture cut into parts, each turned the wrong way.
// A click chooses a part; the arrows turn it a step either way until every
// part stands upright. A turn drags a partner along (see TurnRules), so the
// order of the turns matters. Variant 0 is the cart's tracks and the boot
// prints on the shingle by the boathouse, in 3 x 3 parts turning by quarters;
// variant 1 the torn photograph on Vosk's rotator, a disc and three rings
// turning by eighths, each ring geared to the part inside it.
class MgFootprints final : public MiniGameBase {
public:
    static constexpr int kVariants = 2;
    static constexpr int kFirstPartId = 100;
    static constexpr int kAnticlockwiseId = 200;
    static constexpr int kClockwiseId = 201;
    // The winning flourish: the parts glow one after another.
    static constexpr int kFlourishStepMs = 110;
    static constexpr int kFlourishMs = TurnRules::kMaxParts * kFlourishStepMs + 500;
    static constexpr const char* kTurnSound = "MG_FOOTPRINTS_ROTATE";
    static constexpr const char* kChooseSound = "MG_LETTER_PICK";
    static constexpr const char* kUprightSound = "MG_LETTER_PLACE";

    MgFootprints(int variant, bool popOnLeave, bool replayMode);
    ~MgFootprints() override;

    void buttonEvent(int id, int kind) override;

    // The puzzle's state, as a test or an automated player reads it.
    const TurnBoard& getBoard() const { return board; }
    PicturePart* getPart(int part) const;
    // The arrow turning the chosen part that way (TurnBoard::kClockwise or kAnticlockwise).
    TurnArrow* getArrow(int direction) const;
    // The chosen part; -1 before the first choice.
    int getChosen() const { return chosen; }
    // A part is turning or the flourish plays: the arrows take no clicks.
    bool isBusy() const;
    bool isFlourishing() const { return flourishMs >= 0; }
    int getVariant() const { return variant; }
    static const char* tutorialLabel(int variant);
    // How far a part standing `offset` steps round is turned, in degrees clockwise.
    float anglePerStep() const;

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void drawForeground(Graphics& g) override;
    void onEntered() override;
    void onUpdate(int dt) override;
    // Deals the picture again in place.
    void restart() override;

private:
    void choose(int part);
    void turnChosen(int direction);
    void refreshLooks();
    void standParts();
    void drawChosenOutline(Graphics& g);

    int variant;
    TurnBoard board;
    std::array<PicturePart*, TurnRules::kMaxParts> parts{};
    TurnArrow* anticlockwise = nullptr;
    TurnArrow* clockwise = nullptr;
    int chosen = -1;
    int flourishMs = -1;
    bool wasTurning = false;
    bool uprightAtRest = false;
    Texture* background = nullptr;
    Texture* fence = nullptr;
    // A unit circle, worked out once, for the chosen ring's outline.
    std::array<PointF, 72> circle{};
};
