#pragma once

#include "game/minigames/fingercompare/PrintTraits.h"

// What the finger-order puzzle's pictures show, shared by the puzzle and the
// content generator that draws them: the five fingers of one hand from thumb to
// little finger, the ridge pattern of each and the letter stamped on its tile.
namespace FingerOrderArt {

constexpr int kFingers = 5;
// In order the stamps spell the clue word.
constexpr const char* kWord = "OPIUM";
constexpr int kTileWidth = 150;
constexpr int kTileHeight = 190;

// Each finger's print differs from the others in pattern, scar or fork, so the
// tiles can be told apart by the record card alone.
constexpr PrintTraits kFingerPrints[kFingers] = {
    {PrintTraits::Whorl, false, false},  // thumb
    {PrintTraits::Arch, false, false},   // forefinger
    {PrintTraits::Loop, false, true},    // middle
    {PrintTraits::Whorl, true, false},   // ring
    {PrintTraits::Loop, true, false},    // little
};

}  // namespace FingerOrderArt
