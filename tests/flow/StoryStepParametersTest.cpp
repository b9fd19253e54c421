#include <gtest/gtest.h>

#include <climits>

#include "engine/save/PlayerProfile.h"
#include "game/flow/StoryStepParameters.h"

namespace {

TEST(StepAttributes, NumbersFollowTheCDecimalConversionWithoutWrapping) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"12", 12},         {" 12", 12},          {"12px", 12},       {"-3", -3},     {"+4", 4},
        {"abc", 0},         {"", 0},              {"0x10", 0},        {"1.9", 1},     {"2147483647", INT_MAX},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"999999999999999999999999", INT_MAX},
    };
    for (const auto& c : cases) {
        const StepAttributes attributes{{"n", c.text}};
        EXPECT_EQ(attributes.number("n"), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(attributes.flag("n"), c.expected != 0) << '"' << c.text << '"';
    }
    EXPECT_EQ(StepAttributes().number("n", 1), 1) << "the default is for an absent attribute";
    EXPECT_EQ((StepAttributes{{"n", ""}}.number("n", 1)), 0) << "an empty one is written, and reads as 0";
}

TEST(StoryStepParameters, PuzzleStepsReadVariantAndWhetherTheyOnlyRemoveThemselves) {
    const struct {
        StepAttributes attributes;
        int gameType;
        bool popOnLeave;
    } cases[] = {
        {{{"type", "MgMemory"}, {"gameType", "2"}, {"noPushOnLeave", "1"}}, 2, true},
        {{{"type", "MgMemory"}, {"gameType", "1"}, {"noPushOnLeave", "0"}}, 1, false},
        {{{"type", "MgMemory"}}, 0, false},
        {{{"gameType", "x"}, {"noPushOnLeave", "yes"}}, 0, false},
        {{{"noPushOnLeave", "2"}}, 0, true},
    };
    for (const auto& c : cases) {
        const MiniGameStep step = MiniGameStep::from(c.attributes);
        EXPECT_EQ(step.gameType, c.gameType) << c.attributes.text("gameType");
        EXPECT_EQ(step.popOnLeave, c.popOnLeave) << c.attributes.text("noPushOnLeave");
    }
    EXPECT_TRUE(MiniGameStep::from({{"followGameFlow", "1"}}).followGameFlow);
    EXPECT_EQ(MiniGameStep::from({{"gameDescXml", "doll/a.xml"}}).gameDescXml, "doll/a.xml");
}

TEST(StoryStepParameters, DiaryEntryChoosesThePageKind) {
    const struct {
        const char* entry;
        int kind;
    } cases[] = {{"Schematic", 2}, {"schematic", 2}, {"SCHEMATIC", 0}, {"vosk", 1}, {"Vosk", 1},
                 {"other", 0},     {"", 0},           {nullptr, 0}};
    for (const auto& c : cases) {
        StepAttributes attributes{{"type", "Diary"}};
        if (c.entry) attributes.set("entry", c.entry);
        EXPECT_EQ(DiaryStep::from(attributes).kind, c.kind) << (c.entry ? c.entry : "(absent)");
    }
}

// A journal step shows its entry once; coming back to it after the journal has
// moved on only reopens the journal.
TEST(StoryStepParameters, JournalStepShowsItsEntryOnlyUntilTheJournalHasPassedIt) {
    const char* absent = nullptr;
    const struct {
        const char* advance;
        const char* entry;
        int journalEntry;  // INT_MIN: no active profile
        int mode, shownEntry;
    } cases[] = {
        {"3", "5", 3, 4, -1},       {"3", "5", 2, 2, 5},        {"3", "5", 7, 4, -1},
        {"3", "15", 2, 2, 10},      {"3", "-4", 2, 2, 1},       {"3", "abc", 2, 2, 1},
        {"3", "0", 2, 4, -1},       {"3", "00", 2, 2, 1},       {absent, "5", 9, 2, 5},
        {"3", absent, 0, 4, -1},    {absent, absent, -1, 4, -1}, {"0", "5", -1, 2, 5},
        {"x", "5", 0, 4, -1},       {"3", "5", INT_MIN, 2, 5},  {"-1", "5", INT_MIN, 4, -1},
    };
    for (const auto& c : cases) {
        StepAttributes attributes{{"type", "journal"}};
        if (c.advance) attributes.set("advance", c.advance);
        if (c.entry) attributes.set("entry", c.entry);
        PlayerProfile profile("Ann");
        profile.journalEntry = c.journalEntry;
        const JournalStep step = JournalStep::from(attributes, c.journalEntry == INT_MIN ? nullptr : &profile);
        const std::string label = std::string("advance ") + (c.advance ? c.advance : "-") + " entry " +
                                  (c.entry ? c.entry : "-") + " journal " + std::to_string(c.journalEntry);
        EXPECT_EQ(step.mode, c.mode) << label;
        EXPECT_EQ(step.entry, c.shownEntry) << label;
    }
}

TEST(StoryStepParameters, ScreenStepsReadTheirTextsAndTimeout) {
    const StaticScreenStep absent = StaticScreenStep::from({{"type", "StaticTextScreen"}});
    EXPECT_EQ(absent.timeout, 1);
    EXPECT_EQ(absent.fileName, "");
    const StaticScreenStep written = StaticScreenStep::from(
        {{"fileName", "bg.jpg"}, {"timeout", "4000"}, {"fontLabel", "FONT_A"}, {"textLabel", "TEXT_B"}});
    EXPECT_EQ(written.timeout, 4000);
    EXPECT_EQ(written.fontLabel + written.textLabel + written.fileName, "FONT_ATEXT_Bbg.jpg");

    const SceneStep scene = SceneStep::from({{"sceneId", "7"}, {"configPath", "c"}, {"itemGroupConf", "g"},
                                             {"mechanicsConf", "m"}, {"itemRendererConf", "r"}});
    EXPECT_EQ(scene.sceneId, 7);
    EXPECT_EQ(scene.configPath + scene.itemGroupConf + scene.mechanicsConf + scene.itemRendererConf, "cgmr");

    EXPECT_TRUE(StoryDialogStep::from({{"fileName", "d.xml"}, {"noPushOnLeave", "1"}}).overlay);
    EXPECT_FALSE(StoryDialogStep::from({{"fileName", "d.xml"}}).overlay);
}

}  // namespace
