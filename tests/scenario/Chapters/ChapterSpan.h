#pragma once

class GameFlow;

// Where a chapter of the story lies among the game flow's steps, and what a
// detective has finished before it. Chapter N (from 2) opens at the first step
// that shows one of its own dialogs ("ChN_" in the file name); chapter one opens
// the story; a chapter ends where the next one opens, or with the story.
struct ChapterSpan {
    static constexpr int kScenesPerChapter = 5;

    int chapter = 0;
    int firstStep = -1;
    int endStep = -1;  // one past the chapter's last step

    // The span of `chapter` in `flow`; firstStep stays -1 when the story does
    // not hold the chapter yet.
    static ChapterSpan of(const GameFlow& flow, int chapter);

    bool found() const { return firstStep >= 0 && endStep > firstStep; }
    bool endsTheStory(const GameFlow& flow) const;
    // The profile's count of finished scenes on reaching the chapter, from -1.
    int completedStepsBefore() const { return kScenesPerChapter * (chapter - 1) - 1; }
    int completedStepsAfter() const { return kScenesPerChapter * chapter - 1; }
};
