#pragma once

#include <cairo.h>

#include <cstdint>

#include "game/minigames/fingercompare/PrintTraits.h"
#include "tools/contentgen/art/Palette.h"

// One fingerprint with the traits the print puzzles tell prints apart by: its
// ridge pattern (whorl, loop, arch), a pale scar across the ridges and a ridge
// that forks beside the core. Centred on (cx, cy), `r` from the centre to the
// top of the fingertip. The same traits and seed always give the same print, at
// any size, so a print on a record card and the one lifted match exactly.
void drawFingerprint(cairo_t* cr, double cx, double cy, double r, const PrintTraits& traits, uint32_t seed,
                     Rgb ink = palette::kInk, double alpha = 0.9);
