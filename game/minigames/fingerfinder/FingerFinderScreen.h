#pragma once

#include <string>

#include "game/minigames/fingerfinder/FingerFinderBoard.h"
#include "game/minigames/frame/MiniGameBase.h"

class Font;
class PowderJar;
class PowderSurface;
class StaticImageButton;
class Texture;
struct FingerFinderCase;

// The powder puzzles: take the brush from the powder jar and sweep it over the
// surface, holding the button, until the prints come up (the gauge under the
// surface fills to its mark); then page the record cards with the arrows and
// press Check on the card whose print is the one on the surface. Check before
// the prints show asks for powder first; a wrong card is struck off. Each case
// (MgFingerFinder2's key tag, and the later box) only brings its pictures.
class FingerFinderScreen : public MiniGameBase {
public:
    static constexpr int kVariants = 1;
    enum WidgetId { SurfaceId = 300, UpId = 301, DownId = 302, CheckId = 303, JarId = 304 };
    // The matched card glows this long before the won message.
    static constexpr int kFlourishMs = 1500;
    static constexpr const char* kTakeBrushSound = "MG_LETTER_PICK";
    static constexpr const char* kPutBackSound = "MG_LETTER_PLACE";
    static constexpr const char* kPageSound = "MG_FINGERPRINTS_SLIDE";
    static constexpr const char* kPrintsShowSound = "MG_DIFFERENCES_FIND";
    static constexpr const char* kMatchSound = "MG_MEMORY_HIT";
    static constexpr const char* kWrongSound = "SCENE_ITEM_MISSED";

    FingerFinderScreen(const FingerFinderCase& theCase, int variant, bool popOnLeave, bool replayMode);
    ~FingerFinderScreen() override;

    void handleEvent(MouseEvent& event) override;
    void activate(GameApp& app) override;
    void buttonEvent(int id, int kind) override;

    // The puzzle's state, as a test or an automated player reads it.
    const FingerFinderBoard& getBoard() const { return board; }
    PowderSurface* getSurface() const { return surface; }
    PowderJar* getJarButton() const { return jarButton; }
    StaticImageButton* getUpButton() const { return upButton; }
    StaticImageButton* getDownButton() const { return downButton; }
    StaticImageButton* getCheckButton() const { return checkButton; }
    bool isSettling() const { return settleMs >= 0; }
    const FingerFinderCase& getCase() const { return theCase; }
    bool knownVariant() const { return variant >= 0 && variant < kVariants; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void drawForeground(Graphics& g) override;
    void onEntered() override;
    void onUpdate(int dt) override;
    // Deals the cards again and takes the powder off, in place.
    void restart() override;

private:
    StaticImageButton* makeButton(int id, const char* normal, const char* over, const char* pressed, int x, int y);
    void toggleBrush();
    void page(bool down);
    void check();
    void drawCard(Graphics& g);
    void drawGauge(Graphics& g);

    const FingerFinderCase& theCase;
    int variant;
    FingerFinderBoard board;
    PowderSurface* surface = nullptr;
    PowderJar* jarButton = nullptr;
    StaticImageButton* upButton = nullptr;
    StaticImageButton* downButton = nullptr;
    StaticImageButton* checkButton = nullptr;
    Texture* background = nullptr;
    Texture* cursor = nullptr;
    Texture* cards[FingerFinderBoard::kCards] = {};
    Font* captionFont = nullptr;
    // "2 / 5", the card shown, made when it changes.
    std::string pageCaption;
    int settleMs = -1;
};
