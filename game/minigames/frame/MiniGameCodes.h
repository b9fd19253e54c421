#pragma once

// Result codes a puzzle closes with (received again by its onLeft) and the ids
// of the frame's own buttons.
namespace MiniGameCode {
enum : int {
    Restart = 0,         // deal the puzzle again
    Leave = 100,         // leave the puzzle without finishing it
    ShowMessage = 101,   // suspend and show the current message
    ContinueStory = 102, // leave and go on with the story
    Exit = 1000,         // the exit button, and the way out after a win
};
}  // namespace MiniGameCode

namespace MiniGameButton {
enum : int { Exit = 1000, Restart = 1001, Help = 1002 };
}  // namespace MiniGameButton
