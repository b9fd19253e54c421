#pragma once

#include <string>

#include "engine/anim/ResourceGroup.h"
#include "engine/gui/Widget.h"
#include "game/story/DialogCharacters.h"
#include "game/story/DialogSequence.h"

class AnimationPlayer;
class DialogListener;
class DialogOwner;
class Texture;

// Plays a dialog file: characters come on, say their lines and go, one step at
// a time, each step ending on the continue button or after its time-out.
// Paused until its screen lets it start; finished after the last step.
//
// A missing or unreadable file gives a dialog without steps, which finishes on
// its first step.
class Dialog : public Widget {
public:
    // Reads the file and plays its sound. `owner` may be null (no stage, no button).
    Dialog(const std::string& path, AnimationPlayer& player, DialogOwner* owner);
    ~Dialog() override;

    void update(int dt, ScreenBase& screen) override;
    // The per-frame work without a screen: text fades, then the script.
    void advanceTime(int dt);
    // The continue button was pressed: a waiting step ends on the next update.
    void continueClicked();
    void setPaused(bool on) { paused = on; }

    virtual void drawWaitingMark(Graphics& g) = 0;
    virtual void onFinished() = 0;
    // Puts the active player's name into a line that asks for it ("%s"; the
    // placeholders are those of substituteText, and the name is the only argument).
    virtual void substitutePlayerName(std::string& text);

    bool isPaused() const { return paused; }
    bool isWaitingForClick() const { return waitingForClick; }
    bool isFinished() const { return finished; }
    int getCurrentTalker() const { return currentTalker; }
    // The character whose line is shown, or null.
    const DialogCharacter* getTalker() const { return characters.find(currentTalker); }
    DialogCharacter* getCharacter(int id) const { return characters.find(id); }
    const DialogCharacters& getCharacters() const { return characters; }
    const DialogSequence& getSequence() const { return sequence; }
    Texture* getBackground() const { return background; }
    const std::string& getSoundId() const { return soundId; }
    // Grows by one with every line said, so the screen can lay a line out once.
    int getLineCount() const { return lineCount; }

private:
    void load(const std::string& path);
    void advance();

    DialogCharacters characters;
    DialogSequence sequence;
    AnimationPlayer& player;
    DialogOwner* owner;
    bool waitingForClick = false;
    bool paused = true;
    bool finished = false;
    // Zero at the start, so the first step is taken on the first update.
    int currentTimeout = 0;
    int elapsed = 0;
    int currentTalker = -1;
    int lineCount = 0;
    // Holds the background, so that a new GL context after a mode switch
    // gets it rebuilt like every other picture.
    ResourceGroup pictures;
    Texture* background = nullptr;
    std::string soundId;
};

// The dialog of the story screens: reports its end to a listener with a tag and
// draws no mark while it waits.
class MyDialog final : public Dialog {
public:
    MyDialog(DialogListener* listener, const std::string& path, AnimationPlayer& player, DialogOwner* owner,
             int tag = 0);

    void drawWaitingMark(Graphics& g) override { (void)g; }
    void onFinished() override;

private:
    DialogListener* listener;
    int tag;
};
