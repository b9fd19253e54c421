#pragma once

#include <string>

#include "engine/app/KeyEvent.h"
#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "game/menus/MenuContext.h"
#include "tests/menus/MenuStage.h"

// The menus stage with the register at hand: typing, and answering the boxes
// the menus put up.
class ProfileStage : public MenuStage {
protected:
    MenuContext context() { return MenuContext{*app, display, app->profiles}; }

    // As the stage's step, with the game clock moving too: fades run on it.
    void step(int ms) {
        for (; ms > 0; ms -= 50) {
            app->advance(50);
            if (GameState* s = top()) s->update(50);
            app->endFrame();
        }
    }

    void key(uint32_t symbol, uint8_t character = 0) {
        KeyEvent e;
        e.type = KeyEvent::Pressed;
        e.key = symbol;
        e.unicode = character;
        e.character = character;
        if (GameState* s = top()) s->handleKeyEvent(e);
    }
    void type(const std::string& latin1) {
        for (char c : latin1) key(uint8_t(c), uint8_t(c));
    }
    static constexpr uint32_t keyBackspace = 8;
    static constexpr uint32_t keyReturn = 13;
    static constexpr uint32_t keyEscape = 27;

    // Waits for the box's buttons, clicks button `index` and lets the box close.
    void answer(MessageDialogSimple* box, size_t index) {
        ASSERT_NE(box, nullptr);
        step(1000);
        ASSERT_GT(box->getButtons().size(), index) << "the box shows no buttons";
        clickCentre(box->getButtons()[index]->getRect());
        step(1000);
    }
};
