#include "game/journal/JournalOpening.h"

#include "game/journal/JournalBook.h"

namespace {

int clampEntry(const JournalBook& book, long long entry) {
    if (book.entryCount() == 0) return -1;
    if (entry < 0) return 0;
    return entry < book.entryCount() ? int(entry) : book.entryCount() - 1;
}

// Pages past the end (a turn beyond the last spread, a stored page from a
// longer book) and before the start show the nearest real spread instead of
// blank paper.
int clampPage(const JournalBook& book, int page) {
    if (page < 0 || book.pageCount() == 0) return 0;
    return page < book.pageCount() ? page : book.pageCount() - 1;
}

}  // namespace

JournalOpening JournalOpening::choose(const JournalBook& book, int mode, int argument, int journalPage,
                                      int journalEntry) {
    JournalOpening o;
    // Nothing read yet: every way in starts at the first entry.
    if (journalPage == -1 && journalEntry == -1 && mode != 2) {
        mode = 2;
        argument = 1;
    }
    o.mode = mode;
    o.argument = argument;
    int page = 0;
    switch (mode) {
        case 0:
            o.entry = argument >= 0 && argument < book.entryCount() ? argument : clampEntry(book, 0);
            page = argument >= 0 && argument < book.entryCount() ? book.firstPageOf(argument) : 0;
            break;
        case 1:
        case 5:
            o.entry = clampEntry(book, argument);
            page = book.lastPageOf(o.entry);
            break;
        case 2:
            o.entry = clampEntry(book, (long long)argument + journalEntry);
            page = book.firstPageOf(o.entry);
            o.showsNewEntries = true;
            break;
        case 4: page = journalPage; break;
        default: page = argument; break;  // 3 and 6
    }
    page = clampPage(book, page);
    o.leftPage = page & ~1;
    if (mode == 3 || mode == 4 || mode == 6) o.entry = book.entryAt(o.leftPage);
    return o;
}
