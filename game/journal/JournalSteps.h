#pragma once

#include <memory>

class GameState;
class StepAttributes;

// The screens of the story's "journal" and "Diary" steps, for the game flow.
std::unique_ptr<GameState> createJournalStepScreen(const StepAttributes& attributes);
std::unique_ptr<GameState> createDiaryStepScreen(const StepAttributes& attributes);
