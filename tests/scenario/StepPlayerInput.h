#pragma once

#include "engine/core/Geometry.h"

class GameScenario;
class ScreenBase;
class Widget;

// Input helpers shared by the story's step players.
namespace StepPlayerInput {

// A point inside `target` where its screen's widget manager would hand it a
// press: the widget is the topmost enabled one there. Tried from the middle of
// its rectangle outwards, so shaped buttons are hit on their painted part.
bool pointOn(const ScreenBase& screen, const Widget& target, Point& at);

// A press and a release at (x, y) with no motion event before them: the
// pointer is taken to rest there already.
void pressInPlace(int x, int y);

// The screen on top of the stack, and the one below it, or null.
ScreenBase* topScreen(GameScenario& game);
ScreenBase* screenBelowTop(GameScenario& game);

}  // namespace StepPlayerInput
