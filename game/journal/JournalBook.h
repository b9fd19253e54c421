#pragma once

#include <string>
#include <vector>

#include "game/journal/JournalPage.h"

class Font;

// The journal's (or a diary's) entries laid out as pages of a two-page book.
// Each entry starts a new page, a bookmarked one a new left page; its text is
// wrapped to the page width and cut into pages of as many lines as the font
// fits into the page height.
class JournalBook final {
public:
    static constexpr int kPageWidth = 344;
    static constexpr int kPageHeight = 500;

    // Reads a journal-format file (root "Journal", children "Entry" with
    // "bookmark", "title", "value") and lays it out in `font`. A missing or
    // broken file gives an empty book; false then.
    bool load(const std::string& path, Font* font);
    // Lays out entries given directly. Without a font (or with one that has no
    // line height) nothing is wrapped and each entry keeps to one page.
    void build(std::vector<JournalEntry> entries, Font* font);

    int pageCount() const { return int(pages.size()); }
    int entryCount() const { return int(entries.size()); }
    // Empty for an index outside the book.
    const std::string& pageText(int page) const;
    int pageFlags(int page) const;
    // -1 for an entry outside the book.
    int firstPageOf(int entry) const;
    int lastPageOf(int entry) const;
    // The entry a page belongs to (a blank page before a chapter belongs to
    // the entry before it); -1 outside the book.
    int entryAt(int page) const;
    // From `page` + `direction`, stepping by `direction` (-1 or +1), the first
    // page that opens a chapter; -1 when there is none.
    int findChapter(int page, int direction) const;
    // How many lines a page holds with `lineHeight`: at least one, or 0 (no
    // limit) for a font without a line height.
    static int linesPerPage(int lineHeight);

private:
    void layOut(const JournalEntry& entry, Font* font);
    void appendLines(const std::string& text, Font* font, std::vector<std::string>& lines) const;

    std::vector<JournalEntry> entries;
    std::vector<JournalPage> pages;
    std::vector<int> entryFirstPage;
    std::vector<int> entryLastPage;
};
