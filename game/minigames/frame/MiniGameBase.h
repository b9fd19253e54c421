#pragma once

#include <memory>
#include <string>

#include "engine/gui/ScreenBase.h"
#include "engine/gui/WidgetListeners.h"
#include "game/minigames/frame/MiniGameCodes.h"
#include "game/minigames/frame/PaintQueue.h"

class CountdownButton;
class GameState;
class Image;
class StaticImageButton;

// The frame every puzzle sits in: restart and help buttons, a skip button that
// counts down in the story or a cancel button when replayed, the tutorial on
// entry and on help, the won message, fades, and the way back to the story or
// to the menu once the puzzle is left.
//
// A puzzle adds its board in createWidgets (after calling the frame's), shows
// its tutorial from onEntered, calls onWon when solved and restart (or its own
// reset) when asked.
class MiniGameBase : public ScreenBase, public SimpleButtonListener {
public:
    static constexpr int kFadeMs = 500;
    static constexpr int kSkipCount = 41;
    static constexpr int kSkipMs = 41000;
    static constexpr int kMargin = 6;

    // `popOnLeave`: shown over another screen, which simply resumes when the
    // puzzle is left; the story does not move on.
    explicit MiniGameBase(bool replayMode, bool popOnLeave = false);
    ~MiniGameBase() override;

    // Puzzles ignore the keyboard.
    void handleKeyEvent(KeyEvent& event) override { (void)event; }
    void handleEvent(MouseEvent& event) override;
    void activate(GameApp& app) override;
    void buttonEvent(int id, int kind) override;

    bool isWon() const { return won; }
    bool isReplayMode() const { return replayMode; }
    bool isPopOnLeave() const { return popOnLeave; }
    // A leave other than for a message has begun: the puzzle takes no more input.
    bool isLeaving() const { return leaving; }
    const std::string& getMessage() const { return message; }
    int getLastMouseX() const { return lastMouseX; }
    int getLastMouseY() const { return lastMouseY; }
    StaticImageButton* getRestartButton() const { return restartButton; }
    StaticImageButton* getCancelButton() const { return cancelButton; }
    CountdownButton* getSkipButton() const { return skipButton; }
    StaticImageButton* getHelpButton() const { return helpButton; }

    // The pixels of a 32-bit image not covered by its alpha: width x height minus
    // the sum of the alpha bytes / 256. Puzzles that uncover a picture measure
    // their progress with it.
    static int transparentArea(const Image* image);

protected:
    void loadResources() override;
    void createWidgets() override;
    void onUpdate(int dt) override;
    void onLeft(int result) override;

    // The common restart deals a new puzzle: leave with code 0, and onLeft puts
    // a fresh copy (createFresh) in place. Puzzles that reset in place override it.
    virtual void restart();
    // Common end of a solved puzzle: remember the win and show the won text.
    virtual void onWon();
    // A new puzzle built from the same arguments, for the common restart; null
    // when the puzzle resets in place.
    virtual MiniGameBase* createFresh() const { return nullptr; }

    // Shows `text` at once in a message dialog over the puzzle (no fade).
    void showMessage(const std::string& text);
    void showMessageDialog();
    // Leaves the puzzle with `result`; refused once a leave is under way, so a
    // second click while the puzzle fades out changes nothing.
    void leave(int result);
    void queueImageEdit(Texture* texture, const ImageEdit& edit) { paintQueue.add(texture, edit); }
    // The label text of `id` (the id itself without labels).
    static std::string labelText(const std::string& id);

    PaintQueue paintQueue;
    StaticImageButton* restartButton = nullptr;
    StaticImageButton* cancelButton = nullptr;
    CountdownButton* skipButton = nullptr;
    StaticImageButton* helpButton = nullptr;
    int lastMouseX = 0;
    int lastMouseY = 0;
    std::string message;
    bool won = false;
    bool replayMode;
    bool popOnLeave;

private:
    StaticImageButton* makeTextButton(int id, const std::string& caption);
    // Pops the puzzle and launches `next` (if any), only the first time.
    void handBack(std::unique_ptr<GameState> next);
    std::unique_ptr<GameState> destinationFor(int result) const;

    bool leaving = false;
    bool handedBack = false;
    // showMessage has closed the puzzle for its message, which is not up yet: a
    // pause overlay coming and going in between must not skip it.
    bool messagePending = false;
};
