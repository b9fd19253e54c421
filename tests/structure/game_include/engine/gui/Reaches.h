#pragma once

// Deliberately wrong: the engine reaching into the game.
#include "game/DemoScreen.h"
