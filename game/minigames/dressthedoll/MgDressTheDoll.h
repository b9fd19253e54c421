#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/minigames/dressthedoll/DollDescription.h"
#include "game/minigames/dressthedoll/DollOutfit.h"
#include "game/minigames/frame/MiniGameBase.h"

class DollFigureWidget;
class DollItemSlot;
class ImageWidget;
class TextLabelEx;

// "The likeness": a figure is dressed from drawers of hats, hair, faces, coats
// and boots until it matches what a witness described, whose words lie beside
// it on a note card. Compare checks the figure against the words: parts that do
// not fit are crossed out on their drawer's tab; a figure that fits in every
// part is stamped and wins. Everything comes from a description file.
class MgDressTheDoll final : public MiniGameBase {
public:
    static constexpr int kTabIdBase = 10;
    static constexpr int kCompareId = 20;
    static constexpr int kFlourishMs = 1600;

    MgDressTheDoll(const std::string& descriptionFile, bool popOnLeave, bool replayMode);
    ~MgDressTheDoll() override;

    void buttonEvent(int id, int kind) override;

    // The puzzle's state, as a test or an automated player reads it.
    bool isLoaded() const { return loaded; }
    const std::string& getDescriptionFile() const { return descriptionFile; }
    // Why the description was refused; empty when it loaded.
    const std::string& getProblem() const { return problem; }
    const DollDescription& getDescription() const { return description; }
    // Null when the description did not load.
    const DollOutfit* getOutfit() const { return outfit.get(); }
    StaticImageButton* getTab(int category) const;
    // The tray slot showing `item` of the open drawer, or null.
    DollItemSlot* slotShowing(int item) const;
    DollItemSlot* getSlot(int position) const;
    StaticImageButton* getCompareButton() const { return compareButton; }
    const std::string& getCaption() const;
    const std::string& getFeedback() const;
    bool isFlourishing() const { return flourishMs >= 0; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void onUpdate(int dt) override;
    void drawBackground(Graphics& g) override;
    void onEntered() override;
    // Stamps the likeness first; the won message follows the flourish.
    void onWon() override;
    MiniGameBase* createFresh() const override { return new MgDressTheDoll(descriptionFile, popOnLeave, replayMode); }

private:
    void addNoteCard();
    void addTabs();
    void addTray();
    void openDrawer(int category);
    void wear(int item);
    void compare();
    void showTray();
    void showMarks();
    void setCaption(int item);
    void setBoardEnabled(bool on);
    std::string itemName(int category, int item) const;

    std::string descriptionFile;
    std::string problem;
    DollDescription description;
    std::unique_ptr<DollOutfit> outfit;
    bool loaded = false;

    Texture* background = nullptr;
    DollFigureWidget* figure = nullptr;
    std::vector<StaticImageButton*> tabs;
    std::vector<ImageWidget*> wrongMarks;
    std::vector<DollItemSlot*> slots;
    ImageWidget* openMark = nullptr;
    ImageWidget* wornMark = nullptr;
    TextLabelEx* caption = nullptr;
    TextLabelEx* feedback = nullptr;
    StaticImageButton* compareButton = nullptr;
    ImageWidget* stamp = nullptr;
    int flourishMs = -1;
};
