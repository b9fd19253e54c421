/*
 * Builds the screens for the story's journal and diary steps from their attributes. The journal
 * screen is never opened from the menu, so its OK advances the story and it records the entry
 * shown.
 */
#include "game/journal/JournalSteps.h"

#include "engine/save/PlayerProfiles.h"
#include "game/flow/StoryStepParameters.h"
#include "game/journal/DiaryScreen.h"
#include "game/journal/JournalScreen.h"

std::unique_ptr<GameState> createJournalStepScreen(const StepAttributes& attributes) {
    const JournalStep step = JournalStep::from(attributes, PlayerProfiles::instance().activeProfile());
    return std::make_unique<JournalScreen>(step.mode, step.entry, false);
}

std::unique_ptr<GameState> createDiaryStepScreen(const StepAttributes& attributes) {
    return std::make_unique<DiaryScreen>(DiaryStep::from(attributes).kind);
}
