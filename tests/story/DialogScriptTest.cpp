/*
 * Plays dialog files through MyDialog with a test host, checking when steps start and end, when
 * the continue button is asked for, how lines fade and are substituted, and how characters files
 * are read. The fixture loads a labels file, and StoryFiles writes the dialog and characters files
 * each test names. A dialog starts paused, so each test calls setPaused(false) before advancing.
 * `play` then feeds scripted actions and, after each one, compares the talker, the click wait, the
 * host's running button count and the number of finish reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/AnimationPlayer.h"
#include "engine/render/LabelManager.h"
#include "engine/save/PlayerProfiles.h"
#include "game/story/Dialog.h"
#include "tests/story/StoryTestSupport.h"
#include "tests/support/TestApp.h"

namespace {

// What the player sees after each action of a script.
struct Moment {
    const char* action;  // "update N" or "click"
    int talker;
    bool waiting;
    // `buttonShown` and `finishedCount` are running totals kept by the host since the dialog was
    // made, not values for each action.
    int buttonShown;
    int finishedCount;
};

void perform(MyDialog& dialog, const std::string& action) {
    // Anything other than "click" is read as an update: substr(7) skips the seven characters of
    // "update ", so "update 1999" advances by 1999 ms.
    if (action == "click")
        dialog.continueClicked();
    else
        dialog.advanceTime(std::stoi(action.substr(7)));
}

void play(MyDialog& dialog, DialogHostDouble& host, const std::vector<Moment>& script) {
    for (const Moment& m : script) {
        perform(dialog, m.action);
        // The trace names the action in the failure message of any check that follows.
        SCOPED_TRACE(m.action);
        EXPECT_EQ(dialog.getCurrentTalker(), m.talker);
        EXPECT_EQ(dialog.isWaitingForClick(), m.waiting);
        EXPECT_EQ(host.buttonShown, m.buttonShown);
        EXPECT_EQ(int(host.finished.size()), m.finishedCount);
    }
}

class DialogScript : public ::testing::Test {
protected:
    void SetUp() override {
        labels = files.write("Labels.xml",
                             "<Strings><Label L1=\"First line\"/><Label L2=\"Second line\"/>"
                             "<Label L3=\"Third line\"/>"
                             "<Label HOSTILE=\"Well done, %s! 100%% sure %d {0} %n {}\"/>"
                             "<Label SHARE=\"A 50%% share\"/></Strings>");
        app.getLabelManager()->load(labels);
    }
    // PlayerProfiles is a single shared instance, so without this a profile added by one test
    // would leak into the next.
    void TearDown() override { PlayerProfiles::instance().clear(); }

    TestApp app;
    StoryFiles files;
    std::string labels;
    AnimationPlayer player;
    DialogHostDouble host;
};

TEST_F(DialogScript, TimeOutAndClickStepsEndWhenTheyShould) {
    MyDialog dialog(&host, files.dialog("<Talk character=\"0\" textLabel=\"L1\" continue=\"timeout\" timeout=\"2000\"/>"
                                        "<Talk character=\"0\" textLabel=\"L2\" continue=\"click\"/>"
                                        "<Talk character=\"1\" textLabel=\"L3\" continue=\"click\"/>"),
                    player, &host, 7);
    dialog.advanceTime(50);
    EXPECT_EQ(dialog.getCurrentTalker(), -1) << "a paused dialog must not start";
    dialog.setPaused(false);
    play(dialog, host,
         {
             {"update 16", 0, false, 0, 0},    // the first step is taken at once, without the button
             {"update 1999", 0, false, 0, 0},  // counted from the update that took it
             {"update 1", 0, true, 1, 0},      // 2 s: the click step shows the button
             {"update 5000", 0, true, 1, 0},   // and waits for as long as it takes
             {"click", 0, false, 1, 0},        // the press only ends the wait...
             {"update 16", 1, true, 2, 0},     // ...the next update plays the next step
             {"click", 1, false, 2, 0},
             {"update 16", 1, false, 2, 1},    // the end is told once
             {"update 16", 1, false, 2, 1},
             {"click", 1, false, 2, 1},
         });
    // The tag 7 given to the constructor is what the host receives when the dialog ends, and it
    // receives it once.
    EXPECT_EQ(host.finished, std::vector<int>{7});
    // After the dialog has ended, character 0 still holds the last line it spoke.
    EXPECT_EQ(dialog.getCharacter(0)->getLine(), "Second line");
}

TEST_F(DialogScript, UnknownElementsAndContinueValuesWaitForAClickAndShowNothing) {
    MyDialog dialog(&host, files.dialog("<Talk character=\"0\" textLabel=\"L1\" continue=\"click\"/>"
                                        "<Pause/>"
                                        "<Talk character=\"1\" textLabel=\"L2\" continue=\"whenever\"/>"
                                        "<Talk character=\"1\" textLabel=\"L3\"/>"),
                    player, &host);
    ASSERT_EQ(dialog.getSequence().size(), 4u);
    // The Pause element, the unknown continue value and the missing one all parse to a step with
    // no action and no character that waits for a click.
    for (size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dialog.getSequence().at(i).action, DialogStep::None);
        EXPECT_EQ(dialog.getSequence().at(i).character, -1);
        EXPECT_EQ(dialog.getSequence().at(i).timeout, DialogStep::kWaitForClick);
    }
    dialog.setPaused(false);
    play(dialog, host,
         {
             {"update 16", 0, true, 1, 0},
             {"click", 0, false, 1, 0},
             // The unknown step keeps the last talker so their line can fade out.
             {"update 16", 0, true, 2, 0},
             {"update 10000", 0, true, 2, 0},
             {"click", 0, false, 2, 0},
             {"update 16", 0, true, 3, 0},
             {"click", 0, false, 3, 0},
             {"update 16", 0, true, 4, 0},
             {"click", 0, false, 4, 0},
             {"update 16", 0, false, 4, 1},
         });
    // The line that was ended fades away.
    for (int t = 0; t < 1000; t += 100) dialog.advanceTime(100);
    // Ten updates of 100 ms take the alpha of the ended line down to zero.
    EXPECT_EQ(dialog.getCharacter(0)->getTextAlpha(), 0);
}

TEST_F(DialogScript, NegativeTimeOutEndsTheStepInsteadOfHoldingTheStory) {
    MyDialog dialog(&host, files.dialog("<Talk character=\"0\" textLabel=\"L1\" continue=\"timeout\" timeout=\"-50\"/>"
                                        "<Talk character=\"1\" textLabel=\"L2\" continue=\"timeout\" timeout=\"0\"/>"),
                    player, &host);
    dialog.setPaused(false);
    // Traced: the first update takes the step with timeout -50, the second finds it already past
    // and takes the zero-timeout step, and the third ends the dialog; the button is never shown.
    play(dialog, host, {{"update 16", 0, false, 0, 0}, {"update 16", 1, false, 0, 0}, {"update 16", 1, false, 0, 1}});
}

TEST_F(DialogScript, MissingOrBrokenFilesGiveADialogThatStillPlaysAndEnds) {
    const std::string steps = "<Enter character=\"0\" continue=\"click\"/>"
                              "<Talk character=\"0\" textLabel=\"L1\" continue=\"click\"/>"
                              "<Leave character=\"0\" continue=\"timeout\" timeout=\"10\"/>";
    struct Case {
        const char* what;
        std::string path;
        // `clicksToEnd` is the host's button count when the dialog ends: the Enter and Talk steps
        // each show the button once even with no characters loaded, and a dialog with no steps
        // never shows it.
        int clicksToEnd;
    };
    const std::vector<Case> cases = {
        {"missing characters file",
         files.write("NoCharacters.xml",
                     "<Dialog><Characters file=\"" + files.folder().at("absent.xml") + "\"/><Sequence>" + steps +
                         "</Sequence></Dialog>"),
         2},
        {"characters file of another kind",
         files.write("WrongCharacters.xml",
                     "<Dialog><Characters file=\"" + labels + "\"/><Sequence>" + steps + "</Sequence></Dialog>"), 2},
        {"truncated characters file",
         files.write("Cut.xml", "<Dialog><Characters file=\"" +
                                    files.write("CutCharacters.xml", "<Characters><Character id=\"0\" name=\"Co") +
                                    "\"/><Sequence>" + steps + "</Sequence></Dialog>"),
         2},
        {"missing dialog file", files.folder().at("absent-dialog.xml"), 0},
        {"dialog file of another root", labels, 0},
        {"empty dialog file", files.write("Empty.xml", ""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh host for each case shadows the fixture's, so the button and finish counts start
        // from zero.
        DialogHostDouble host;
        MyDialog dialog(&host, c.path, player, &host);
        dialog.setPaused(false);
        // Up to ten rounds of an update followed by a click; the loop stops once the end is
        // reported, and the check below confirms it was reported exactly once.
        for (int i = 0; i < 10 && host.finished.empty(); ++i) {
            dialog.advanceTime(16);
            EXPECT_EQ(dialog.getTalker(), nullptr) << "nobody can talk without characters";
            dialog.continueClicked();
        }
        EXPECT_EQ(host.finished.size(), 1u);
        EXPECT_EQ(host.buttonShown, c.clicksToEnd);
    }
}

TEST_F(DialogScript, LinesGoThroughSubstitutionNeverThroughAFormat) {
    struct Case {
        const char* profile;  // null: nobody is playing
        const char* expected;
        const char* expectedWithoutName;  // a line with no name in it
    };
    // The expected texts show that only %s is replaced, by the profile name when one exists, and
    // that %% becomes %, while %d, {0}, %n and {} stay as written.
    const Case cases[] = {
        // With nobody playing the name stays a placeholder; "%%" is still one sign.
        {nullptr, "Well done, %s! 100% sure %d {0} %n {}", "A 50% share"},
        {"Ann", "Well done, Ann! 100% sure %d {0} %n {}", "A 50% share"},
        // A name that itself looks like a format is put in as written.
        {"%s%n{0}%%", "Well done, %s%n{0}%%! 100% sure %d {0} %n {}", "A 50% share"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile ? c.profile : "no profile");
        // Cleared for each case, so only that case's profile, if any, is playing.
        PlayerProfiles::instance().clear();
        if (c.profile) PlayerProfiles::instance().addProfile(c.profile);
        MyDialog dialog(&host,
                        files.dialog("<Talk character=\"1\" textLabel=\"HOSTILE\" continue=\"click\"/>"
                                     "<Talk character=\"1\" textLabel=\"SHARE\" continue=\"click\"/>"),
                        player, &host);
        ASSERT_EQ(dialog.getSequence().size(), 2u);
        EXPECT_EQ(dialog.getSequence().at(0).text, c.expected);
        EXPECT_EQ(dialog.getSequence().at(1).text, c.expectedWithoutName);
    }
}

TEST_F(DialogScript, TalkersStartAndStopTalkingOnlyWhenTheSpeakerChanges) {
    MyDialog dialog(&host, files.dialog("<Talk character=\"0\" textLabel=\"L1\" continue=\"click\"/>"
                                        "<Talk character=\"0\" textLabel=\"L2\" continue=\"click\"/>"
                                        "<Talk character=\"1\" textLabel=\"L3\" continue=\"click\"/>"
                                        "<Leave character=\"1\" continue=\"click\"/>"),
                    player, &host);
    // getOnStage is compared as a whole mask, so each expectation means exactly those action bits
    // are set and no others.
    const unsigned beginTalk = 1u << DialogCharacter::BeginTalk, endTalk = 1u << DialogCharacter::EndTalk,
                   leave = 1u << DialogCharacter::Leave;
    struct Expected {
        unsigned corvane, nell;
        int lines;
    };
    // Traced: character 0 begins talking on step 0 and, speaking again on step 1, gets no EndTalk
    // in between; on step 2 the speaker changes, so 0 gets EndTalk and 1 gets BeginTalk; the Leave
    // step replaces 1's mask and adds no line, so the count stays at 3.
    const Expected after[] = {{beginTalk, 0, 1}, {beginTalk, 0, 2}, {endTalk, beginTalk, 3}, {endTalk, leave, 3}};
    dialog.setPaused(false);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        dialog.advanceTime(16);
        EXPECT_EQ(dialog.getCharacter(0)->getOnStage(), after[i].corvane);
        EXPECT_EQ(dialog.getCharacter(1)->getOnStage(), after[i].nell);
        EXPECT_EQ(dialog.getLineCount(), after[i].lines);
        dialog.continueClicked();
    }
}

TEST_F(DialogScript, TextFadesInWhileTalkingAndOutWhenDone) {
    MyDialog dialog(&host, files.dialog("<Talk character=\"0\" textLabel=\"L1\" continue=\"timeout\" timeout=\"2000\"/>"
                                        "<Talk character=\"1\" textLabel=\"L2\" continue=\"click\"/>"),
                    player, &host);
    dialog.setPaused(false);
    dialog.advanceTime(16);
    const DialogCharacter& corvane = *dialog.getCharacter(0);
    // On the update that takes the step, the text has not yet started to show.
    EXPECT_EQ(corvane.getTextAlpha(), 0);
    int previous = 0;
    for (int t = 0; t < 700; t += 50) {
        dialog.advanceTime(50);
        // Over 700 ms in steps of 50 ms, the alpha never drops and it ends at 255.
        EXPECT_GE(corvane.getTextAlpha(), previous) << "at " << t;
        previous = corvane.getTextAlpha();
    }
    EXPECT_EQ(corvane.getTextAlpha(), 255);
    // The 2000 ms timeout, counted from the update that took the first step, has long passed, so
    // character 1 now talks.
    dialog.advanceTime(2000);
    EXPECT_EQ(dialog.getCurrentTalker(), 1);
    for (int t = 0; t < 700; t += 50) dialog.advanceTime(50);
    // Another 700 ms fades the previous speaker's text fully out and the new speaker's text fully
    // in.
    EXPECT_EQ(corvane.getTextAlpha(), 0);
    EXPECT_EQ(dialog.getCharacter(1)->getTextAlpha(), 255);
}

TEST_F(DialogScript, CharactersFileReadsBoxesNamesPathsAndRepositions) {
    MyDialog dialog(&host,
                    files.dialog("<Talk character=\"1\" textLabel=\"L1\" continue=\"click\"/>",
                                 "<Reposition><Character id=\"1\" x=\"-15\" y=\"40\"/>"
                                 "<Character id=\"9\" x=\"5\" y=\"5\"/></Reposition>"),
                    player, &host);
    const DialogCharacter* corvane = dialog.getCharacter(0);
    const DialogCharacter* nell = dialog.getCharacter(1);
    ASSERT_NE(corvane, nullptr);
    ASSERT_NE(nell, nullptr);
    // Character 9 appears only in the Reposition block, and repositioning does not create it.
    EXPECT_EQ(dialog.getCharacter(9), nullptr);
    // Animation paths join the Defaults path with the file name; a Leave animation with no file
    // gives the bare folder path ending in a slash.
    EXPECT_EQ(corvane->getAnimationPath(DialogCharacter::Entry), files.folder().path() + "/none.xml");
    EXPECT_EQ(corvane->getAnimationPath(DialogCharacter::Leave), files.folder().path() + "/");
    EXPECT_EQ(corvane->getTextBox(), Rect(10, 600, 500, 100));
    // The display name is the name from the characters file in capitals.
    EXPECT_EQ(nell->getDisplayName(), "NELL HARROW");
    // Both boxes and the animations' place move by the same offset.
    EXPECT_EQ(nell->getTextBox(), Rect(5, 650, 400, 90));
    EXPECT_EQ(nell->getNameBox(), Rect(585, 610, 200, 30));
    EXPECT_EQ(nell->getOffset().x, -15);
    EXPECT_EQ(nell->getOffset().y, 40);
}

TEST(DialogCharacters, IdsThatCannotNameAnAnimationAreSkipped) {
    StoryFiles files;
    DialogCharacters characters;
    ASSERT_TRUE(characters.load(files.write(
        "Characters.xml", "<Characters><Character id=\"-1\" name=\"Minus\"/><Character name=\"None\"/>"
                          "<Character id=\"2147483647\" name=\"Huge\"/><Character id=\"3\" name=\"Kept\"/>"
                          "<Character id=\"3\" name=\"Later\"/></Characters>")));
    // The ids -1 and 2147483647 and the entry with no id are all dropped, and of the two entries
    // with id 3 the later one replaces the first, which leaves one character.
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters.find(3)->getName(), "Later");
    // A file whose root is not Characters fails to load.
    EXPECT_FALSE(characters.load(files.write("Other.xml", "<Dialog/>")));
}

}  // namespace
