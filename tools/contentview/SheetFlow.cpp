/*
 * Keeps a cursor (rowX, rowY) and the tallest cell of the open row. Before placing a block, line
 * and cell close the row or keep it open, then test the block against the page bottom. They open a
 * page only when the block is not already at a page's top, so an oversized block overflows instead
 * of opening page after page.
 */
#include "tools/contentview/SheetFlow.h"

#include <algorithm>

SheetFlow::SheetFlow(int l, int t, int w, int h, int g)
    : left(l), top(t), width(std::max(w, 1)), height(std::max(h, 1)), gap(std::max(g, 0)), rowX(l), rowY(t) {}

void SheetFlow::endRow() {
    // An empty row adds no gap, so consecutive lines are not spaced twice.
    if (rowX == left) return;
    rowY += rowHeight + gap;
    rowX = left;
    rowHeight = 0;
}

void SheetFlow::startPage() {
    ++page;
    rowX = left;
    rowHeight = 0;
    // A heading taller than the page would leave no room for anything else.
    rowY = top + std::min(continuation, height / 2);
}

SheetPlacement SheetFlow::line(int h, int keep) {
    endRow();
    SheetPlacement placed;
    const bool pageTop = rowY <= top + continuation;
    if (!fits(h + std::max(keep, 0)) && !pageTop) {
        startPage();
        placed.newPage = true;
    }
    placed.page = page;
    placed.x = left;
    placed.y = rowY;
    rowY += std::max(h, 0) + gap;
    return placed;
}

SheetPlacement SheetFlow::cell(int w, int h) {
    SheetPlacement placed;
    if (rowX > left && rowX + w > left + width) endRow();
    const bool rowEmpty = rowX == left;
    const bool pageTop = rowY <= top + continuation;
    if (!fits(h) && !(rowEmpty && pageTop)) {
        startPage();
        placed.newPage = true;
    }
    placed.page = page;
    placed.x = rowX;
    placed.y = rowY;
    rowX += std::max(w, 0) + gap;
    rowHeight = std::max(rowHeight, h);
    return placed;
}
