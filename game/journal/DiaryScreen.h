#pragma once

#include "engine/gui/ScreenBase.h"
#include "engine/gui/WidgetListeners.h"
#include "game/journal/JournalBook.h"

class Font;
class StaticImageButton;
class TextLabelEx;
class Texture;

// One fixed spread of Vosk's diary (or his schematic notes) in the journal's
// look, with a single OK button. The plain diary hands over to Vosk's own
// pages; those and the schematic simply remove themselves, so the screen
// underneath goes on. It keeps no progress and turns no pages.
class DiaryScreen final : public ScreenBase, public SimpleButtonListener {
public:
    enum Kind { Plain = 0, Vosk = 1, Schematic = 2 };
    static constexpr const char* kDiaryFile = "content/messages/Diary.xml";
    static constexpr const char* kSchematicFile = "content/messages/DiarySchematic.xml";
    static constexpr int kFadeMs = 500;
    static constexpr int kOkX = 814;
    static constexpr int kOkY = 710;

    // A kind outside 0..2 is the plain diary.
    explicit DiaryScreen(int kind);
    ~DiaryScreen() override;

    void buttonEvent(int id, int kind) override;

    int getKind() const { return kind; }
    int getFirstPage() const { return firstPage; }
    const JournalBook& getBook() const { return book; }
    // The file and font of a kind.
    static const char* fileOf(int kind);
    static Font* fontOf(int kind);
    // Null before the screen is entered.
    TextLabelEx* getLeftPageLabel() const { return leftPageLabel; }
    TextLabelEx* getRightPageLabel() const { return rightPageLabel; }
    StaticImageButton* getOkButton() const { return okButton; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void onLeft(int result) override;

private:
    int kind;
    JournalBook book;
    int firstPage;
    TextLabelEx* leftPageLabel = nullptr;
    TextLabelEx* rightPageLabel = nullptr;
    StaticImageButton* okButton = nullptr;
    Texture* paper = nullptr;
};
