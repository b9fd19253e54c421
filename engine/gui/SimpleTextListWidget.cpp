/*
 * Shows a scrollable list of text rows and reports the selected index to a listener. The selection
 * is an index into items, with -1 meaning none, and firstVisible is the top row shown. Each change
 * that moves the selection calls notify, and scrolling by setFirstVisible does not.
 */
#include "engine/gui/SimpleTextListWidget.h"

#include "engine/app/MouseEvent.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"

SimpleTextListWidget::SimpleTextListWidget(SimpleTextListListener* l, Font* f, int listId)
    : listener(l), font(f), id(listId) {}

void SimpleTextListWidget::setColors(const Color& text, const Color& selectedText, const Color& background) {
    textColor = text;
    selectedTextColor = selectedText;
    selectedBackground = background;
}

int SimpleTextListWidget::visibleRows() const {
    const int line = font ? font->getLineHeight() : 0;
    // Only whole rows count: a box 90 high with 20-pixel lines shows 4 rows.
    return line > 0 ? rect.h / line : 0;
}

void SimpleTextListWidget::notify() {
    if (listener) listener->selectionChanged(id, selected);
}

void SimpleTextListWidget::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    const int line = font ? font->getLineHeight() : 0;
    // Rows that fit are drawn from firstVisible down, stopping early when the items run out.
    if (line <= 0) return;
    const int rows = visibleRows();
    for (int r = 0; r < rows; ++r) {
        const int index = firstVisible + r;
        if (index >= int(items.size())) break;
        const bool chosen = index == selected;
        if (chosen) g.fillRect(0, r * line, rect.w, line, selectedBackground);
        // Text is indented 4 pixels from the left edge.
        font->drawString(g, 4, r * line, items[size_t(index)], chosen ? selectedTextColor : textColor);
    }
}

void SimpleTextListWidget::mousePressed(MouseEvent& event) {
    const int line = font ? font->getLineHeight() : 0;
    // A font that failed to load has no line height to divide by.
    if (line <= 0) return;
    const int local = event.y - rect.y;
    if (local < 0) return;
    const int row = local / line + firstVisible;
    if (row < 0 || row >= int(items.size())) return;
    selected = row;
    notify();
}

void SimpleTextListWidget::addItem(const std::string& text) { items.push_back(text); }

void SimpleTextListWidget::removeItem(int index) {
    if (index < 0 || index >= int(items.size())) return;
    const bool last = index == int(items.size()) - 1;
    // Rows below the removed one move up; a removed selected row hands the
    // selection to the row taking its place, or to the one above at the end.
    if (selected > index || (selected == index && last)) --selected;
    items.erase(items.begin() + index);
    const int maxFirst = int(items.size()) - visibleRows();
    // A list shorter than the box scrolls back to the top.
    if (firstVisible > maxFirst) firstVisible = maxFirst < 0 ? 0 : maxFirst;
    // The listener is told even when the selected index did not change.
    notify();
}

void SimpleTextListWidget::clear() {
    items.clear();
    firstVisible = 0;
    // The listener hears of a clear only when a row was selected.
    if (selected == -1) return;
    selected = -1;
    notify();
}

void SimpleTextListWidget::select(int index) {
    // -1 clears the selection; any other index out of range is ignored without notice.
    if (index < -1 || index >= int(items.size())) return;
    selected = index;
    if (index >= 0) {
        const int rows = visibleRows();
        if (index < firstVisible) firstVisible = index;
        // Scrolls only as far as needed: with 4 rows showing from row 0, selecting row 6 makes row
        // 3 the first shown.
        if (rows > 0 && index >= firstVisible + rows) firstVisible = index - rows + 1;
    }
    notify();
}

void SimpleTextListWidget::setFirstVisible(int row) {
    const int maxFirst = int(items.size()) - visibleRows();
    if (row > maxFirst) row = maxFirst;
    // The top row is clamped between 0 and the last position that still fills the box.
    firstVisible = row < 0 ? 0 : row;
}
