#include "game/minigames/frame/PuzzleExits.h"

#include "engine/app/GameState.h"
#include "game/CorvaneAndVoskApp.h"
#include "game/flow/GameFlow.h"
#include "game/menus/MiniGamesMenu.h"

namespace {
// The main menu as reached from the story.
constexpr int kMainMenuFromStory = 12;
// A replayed puzzle goes back to the puzzles menu, which shows the page it was on.
constexpr int kPuzzlesMenuPage = 1;

class GamePuzzleExits final : public PuzzleExits {
public:
    std::unique_ptr<GameState> nextStoryScreen() override { return GameFlow::instance().advanceOrMainMenu(true); }
    std::unique_ptr<GameState> mainMenu() override { return CorvaneAndVoskApp::createMainMenu(kMainMenuFromStory); }
    std::unique_ptr<GameState> replayMenu() override { return std::make_unique<MiniGamesMenu>(kPuzzlesMenuPage); }
};

GamePuzzleExits gameExits;
PuzzleExits* replacement = nullptr;
}  // namespace

PuzzleExits& PuzzleExits::current() { return replacement ? *replacement : gameExits; }

void PuzzleExits::replace(PuzzleExits* exits) { replacement = exits; }
