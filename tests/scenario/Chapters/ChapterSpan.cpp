/*
 * Locates a chapter among the game flow's steps: chapter one opens at step 0, later ones at the
 * first step whose fileName holds "/ChN_", and each ends where the next opens or with the story.
 */
#include "tests/scenario/Chapters/ChapterSpan.h"

#include <string>

#include "game/flow/GameFlow.h"

namespace {

// True when the step shows one of chapter `chapter`'s dialogs.
bool opensChapter(const GameFlowStep& step, int chapter) {
    const std::string marker = "/Ch" + std::to_string(chapter) + "_";
    return step.attributes.has("fileName") && step.attributes.text("fileName").find(marker) != std::string::npos;
}

int firstStepOf(const GameFlow& flow, int chapter) {
    if (chapter == 1) return flow.stepCount() > 0 ? 0 : -1;
    for (int i = 0; i < flow.stepCount(); ++i)
        if (opensChapter(*flow.getStep(i), chapter)) return i;
    return -1;
}

}  // namespace

ChapterSpan ChapterSpan::of(const GameFlow& flow, int chapter) {
    ChapterSpan span;
    span.chapter = chapter;
    span.firstStep = chapter >= 1 ? firstStepOf(flow, chapter) : -1;
    if (span.firstStep < 0) return span;
    const int next = firstStepOf(flow, chapter + 1);
    // A next chapter not found (-1), or found no later than this one's start, makes the span run
    // to the story's last step.
    span.endStep = next > span.firstStep ? next : flow.stepCount();
    return span;
}

bool ChapterSpan::endsTheStory(const GameFlow& flow) const { return endStep >= flow.stepCount(); }
