// Where the journal opens for each way in, and what that leaves in the
// player's two journal fields.
#include <gtest/gtest.h>

#include <string>

#include "game/journal/JournalBook.h"
#include "game/journal/JournalOpening.h"
#include "tests/journal/FixedWidthFont.h"

namespace {

// Pages by entry: heading 0; entry 1 on 1-2; entry 2 on 3; the second chapter
// on 4; entry 4 on 5; the third chapter on 6.
JournalBook sampleBook() {
    // Static, so every call builds with the same font object and that font lives on after this
    // function returns.
    static FixedWidthFont font(250);  // two lines a page
    JournalBook book;
    book.build({{"heading", JournalBookmarked}, {"a\nb\nc", 0}, {"d", 0}, {"two", JournalBookmarked}, {"e", 0},
                {"three", JournalBookmarked}},
               &font);
    return book;
}

}  // namespace

TEST(JournalOpening, EachModeChoosesAnEvenLeftPage) {
    const JournalBook book = sampleBook();
    // Pages 0 to 6, as laid out above.
    ASSERT_EQ(book.pageCount(), 7);
    struct Case {
        const char* what;
        int mode, argument, journalPage, journalEntry;
        int leftPage, entry, mode2;
    };
    // Each row gives the mode, argument, stored page and stored entry, then the expected left
    // page, entry and mode. For "last page of an entry", entry 1 ends on page 2, so the opening is
    // the pair 2-3. Pages past either end clamp, so -2 gives 0, and 8 or a stored 90 gives 6. A
    // stored page of -1 marks a new game, which turns mode 4 into mode 2 at page 0.
    const Case cases[] = {
        {"first page of an entry", 0, 2, 4, 1, 2, 2, 0},
        {"first page, entry out of range", 0, 9, 4, 1, 0, 0, 0},
        {"last page of an entry", 1, 1, 4, 1, 2, 1, 1},
        {"last page, same for mode 5", 5, 1, 4, 1, 2, 1, 5},
        {"new entries past the last shown", 2, 2, 0, 1, 4, 3, 2},
        {"new entries beyond the book", 2, 10, 0, 3, 6, 5, 2},
        {"a page turn", 3, 5, 0, 0, 4, 3, 3},
        {"a chapter jump", 6, 6, 0, 0, 6, 5, 6},
        {"turned back before the first page", 3, -2, 0, 0, 0, 0, 3},
        {"turned on past the last page", 3, 8, 0, 0, 6, 5, 3},
        {"where the player left it", 4, -1, 5, 2, 4, 3, 4},
        {"a stored page from a longer book", 4, -1, 90, 2, 6, 5, 4},
        {"a new game starts at the first entry", 4, -1, -1, -1, 0, 0, 2},
        {"a new game's story opening", 2, 3, -1, -1, 2, 2, 2},
    };
    for (const Case& c : cases) {
        const JournalOpening o = JournalOpening::choose(book, c.mode, c.argument, c.journalPage, c.journalEntry);
        EXPECT_EQ(o.leftPage, c.leftPage) << c.what;
        EXPECT_EQ(o.entry, c.entry) << c.what;
        EXPECT_EQ(o.mode, c.mode2) << c.what;
        // New entries are flagged exactly when the chosen mode is 2.
        EXPECT_EQ(o.showsNewEntries, c.mode2 == 2) << c.what;
    }
}

TEST(JournalOpening, TheFurthestPageOnlyGrowsAndAnEmptyBookKeepsTheEntry) {
    const JournalBook book = sampleBook();
    const JournalOpening back = JournalOpening::choose(book, 3, 0, 6, 4);
    EXPECT_EQ(back.furthestPage(6), 6) << "turning back does not forget how far the player read";
    // Unlike the furthest page, the last entry follows the opening: page 0's entry 0 replaces the
    // stored 4.
    EXPECT_EQ(back.lastEntry(4), 0);
    // Turning to page 4 with 2 stored raises the furthest page to 4.
    EXPECT_EQ(JournalOpening::choose(book, 3, 4, 2, 1).furthestPage(2), 4);

    // A default book has no pages.
    const JournalBook empty;
    const JournalOpening none = JournalOpening::choose(empty, 2, 1, 3, 2);
    EXPECT_EQ(none.leftPage, 0);
    // With no page to show, there is no entry, and -1 stands for that.
    EXPECT_EQ(none.entry, -1);
    EXPECT_EQ(none.lastEntry(2), 2) << "an empty book must not wipe the story's place";
    EXPECT_EQ(JournalOpening::choose(empty, 4, -1, 8, 2).leftPage, 0);
}
