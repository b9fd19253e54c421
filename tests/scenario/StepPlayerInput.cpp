/*
 * Turns a widget into a pointer press a test can post. pointOn searches the widget's rectangle for
 * a pixel where the screen's widget manager reports that very widget. pressInPlace pushes a
 * left-button down and up at that pixel onto the SDL event queue. topScreen and screenBelowTop
 * read screens off the application's state stack. Callers get a screen first, then a point on one
 * of its widgets, then press there.
 */
#include "tests/scenario/StepPlayerInput.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/gui/ScreenBase.h"
#include "engine/gui/Widget.h"
#include "engine/gui/WidgetManager.h"
#include "tests/scenario/GameScenario.h"

namespace StepPlayerInput {

bool pointOn(const ScreenBase& screen, const Widget& target, Point& at) {
    const WidgetManager* manager = screen.getWidgetManager();
    if (!manager) return false;
    const Rect r = target.getRect();
    const int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    // Rings of growing size around the middle, four pixels apart.
    const int reach = std::max(r.w, r.h) / 2 + 1;
    // The ring size grows by four each time. For a 40 by 20 widget the reach is 40 / 2 + 1 = 21,
    // so rings 0, 4, … 20 are tried, and ring 0 is the exact middle.
    for (int ring = 0; ring <= reach; ring += 4)
        for (int dy = -ring; dy <= ring; dy += 4)
            for (int dx = -ring; dx <= ring; dx += 4) {
                // A point lies on the ring's border only when its dx or its dy equals the ring
                // size. Inner points were already tried by smaller rings.
                if (std::abs(dx) != ring && std::abs(dy) != ring) continue;
                const int x = cx + dx, y = cy + dy;
                // Points outside a 1024 by 768 area are skipped before the manager is asked about
                // them.
                if (x < 0 || y < 0 || x >= 1024 || y >= 768) continue;
                // The match is by identity: another widget on top at this point does not count.
                if (manager->widgetAt(x, y) == &target) {
                    at = Point(x, y);
                    return true;
                }
            }
    return false;
}

void pressInPlace(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = Uint16(x);
    e.button.y = Uint16(y);
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

ScreenBase* topScreen(GameScenario& game) {
    const auto& states = game.app().getStates();
    return states.empty() ? nullptr : dynamic_cast<ScreenBase*>(states.back());
}

ScreenBase* screenBelowTop(GameScenario& game) {
    const auto& states = game.app().getStates();
    // The next-to-last state is the screen under the top, so at least two states are needed.
    return states.size() < 2 ? nullptr : dynamic_cast<ScreenBase*>(states[states.size() - 2]);
}

}  // namespace StepPlayerInput
