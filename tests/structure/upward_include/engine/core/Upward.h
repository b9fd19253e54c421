#pragma once

// Deliberately wrong: a core header reaching up into gui.
#include "engine/gui/Widget.h"
