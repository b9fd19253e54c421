#pragma once

#include "engine/app/GameState.h"

class ContactSheet;

// Shows a contact sheet in the window: a left click turns to the next page, a
// right click back, Escape quits. The sheet is not owned.
class SheetState final : public GameState {
public:
    explicit SheetState(ContactSheet& sheet);

    void launch(GameApp& app) override;
    void enter(GameApp& app) override;
    void exit(GameApp& app) override;
    void suspend(GameApp& app) override;
    void activate(GameApp& app) override;
    void draw(Graphics& g) override;
    void update(int dt) override;
    void releaseGL() override {}
    void restoreGL() override {}
    void handleKeyEvent(KeyEvent& event) override;
    void handleEvent(MouseEvent& event) override;

private:
    ContactSheet& sheet;
    GameApp* app = nullptr;
};
