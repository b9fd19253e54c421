/*
 * Checks how story steps turn text attributes into numbers and choices: decimal conversion clamped
 * to the int range, a case rule for diary pages, and whether a journal step shows its entry given
 * the profile's journal position.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/save/PlayerProfile.h"
#include "game/flow/StoryStepParameters.h"

namespace {

TEST(StoryStepParameters, NumbersFollowTheCDecimalConversionWithoutWrapping) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {{" 12px", 12}, {"-3", -3}, {"abc", 0}, {"", 0}, {"0x10", 0},
                 {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}};
    for (const auto& c : cases) {
        // The same text feeds three attributes, so one table covers gameType, noPushOnLeave and
        // timeout; "0x10" gives 0 because only decimal digits are read.
        const StepAttributes attributes{{"gameType", c.text}, {"noPushOnLeave", c.text}, {"timeout", c.text}};
        const MiniGameStep puzzle = MiniGameStep::from(attributes);
        EXPECT_EQ(puzzle.gameType, c.expected) << c.text;
        // Any nonzero number sets popOnLeave, so "-3" and both clamped values count as true.
        EXPECT_EQ(puzzle.popOnLeave, c.expected != 0) << c.text;
        EXPECT_EQ(StaticScreenStep::from(attributes).timeout, c.expected) << c.text;
    }
    // An absent timeout defaults to 1, while an empty one converts to 0.
    EXPECT_EQ(StaticScreenStep::from({}).timeout, 1) << "absent timeout";
}

// Only the first letter's case is forgiven: "Schematic" and "schematic" give 2, "SCHEMATIC" falls
// to 0, and a missing entry also gives 0.
TEST(StoryStepParameters, DiaryEntryChoosesThePageKind) {
    const struct {
        const char* entry;
        int kind;
    } cases[] = {{"Schematic", 2}, {"schematic", 2}, {"SCHEMATIC", 0}, {"vosk", 1}, {"Vosk", 1}, {"other", 0}};
    for (const auto& c : cases) EXPECT_EQ(DiaryStep::from({{"entry", c.entry}}).kind, c.kind) << c.entry;
    EXPECT_EQ(DiaryStep::from({}).kind, 0);
}

// A journal step shows its entry once; coming back to it after the journal has
// moved on only reopens the journal.
TEST(StoryStepParameters, JournalStepShowsItsEntryOnlyUntilTheJournalHasPassedIt) {
    const char* absent = nullptr;
    // A journalEntry of INT_MIN marks the cases run with no profile at all.
    const int noProfile = INT_MIN;
    const struct {
        const char *advance, *entry;
        int journalEntry, mode, shownEntry;
    } cases[] = {
        {"3", "5", 3, 4, -1},  {"3", "5", 2, 2, 5},     {"3", "15", 2, 2, 10},      {"3", "-4", 2, 2, 1},
        {"3", "0", 2, 4, -1},  {"3", "00", 2, 2, 1},    {absent, "5", 9, 2, 5},     {"3", absent, 0, 4, -1},
        {"x", "5", 0, 4, -1},  {"3", "5", noProfile, 2, 5}, {"-1", "5", noProfile, 4, -1},
    };
    for (const auto& c : cases) {
        StepAttributes attributes;
        if (c.advance) attributes.set("advance", c.advance);
        if (c.entry) attributes.set("entry", c.entry);
        PlayerProfile profile("Ann");
        profile.journalEntry = c.journalEntry;
        const JournalStep step = JournalStep::from(attributes, c.journalEntry == noProfile ? nullptr : &profile);
        const std::string label = std::string(c.advance ? c.advance : "-") + "/" + (c.entry ? c.entry : "-") +
                                  "/" + std::to_string(c.journalEntry);
        EXPECT_EQ(step.mode, c.mode) << label;
        EXPECT_EQ(step.entry, c.shownEntry) << label;
    }
}

}  // namespace
