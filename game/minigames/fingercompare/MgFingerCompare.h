#pragma once

#include <string>

#include "game/minigames/fingercompare/FingerCompareRounds.h"
#include "game/minigames/frame/MiniGameBase.h"

class Font;
class RecordCard;
class StaticImageButton;
class Texture;

// The print comparison: a print lifted at the scene lies on the left, the
// record cards of the people on file on the right, one at a time. Previous and
// Next page through them; a click on the card that carries the same print
// settles the round, a wrong card is struck off. Three rounds, the differences
// finer each time.
class MgFingerCompare final : public MiniGameBase {
public:
    static constexpr int kVariants = 1;
    enum WidgetId { CardId = 200, PreviousId = 201, NextId = 202 };
    // A matched card glows this long before the next round is dealt; the last
    // one a little longer, with the round marks lit, before the won message.
    static constexpr int kSettleMs = 900;
    static constexpr int kFlourishMs = 1500;
    static constexpr int kLiftedX = 195;
    static constexpr int kLiftedY = 300;
    static constexpr int kCardX = 590;
    static constexpr int kCardY = 150;
    static constexpr const char* kSlideSound = "MG_FINGERPRINTS_SLIDE";
    static constexpr const char* kMatchSound = "MG_MEMORY_HIT";
    static constexpr const char* kWrongSound = "SCENE_ITEM_MISSED";

    MgFingerCompare(int variant, bool popOnLeave, bool replayMode);
    ~MgFingerCompare() override;

    void buttonEvent(int id, int kind) override;

    // The puzzle's state, as a test or an automated player reads it.
    const FingerCompareRounds& getRounds() const { return rounds; }
    RecordCard* getCard() const { return card; }
    StaticImageButton* getPreviousButton() const { return previousButton; }
    StaticImageButton* getNextButton() const { return nextButton; }
    // A matched card is glowing before the next round (or the won message).
    bool isSettling() const { return settleMs >= 0; }
    int getVariant() const { return variant; }
    static const char* tutorialLabel(int variant);

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void drawForeground(Graphics& g) override;
    void onEntered() override;
    void onUpdate(int dt) override;
    // Deals three new rounds in place.
    void restart() override;

private:
    StaticImageButton* makePageButton(int id, const char* caption);
    void page(int direction);
    void pick();
    void showShownCard(int from);
    void setInputShown(bool on);

    int variant;
    FingerCompareRounds rounds;
    RecordCard* card = nullptr;
    StaticImageButton* previousButton = nullptr;
    StaticImageButton* nextButton = nullptr;
    int settleMs = -1;
    std::string pageCaption;
    Font* captionFont = nullptr;
    Texture* background = nullptr;
    Texture* prints = nullptr;
};
