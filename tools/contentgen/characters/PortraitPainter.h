#pragma once

#include <cairo.h>

#include "tools/contentgen/characters/CharacterCast.h"

// A head-and-shoulders portrait in the objects' ink-and-wash hand, on a ragged
// wash of paper, filling kPortraitWidth x kPortraitHeight. `talking` opens the
// mouth and lifts the brows; everything else is the same picture, so the two
// can be swapped on the stage without the face jumping.
void paintPortrait(cairo_t* cr, const CharacterLook& look, bool talking);
