/*
 * Reads a journal XML file into entries and lays them out as book pages. load parses each "Entry"
 * element into a JournalEntry and hands the list to build. build resets the page tables and passes
 * each entry to layOut, which wraps its text into lines with appendLines and cuts them into pages
 * of linesPerPage lines. The page list and the per-entry first and last page lists are rebuilt
 * together, so the lookups always read one layout and answer an out-of-range index with empty
 * text, 0 or -1.
 */
#include "game/journal/JournalBook.h"

#include <tinyxml.h>

#include "engine/render/Font.h"
#include "engine/render/XmlFile.h"

namespace {

// Lets pageText return a reference even for a page outside the book.
const std::string kNoText;

// A missing attribute reads as empty text, so the entry is still kept.
const char* attributeOr(const TiXmlElement& e, const char* name) {
    const char* value = e.Attribute(name);
    return value ? value : "";
}

// Title and body as the page shows them: the title set apart above the body.
std::string entryText(const std::string& title, const std::string& body) {
    if (title.empty()) return body;
    if (body.empty()) return title;
    // For example, title "A" and body "B" give "A\n\nB", which appendLines splits into the lines
    // "A", "" and "B".
    return title + "\n\n" + body;
}

}  // namespace

bool JournalBook::load(const std::string& path, Font* font) {
    std::vector<JournalEntry> read;
    TiXmlDocument doc;
    // A file that fails to load leaves root null, so ok is false.
    const TiXmlElement* root = loadXmlDocument(doc, path) ? doc.RootElement() : nullptr;
    const bool ok = root && root->ValueStr() == "Journal";
    if (ok) {
        for (const TiXmlElement* e = root->FirstChildElement("Entry"); e; e = e->NextSiblingElement("Entry"))
            read.push_back({entryText(attributeOr(*e, "title"), attributeOr(*e, "value")),
                            e->Attribute("bookmark") ? int(JournalBookmarked) : 0});
    }
    // Runs even after a failed read, with no entries, so a failed load also clears any earlier
    // pages.
    build(std::move(read), font);
    return ok;
}

int JournalBook::linesPerPage(int lineHeight) {
    // A font that failed to load has no line height (nothing to divide by);
    // one taller than the page would make pages of no lines at all.
    if (lineHeight <= 0) return 0;
    // For example, a line height of 20 gives 25 lines, and one of 600 gives 0, raised to 1.
    const int lines = kPageHeight / lineHeight;
    return lines > 0 ? lines : 1;
}

void JournalBook::build(std::vector<JournalEntry> newEntries, Font* font) {
    entries = std::move(newEntries);
    pages.clear();
    entryFirstPage.clear();
    entryLastPage.clear();
    for (const JournalEntry& entry : entries) layOut(entry, font);
}

// Splits at the text's own line feeds, wraps each paragraph to kPageWidth on its own, then splits
// again at the feeds the font inserted. Every paragraph adds at least one line, even an empty one,
// so blank lines survive and even empty text yields one line.
void JournalBook::appendLines(const std::string& text, Font* font, std::vector<std::string>& lines) const {
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string wrapped;
        if (font) font->wrapText(paragraph, wrapped, kPageWidth);
        else wrapped = paragraph;
        size_t lineStart = 0;
        while (true) {
            const size_t lineEnd = wrapped.find('\n', lineStart);
            lines.push_back(wrapped.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart));
            if (lineEnd == std::string::npos) break;
            lineStart = lineEnd + 1;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void JournalBook::layOut(const JournalEntry& entry, Font* font) {
    // A fresh-spread entry that would start on a right page gets a blank page first. With pages
    // 0..2 laid out, blank page 3 is added and the entry opens on page 4.
    if ((entry.flags & JournalFreshSpread) && pages.size() % 2 == 1) pages.push_back(JournalPage());
    std::vector<std::string> lines;
    appendLines(entry.text, font, lines);
    const int perPage = linesPerPage(font ? font->getLineHeight() : 0);
    // lines is never empty, so the step is never zero. With no line limit the step is the whole
    // entry, which then fills one page.
    const size_t step = perPage > 0 ? size_t(perPage) : lines.size();
    const int first = int(pages.size());
    for (size_t at = 0; at < lines.size(); at += step) {
        JournalPage page;
        for (size_t i = at; i < lines.size() && i < at + step; ++i) {
            if (i > at) page.text += '\n';
            page.text += lines[i];
        }
        // Only the first page keeps the chapter mark. A bookmarked entry over three pages gets the
        // flags 0x101, 0x1 and 0x1.
        page.flags = int(pages.size()) == first ? entry.flags : (entry.flags & JournalFreshSpread);
        pages.push_back(std::move(page));
    }
    // Pushed in entry order, so index e of both lists belongs to entries[e].
    entryFirstPage.push_back(first);
    entryLastPage.push_back(int(pages.size()) - 1);
}

const std::string& JournalBook::pageText(int page) const {
    return page >= 0 && page < pageCount() ? pages[size_t(page)].text : kNoText;
}

int JournalBook::pageFlags(int page) const { return page >= 0 && page < pageCount() ? pages[size_t(page)].flags : 0; }

int JournalBook::firstPageOf(int entry) const {
    return entry >= 0 && entry < entryCount() ? entryFirstPage[size_t(entry)] : -1;
}

int JournalBook::lastPageOf(int entry) const {
    return entry >= 0 && entry < entryCount() ? entryLastPage[size_t(entry)] : -1;
}

int JournalBook::entryAt(int page) const {
    if (page < 0 || page >= pageCount()) return -1;
    int found = -1;
    // The first pages never decrease, so the loop stops at the first entry that starts after the
    // page. A padding blank page therefore falls to the entry before.
    for (int e = 0; e < entryCount() && entryFirstPage[size_t(e)] <= page; ++e) found = e;
    return found;
}

int JournalBook::findChapter(int page, int direction) const {
    if (direction == 0) return -1;
    // From outside the book the search starts at its nearest end.
    int start = page + direction;
    // With 10 pages, page 20 and direction -1, the search starts at page 9 rather than 19.
    if (direction < 0 && start >= pageCount()) start = pageCount() - 1;
    if (direction > 0 && start < 0) start = 0;
    for (int p = start; p >= 0 && p < pageCount(); p += direction)
        if (pages[size_t(p)].flags & JournalChapterMark) return p;
    return -1;
}
