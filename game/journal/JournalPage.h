#pragma once

#include <string>

// Page and entry flags of the journal's book.
enum JournalFlags : int {
    // The page begins a fresh spread: chapters open on a left page.
    JournalFreshSpread = 0x1,
    // The page opens a chapter; the chapter buttons stop on it.
    JournalChapterMark = 0x100,
    // A bookmarked entry carries both.
    JournalBookmarked = JournalFreshSpread | JournalChapterMark,
};

// One page of the book as laid out: its lines joined by line feeds.
struct JournalPage final {
    std::string text;
    int flags = 0;
};

// One entry of a journal file: title and body as one text.
struct JournalEntry final {
    std::string text;
    int flags = 0;
};
