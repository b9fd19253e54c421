// The register of detectives and the name entry, driven by clicks and keys
// over the generated content: what reaches the profiles and the store.
#include <functional>

#include "engine/gui/SimpleTextListWidget.h"
#include "engine/gui/TextInputWidgetCV.h"
#include "game/menus/PlayerNameEntry.h"
#include "game/menus/PlayerProfilesMenu.h"
#include "tests/menus/ProfileStage.h"

namespace {

// A fixture that opens the register and name entry over ProfileStage's clock-driven step.
class Profiles : public ProfileStage {
protected:
    // The forced flag is passed straight to the menu; waiting 1000 ms lets its opening animation
    // finish before any click.
    PlayerProfilesMenu* openProfiles(bool forced = false) {
        auto* menu = new PlayerProfilesMenu(context(), forced);
        menu->launch(*app);
        step(1000);  // past the opening animation
        return menu;
    }
    // Null unless a name entry is the top state.
    PlayerNameEntry* entry() const { return dynamic_cast<PlayerNameEntry*>(top()); }
    void clickButton(PlayerProfilesMenu* menu, int id) { clickCentre(menu->getButton(id)->getRect()); }
};

// Blanks are removed from both ends, including the escaped byte sequences, while inner blanks are
// kept. A name with nothing visible becomes empty.
TEST(NameTrimming, BlanksGoFromBothEndsAndNothingVisibleLeavesNothing) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"Ann", "Ann"},        {"  Ann  ", "Ann"},         {"Ann Lee", "Ann Lee"}, {"   ", ""},
        {"", ""},              {"\xC2\xA0" "Ann\xC2\xA0", "Ann"}, {"\xC2\xA0 \xC2\xA0", ""},
        {"Zo\xC3\xAB ", "Zo\xC3\xAB"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerNameEntry::trimmed(c.typed), c.kept) << '"' << c.typed << '"';
}

// The same name in another case is a different detective; an exact one is
// refused with a notice, and a blank one is not taken at all.
TEST_F(Profiles, NameEntryTakesOnlyAFreeVisibleName) {
    app->profiles.addProfile("Ann");
    struct Case {
        const char* typed;
        // The index of the profile being renamed, or -1 for a new one. Renaming profile 0 to its
        // own name "Ann" is therefore accepted.
        int renamed;
        bool accepted;
        bool notice;
        const char* name;
    };
    // Names are compared case-sensitively, so "ann" is free. "  Ann " is trimmed to "Ann", which
    // clashes with the existing profile and raises a notice, while blank input is refused without
    // a notice.
    const Case cases[] = {
        {"ann", -1, true, false, "ann"},  {"Ann", -1, false, true, ""},   {"  Ann ", -1, false, true, ""},
        {"   ", -1, false, false, ""},    {"", -1, false, false, ""},     {"Ann", 0, true, false, "Ann"},
        {" Bo b ", -1, true, false, "Bo b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        std::string name;
        // Starts as true, so a refused case proves that the entry itself wrote false.
        bool confirmed = true;
        auto* screen = new PlayerNameEntry(*app, app->profiles, name, confirmed, c.renamed);
        screen->launch(*app);
        step(100);
        type(c.typed);
        key(keyReturn);
        step(100);
        EXPECT_EQ(confirmed, c.accepted);
        EXPECT_EQ(name, c.name);
        // The entry leaves the stack only when it accepts a name.
        EXPECT_EQ(top() == nullptr, c.accepted) << "the entry should leave only with a name";
        if (c.accepted) continue;
        EXPECT_EQ(screen->getNotice() != nullptr, c.notice);
        if (c.notice) {
            // Clicks the notice's only button, then checks that the entry is still open.
            answer(screen->getNotice(), 0);
            EXPECT_EQ(screen->getNotice(), nullptr);
            EXPECT_EQ(top(), screen) << "the entry stays open after the notice";
        }
        // Escape closes the entry, so the next case starts with an empty stack.
        key(keyEscape);
        step(100);
        ASSERT_EQ(top(), nullptr);
    }
}

// Runs once with Escape and once with the Cancel button. The field starts with "Old", and typing
// 26 more letters stops at maxNameLength; neither way out changes the caller's name, and both
// clear confirmed.
TEST_F(Profiles, CancelOrEscapeLeavesTheCallersNameAndSixteenCharactersAtMost) {
    for (bool byKey : {true, false}) {
        std::string name = "Old";
        bool confirmed = true;
        auto* screen = new PlayerNameEntry(*app, app->profiles, name, confirmed);
        screen->launch(*app);
        step(100);
        EXPECT_EQ(screen->getInput()->getText(), "Old") << "the field starts with the caller's name";
        type("abcdefghijklmnopqrstuvwxyz");
        EXPECT_EQ(screen->getInput()->getLength(), PlayerNameEntry::maxNameLength);
        if (byKey) key(keyEscape);
        else clickCentre(screen->getButton(PlayerNameEntry::CancelButton)->getRect());
        step(100);
        EXPECT_EQ(name, "Old");
        EXPECT_FALSE(confirmed);
        EXPECT_EQ(top(), nullptr);
    }
}

// Wherever the player clicks in the box first (its paper, the field, OK with
// nothing typed), what is typed next lands in the name field.
TEST_F(Profiles, TypingReachesTheNameFieldAfterAClickAnywhereInTheBox) {
    // The paper and the dimmed menu are fixed points, one inside the box and one outside it; the
    // field and OK come from the entry's own widgets.
    const struct {
        const char* what;
        std::function<Rect(PlayerNameEntry&)> target;
    } cases[] = {
        {"the paper", [](PlayerNameEntry&) { return Rect(300, 420, 8, 8); }},
        {"the field", [](PlayerNameEntry& e) { return e.getInput()->getRect(); }},
        {"OK with no name", [](PlayerNameEntry& e) { return e.getButton(PlayerNameEntry::OkButton)->getRect(); }},
        {"the dimmed menu", [](PlayerNameEntry&) { return Rect(20, 20, 8, 8); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name;
        bool confirmed = false;
        auto* screen = new PlayerNameEntry(*app, app->profiles, name, confirmed);
        screen->launch(*app);
        // Waits 600 ms so the entry has finished opening before the click.
        step(600);
        clickCentre(c.target(*screen));
        step(100);
        ASSERT_EQ(top(), screen) << "the click must not close the entry";
        type("Ann");
        EXPECT_EQ(screen->getInput()->getText(), "Ann");
        key(keyReturn);
        step(600);
        EXPECT_TRUE(confirmed);
        EXPECT_EQ(name, "Ann");
        ASSERT_EQ(top(), nullptr);
    }
}

// A forced menu opens a name entry at once. The first name becomes the active profile, appears in
// the list and is stored, and the menu then closes itself within 1000 ms.
TEST_F(Profiles, ForcedMenuAsksAtOnceAndLeavesAfterTheFirstDetective) {
    PlayerProfilesMenu* menu = openProfiles(true);
    ASSERT_NE(entry(), nullptr) << "no name asked for";
    type("Ann");
    key(keyReturn);
    step(50);
    ASSERT_EQ(app->profiles.count(), 1);
    EXPECT_EQ(app->profiles.activeProfile()->name, "Ann");
    EXPECT_EQ(menu->getList()->getItem(0), "Ann");
    EXPECT_GE(app->store->saves, 1) << "the new detective was not stored";
    EXPECT_EQ(top(), menu);
    step(1000);  // the window closes by itself
    EXPECT_EQ(top(), nullptr);
}

TEST_F(Profiles, RenameKeepsProgressAndPlace) {
    // The fields are set to non-default values so that a reset caused by the rename would show.
    PlayerProfile* ann = app->profiles.addProfile("Ann");
    ann->progressValue = 7;
    ann->hintCount = 2;
    ann->gameStarted = true;
    app->profiles.addProfile("Bob");
    PlayerProfilesMenu* menu = openProfiles();
    EXPECT_EQ(menu->getList()->getSelected(), 0) << "the active detective is chosen on opening";
    clickButton(menu, PlayerProfilesMenu::RenameButton);
    ASSERT_NE(entry(), nullptr);
    // The entry starts with the current name, so typing "a" makes it "Anna".
    EXPECT_EQ(entry()->getInput()->getText(), "Ann");
    type("a");
    key(keyReturn);
    step(50);
    // The save count is taken after the rename, so the cancelled rename below must leave it
    // unchanged.
    const int saves = app->store->saves;
    ASSERT_EQ(app->profiles.count(), 2);
    // The same pointer at index 0 shows the profile was changed in place, not replaced.
    EXPECT_EQ(app->profiles.getProfile(0), ann) << "renamed in place";
    EXPECT_EQ(ann->name, "Anna");
    EXPECT_EQ(ann->progressValue, 7);
    EXPECT_EQ(ann->hintCount, 2);
    EXPECT_TRUE(ann->gameStarted);
    EXPECT_EQ(menu->getList()->getItem(0), "Anna");
    EXPECT_EQ(menu->getList()->getItem(1), "Bob");
    EXPECT_EQ(menu->getList()->getSelected(), 0);
    EXPECT_GE(saves, 1);

    // Cancelled, the rename changes nothing and stores nothing.
    clickButton(menu, PlayerProfilesMenu::RenameButton);
    type("xyz");
    key(keyEscape);
    step(50);
    EXPECT_EQ(ann->name, "Anna");
    EXPECT_EQ(app->store->saves, saves);
}

TEST_F(Profiles, DeleteAsksFirstAndTheLastOneGoneAsksForANameAtOnce) {
    app->profiles.addProfile("Ann");
    app->profiles.addProfile("Bob");
    PlayerProfilesMenu* menu = openProfiles();
    // Selects Ann and steps once so the menu can react to the new selection before Delete is
    // clicked.
    menu->getList()->select(0);
    step(50);

    clickButton(menu, PlayerProfilesMenu::DeleteButton);
    answer(menu->getQuestion(), MessageQuestionDialogSimple::No);
    EXPECT_EQ(app->profiles.count(), 2) << "no deletes nothing";

    clickButton(menu, PlayerProfilesMenu::DeleteButton);
    answer(menu->getQuestion(), MessageQuestionDialogSimple::Yes);
    ASSERT_EQ(app->profiles.count(), 1);
    EXPECT_EQ(app->profiles.getProfile(0)->name, "Bob");
    EXPECT_EQ(menu->getList()->getItemCount(), 1);
    EXPECT_EQ(top(), menu);

    // Deleting the last profile must store exactly once, and then the empty register opens a name
    // entry.
    const int saves = app->store->saves;
    menu->getList()->select(0);
    step(50);
    clickButton(menu, PlayerProfilesMenu::DeleteButton);
    answer(menu->getQuestion(), MessageQuestionDialogSimple::Yes);
    EXPECT_EQ(app->profiles.count(), 0);
    EXPECT_EQ(app->store->saves, saves + 1);
    EXPECT_NE(entry(), nullptr) << "an empty register must ask for a name";
}

// Rename and delete need a chosen row; the arrows stop at the ends of the list.
TEST_F(Profiles, EditButtonsFollowTheSelectionAndArrowsStopAtTheEnds) {
    for (const char* name : {"Ann", "Bob", "Cy"}) app->profiles.addProfile(name);
    PlayerProfilesMenu* menu = openProfiles();
    // An index of -1 clears the selection, so Rename and Delete are disabled and clicking them
    // opens neither an entry nor a question.
    menu->getList()->select(-1);
    EXPECT_FALSE(menu->getButton(PlayerProfilesMenu::RenameButton)->isEnabled());
    EXPECT_FALSE(menu->getButton(PlayerProfilesMenu::DeleteButton)->isEnabled());
    clickButton(menu, PlayerProfilesMenu::RenameButton);
    clickButton(menu, PlayerProfilesMenu::DeleteButton);
    step(50);
    EXPECT_EQ(top(), menu);
    EXPECT_EQ(menu->getQuestion(), nullptr);

    struct Case {
        int from;
        int arrow;
        int to;
    };
    // Up at the first row and Down at the last row leave the selection where it is.
    const Case cases[] = {
        {0, PlayerProfilesMenu::UpArrow, 0},   {2, PlayerProfilesMenu::DownArrow, 2},
        {0, PlayerProfilesMenu::DownArrow, 1}, {2, PlayerProfilesMenu::UpArrow, 1},
    };
    for (const Case& c : cases) {
        menu->getList()->select(c.from);
        step(50);
        clickButton(menu, c.arrow);
        EXPECT_EQ(menu->getList()->getSelected(), c.to) << "from " << c.from << " arrow " << c.arrow;
    }
    EXPECT_TRUE(menu->getButton(PlayerProfilesMenu::RenameButton)->isEnabled());
}

TEST_F(Profiles, OkMakesTheChosenDetectiveActiveAndStoresIt) {
    app->profiles.addProfile("Ann");
    app->profiles.addProfile("Bob");
    PlayerProfilesMenu* menu = openProfiles();
    // The selection starts on the active profile, row 0, so one Down arrow chooses row 1.
    clickButton(menu, PlayerProfilesMenu::DownArrow);
    const int saves = app->store->saves;
    clickButton(menu, PlayerProfilesMenu::OkButton);
    EXPECT_EQ(app->profiles.getActiveIndex(), 1);
    EXPECT_EQ(app->store->saves, saves + 1);
    // Ok stores once and makes the choice active at once, but the window stays on top until its
    // closing animation ends.
    EXPECT_EQ(top(), menu) << "the window closes first";
    step(1000);
    EXPECT_EQ(top(), nullptr);
}

}  // namespace
