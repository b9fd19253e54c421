#pragma once

#include "engine/core/Rect.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/WidgetListeners.h"
#include "game/journal/JournalBook.h"
#include "game/journal/JournalOpening.h"

class PlayerProfile;
class StaticImageButton;
class TextLabelEx;
class Texture;

// The journal: one spread of the book of clues, with buttons to turn a spread
// back or on, to jump a chapter back or on, and OK to close it. Every turn
// replaces the screen by a new one at the new spread. Opening a spread moves
// the player's furthest page on; the story's own openings also record the
// entry shown, which is where its next "new entries" start.
class JournalScreen final : public ScreenBase, public SimpleButtonListener {
public:
    enum ButtonId { OkButton = 0, PrevSpreadButton = 1, NextSpreadButton = 2, PrevChapterButton = 3, NextChapterButton = 4 };
    static constexpr const char* kJournalFile = "content/messages/Journal.xml";
    static constexpr int kFadeMs = 500;

    // `fromMenu`: opened by the player (main menu, scene) rather than by the
    // story; OK then only closes the book. Mode and argument: JournalOpening.
    JournalScreen(int mode, int argument, bool fromMenu);
    ~JournalScreen() override;

    void buttonEvent(int id, int kind) override;

    const JournalBook& getBook() const { return book; }
    const JournalOpening& getOpening() const { return opening; }
    int getMode() const { return opening.mode; }
    int getLeftPage() const { return opening.leftPage; }
    bool isFromMenu() const { return fromMenu; }
    // Null before the screen is entered.
    TextLabelEx* getLeftPageLabel() const { return leftPageLabel; }
    TextLabelEx* getRightPageLabel() const { return rightPageLabel; }
    StaticImageButton* getButton(int id) const;
    // Where pressing a chapter button goes: the chapter's first spread, or the
    // same spread when there is no chapter that way.
    int chapterTarget(int direction) const;

protected:
    void loadResources() override;
    void createWidgets() override;
    void onLeft(int result) override;

private:
    StaticImageButton* addButton(int id, int x, int y);
    void addChapterButton(int id, int x, int y, const char* labelId);
    void addPageNumber(int page, const Rect& box);

    JournalBook book;
    JournalOpening opening;
    bool fromMenu;
    // Not owned: the active player's; null without one.
    PlayerProfile* profile = nullptr;
    // This screen's copy of the background, to tell whether the catalogue's
    // handles are still ours when it goes.
    Texture* paper = nullptr;
    TextLabelEx* leftPageLabel = nullptr;
    TextLabelEx* rightPageLabel = nullptr;
    StaticImageButton* buttons[5] = {};
};
