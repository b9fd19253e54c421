// Laying out the journal's book: fresh spreads for chapters, page cuts by the
// font's line height, the chapter buttons' search, and files that are missing
// or not journals at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "game/journal/JournalBook.h"
#include "tests/journal/FixedWidthFont.h"
#include "tests/support/TempDir.h"

namespace {

// `count` lines of one short word each, joined by line feeds.
std::string lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "\nw" : "w") + std::to_string(i);
    return text;
}

JournalEntry plain(const std::string& text) { return {text, 0}; }
JournalEntry chapter(const std::string& text) { return {text, JournalBookmarked}; }

int linesOn(const JournalBook& book, int page) {
    const std::string& t = book.pageText(page);
    return t.empty() ? 0 : 1 + int(std::count(t.begin(), t.end(), '\n'));
}

}  // namespace

TEST(JournalBook, ChaptersOpenOnALeftPageAndLongEntriesRunOn) {
    FixedWidthFont font(25);  // 500 / 25: twenty lines a page
    JournalBook book;
    book.build({chapter("Chapter one"), plain(lines(45)), plain("x"), chapter("Chapter two\n" + lines(24)),
                plain("last")},
               &font);

    struct Page {
        int lines;
        int flags;
    };
    // The heading (0), the long entry (1-3), the short one (4), a blank right
    // page (5), the second chapter from the next left page (6-7), the last entry.
    const std::vector<Page> expected = {{1, JournalBookmarked}, {20, 0}, {20, 0}, {5, 0}, {1, 0},
                                        {0, 0}, {20, JournalBookmarked}, {5, JournalFreshSpread}, {1, 0}};
    ASSERT_EQ(book.pageCount(), int(expected.size()));
    for (int p = 0; p < book.pageCount(); ++p) {
        EXPECT_EQ(linesOn(book, p), expected[size_t(p)].lines) << "page " << p;
        EXPECT_EQ(book.pageFlags(p), expected[size_t(p)].flags) << "page " << p;
    }
    EXPECT_EQ(book.pageText(1).substr(0, 3), "w0\n");
    EXPECT_EQ(book.pageText(3).substr(0, 3), "w40") << "the third page goes on where the second stopped";

    struct EntryPages {
        int entry, first, last;
    };
    for (const EntryPages& e : {EntryPages{0, 0, 0}, EntryPages{1, 1, 3}, EntryPages{2, 4, 4}, EntryPages{3, 6, 7},
                                EntryPages{4, 8, 8}, EntryPages{5, -1, -1}, EntryPages{-1, -1, -1}}) {
        EXPECT_EQ(book.firstPageOf(e.entry), e.first) << "entry " << e.entry;
        EXPECT_EQ(book.lastPageOf(e.entry), e.last) << "entry " << e.entry;
    }
    struct PageEntry {
        int page, entry;
    };
    // The blank page before a chapter belongs to the entry before it.
    for (const PageEntry& p : {PageEntry{0, 0}, PageEntry{3, 1}, PageEntry{5, 2}, PageEntry{6, 3}, PageEntry{8, 4},
                               PageEntry{9, -1}, PageEntry{-2, -1}})
        EXPECT_EQ(book.entryAt(p.page), p.entry) << "page " << p.page;
    EXPECT_EQ(book.pageText(99), "");
    EXPECT_EQ(book.pageText(-1), "");
}

TEST(JournalBook, ParagraphsWrapToThePageWidthAndEveryEntryStartsAPage) {
    FixedWidthFont font(25);
    JournalBook book;
    // 34 characters fit in 344 pixels; the blank line between paragraphs stays.
    book.build({plain("aaaa bbbb cccc dddd eeee ffff gggg hhhh\n\nnext"), plain("short")}, &font);
    ASSERT_EQ(book.pageCount(), 2);
    EXPECT_EQ(book.pageText(0), "aaaa bbbb cccc dddd eeee ffff gggg\nhhhh\n\nnext");
    EXPECT_EQ(book.pageText(1), "short");
}

TEST(JournalBook, FontsWithoutAUsableLineHeightStillGiveReadablePages) {
    struct Case {
        const char* what;
        int lineHeight;
        bool withFont;
        int pages;
    };
    // A font that failed to load has no line height to divide by; one taller
    // than the page must not make pages of no lines.
    for (const Case& c : {Case{"no font", 0, false, 1}, Case{"height 0", 0, true, 1}, Case{"height 600", 600, true, 3},
                          Case{"height 250", 250, true, 2}}) {
        FixedWidthFont font(c.lineHeight);
        JournalBook book;
        book.build({plain(lines(3))}, c.withFont ? &font : nullptr);
        EXPECT_EQ(book.pageCount(), c.pages) << c.what;
    }
}

TEST(JournalBook, ChapterSearchStopsOnChapterPagesOrFindsNone) {
    FixedWidthFont font(25);
    JournalBook book;
    // Chapters open on pages 0, 2 and 6.
    book.build({chapter("one"), plain("a"), chapter("two"), plain("b"), plain("c"), chapter("three")}, &font);
    ASSERT_EQ(book.pageCount(), 7);
    struct Case {
        int from, direction, found;
    };
    for (const Case& c : {Case{0, -1, -1}, Case{0, +1, 2}, Case{2, -1, 0}, Case{4, -1, 2}, Case{4, +1, 6},
                          Case{6, +1, -1}, Case{-1, +1, 0}, Case{50, -1, 6}, Case{2, 0, -1}})
        EXPECT_EQ(book.findChapter(c.from, c.direction), c.found) << "from " << c.from << " going " << c.direction;
}

TEST(JournalBook, FilesThatAreNotJournalsGiveAnEmptyBook) {
    TempDir dir("cv-journal");
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
        bool loads;
        int entries;
    };
    const Case cases[] = {
        {"missing", nullptr, false, 0},
        {"empty", "", false, 0},
        {"truncated", "<Journal><Entry title=\"a\" value=\"b\"/><Entr", false, 0},
        {"another document", "<Dialog><Entry title=\"a\"/></Dialog>", false, 0},
        {"no entries", "<Journal><Note value=\"x\"/></Journal>", true, 0},
        {"entries", "<Journal><Entry bookmark=\"\" title=\"T\" value=\"v&#10;w\"/><Entry/><Entry value=\"only\"/></Journal>",
         true, 3},
    };
    FixedWidthFont font(25);
    for (const Case& c : cases) {
        const std::string path = dir.at(std::string(c.what) + ".xml");
        if (c.text) std::ofstream(path, std::ios::binary) << c.text;
        JournalBook book;
        EXPECT_EQ(book.load(path, &font), c.loads) << c.what;
        EXPECT_EQ(book.entryCount(), c.entries) << c.what;
        EXPECT_EQ(book.pageCount(), c.entries) << c.what;
    }
    JournalBook book;
    book.load(dir.at("entries.xml"), &font);
    EXPECT_EQ(book.pageText(0), "T\n\nv\nw") << "the title heads the body";
    EXPECT_EQ(book.pageFlags(0), JournalBookmarked) << "an empty bookmark attribute still marks a chapter";
    EXPECT_EQ(book.pageText(1), "") << "an entry with neither title nor body keeps its page";
    EXPECT_EQ(book.pageText(2), "only");
}
