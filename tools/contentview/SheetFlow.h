#pragma once

// Places blocks on the pages of a contact sheet: cells flow left to right in
// rows, full-width lines take a row of their own, and whatever does not fit
// below goes to the top of a new page. A page started by the flow keeps
// `continuation` pixels free at its top for a repeated section heading.
struct SheetPlacement {
    int page = 0;
    int x = 0;
    int y = 0;
    // True when this block opened a new page.
    bool newPage = false;
};

class SheetFlow final {
public:
    SheetFlow(int left, int top, int width, int height, int gap);

    // A full-width block of height h. `keep` more pixels must fit below it on the
    // same page (a heading stays with its first entry).
    SheetPlacement line(int h, int keep = 0);
    // A block of w x h in the current row. Blocks wider or taller than a page
    // are placed as if they fitted (at the left, top of a page) and overflow.
    SheetPlacement cell(int w, int h);
    void setContinuation(int h) { continuation = h; }

    // Pages holding at least one block; 1 before anything is placed.
    int pageCount() const { return page + 1; }

private:
    void endRow();
    bool fits(int h) const { return rowY + h <= top + height; }
    void startPage();

    int left, top, width, height, gap;
    int continuation = 0;
    int page = 0;
    int rowX;
    int rowY;
    int rowHeight = 0;
};
