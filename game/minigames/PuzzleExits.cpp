#include "game/minigames/PuzzleExits.h"

#include "engine/app/GameState.h"
#include "game/CorvaneAndVoskApp.h"
#include "game/flow/GameFlow.h"

namespace {
// The main menu as reached from the story.
constexpr int kMainMenuFromStory = 12;
// There is no puzzles menu yet: a replayed puzzle goes back to the main menu
// as the game shows it at start.
constexpr int kMainMenuForReplay = 13;

class GamePuzzleExits final : public PuzzleExits {
public:
    std::unique_ptr<GameState> nextStoryScreen() override { return GameFlow::instance().advanceOrMainMenu(true); }
    std::unique_ptr<GameState> mainMenu() override { return CorvaneAndVoskApp::createMainMenu(kMainMenuFromStory); }
    std::unique_ptr<GameState> replayMenu() override { return CorvaneAndVoskApp::createMainMenu(kMainMenuForReplay); }
};

GamePuzzleExits gameExits;
PuzzleExits* replacement = nullptr;
}  // namespace

PuzzleExits& PuzzleExits::current() { return replacement ? *replacement : gameExits; }

void PuzzleExits::replace(PuzzleExits* exits) { replacement = exits; }
