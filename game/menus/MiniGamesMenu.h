#pragma once

#include <string>

#include "engine/gui/ScreenBase.h"
#include "engine/gui/WidgetListeners.h"

class PlayerProfile;
class PlayerProfiles;
class StaticImageButton;
class TextLabel;
class Texture;
struct MiniGameSlot;

// The puzzles of the story, one chapter of five tiles per page. Tiles the
// active profile has not reached carry a padlock; an open tile replays its
// puzzle, which comes back here, on the same page, when it is left.
class MiniGamesMenu final : public ScreenBase, public SimpleButtonListener {
public:
    enum ButtonId { MainMenuButton = 0, NextButton = 1, PreviousButton = 2 };
    // What the main menu shows when the player comes back from here.
    static constexpr int mainMenuMode = 13;
    static constexpr int pageCount = 6;
    static const char* const comingPicture;

    // `page` is 1 from everywhere but the menu itself turning pages; the page
    // shown is the profile's remembered one.
    explicit MiniGamesMenu(int page);
    MiniGamesMenu(int page, PlayerProfiles& profiles);

    void buttonEvent(int id, int kind) override;

    int getPage() const { return page; }
    int getLastChapter() const { return lastChapter; }
    int getOpenInLastChapter() const { return openInLastChapter; }
    // Whether tile `position` (0..4) of the page shown can be pressed.
    bool isOpen(int position) const;
    // The tile's button on the page shown; null outside 0..4.
    StaticImageButton* getTile(int position) const;
    // Null where the page has no such button.
    StaticImageButton* getNavigationButton(int id) const;
    TextLabel* getTitle() const { return title; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void onLeft(int result) override;

private:
    PlayerProfile* profile() const;
    void addTile(int position, const MiniGameSlot& slot);
    // A cover over the tile that takes the pointer, so the tile below can be
    // neither hovered nor pressed.
    void cover(const MiniGameSlot& slot, Texture* picture);
    StaticImageButton* addNavigationButton(int id, const char* caption, int x);
    std::string label(const char* id) const;

    PlayerProfiles& profiles;
    int page;
    int lastChapter = 1;
    int openInLastChapter = 0;
    Texture* background = nullptr;
    Texture* lock = nullptr;
    Texture* coming = nullptr;
    TextLabel* title = nullptr;
    StaticImageButton* tiles[5] = {};
    StaticImageButton* navigation[3] = {};
    bool leaving = false;
};
