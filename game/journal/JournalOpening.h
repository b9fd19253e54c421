#pragma once

class JournalBook;

// Where a journal screen opens: the spread chosen by its mode and argument,
// and what that does to the player's two journal fields.
//
// Modes (n is the argument): 0 first page of entry n; 1 and 5 last page of
// entry n; 2 first page of entry n + the last entry shown (the story's "next
// entries"); 3 and 6 page n (page turns); 4 the furthest spread read.
struct JournalOpening final {
    int mode = 4;
    int argument = -1;
    // Always even: the page on the left.
    int leftPage = 0;
    // The entry shown, or -1 when the book has none.
    int entry = -1;
    // Mode 2: the story opened the book at new entries.
    bool showsNewEntries = false;

    // `journalPage` and `journalEntry` are the profile's (both -1 in a new game).
    static JournalOpening choose(const JournalBook& book, int mode, int argument, int journalPage, int journalEntry);

    // The profile's fields after this opening: the furthest spread only grows;
    // the entry is the one shown, unless the book has none.
    int furthestPage(int journalPage) const { return leftPage > journalPage ? leftPage : journalPage; }
    int lastEntry(int journalEntry) const { return entry >= 0 ? entry : journalEntry; }
};
