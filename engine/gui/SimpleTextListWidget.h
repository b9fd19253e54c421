#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/gui/Widget.h"

class Font;
class SimpleTextListListener;

// A column of text rows of which one may be selected by clicking it. Rows past
// the widget's height are reached by scrolling (`firstVisible`).
class SimpleTextListWidget final : public Widget {
public:
    SimpleTextListWidget(SimpleTextListListener* listener, Font* font, int id);

    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;

    void addItem(const std::string& text);
    // Keeps the selection on the same row where it can; selecting the
    // previous row when the selected last row goes.
    void removeItem(int index);
    void clear();
    // Selects `index` (-1 for none), scrolls it into view and tells the
    // listener. Out-of-range indexes are ignored.
    void select(int index);
    void setFirstVisible(int row);
    void setColors(const Color& text, const Color& selectedText, const Color& selectedBackground);

    int getSelected() const { return selected; }
    int getFirstVisible() const { return firstVisible; }
    int getItemCount() const { return int(items.size()); }
    const std::string& getItem(int index) const { return items[size_t(index)]; }
    int visibleRows() const;

private:
    void notify();

    SimpleTextListListener* listener;
    Font* font;
    int id;
    std::vector<std::string> items;
    int selected = -1;
    int firstVisible = 0;
    Color textColor = Color::white;
    Color selectedTextColor = Color::black;
    Color selectedBackground{235, 215, 170, 255};
};
