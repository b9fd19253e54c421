/*
 * A fixed table maps each puzzle class name to a function that constructs the screen. find
 * searches it by exact, case-sensitive name, and begin and end let callers walk every entry in
 * table order. Most entries take a variant number. MgDressTheDoll leaves create null and fills
 * only createDescribed, which PuzzleClass::build prefers whenever it is set.
 */
#include "game/minigames/frame/PuzzleClasses.h"

#include <cstring>
#include <iterator>

#include "game/minigames/chainpieces/MgChainPieces.h"
#include "game/minigames/deflector/MgDeflector.h"
#include "game/minigames/dressthedoll/MgDressTheDoll.h"
#include "game/minigames/fingercompare/MgFingerCompare.h"
#include "game/minigames/fingerfinder/MgFingerFinder2.h"
#include "game/minigames/fingerorder/MgFingerOrder.h"
#include "game/minigames/footprints/MgFootprints.h"
#include "game/minigames/memory/MgMemory.h"
#include "game/minigames/pathfinding/MgPathFinding2.h"
#include "game/minigames/pathfinding/MgPathfinding.h"
#include "game/minigames/potion/MgPotionMixing.h"
#include "game/minigames/tiles/MgLetterPuzzle.h"

namespace {
// Each call makes a new screen with new, passing popOnLeave before replayMode as each puzzle's
// constructor takes them.
template <typename Puzzle>
GameState* build(int variant, bool popOnLeave, bool replayMode) {
    return new Puzzle(variant, popOnLeave, replayMode);
}

template <typename Puzzle>
GameState* buildDescribed(const std::string& descriptionFile, bool popOnLeave, bool replayMode) {
    return new Puzzle(descriptionFile, popOnLeave, replayMode);
}

// find returns the first entry whose name matches, so names need to be unique. An entry with a
// null create must set createDescribed, because build calls create whenever createDescribed is
// null.
const PuzzleClass kClasses[] = {
    {"MgMemory", build<MgMemory>},
    {"MgPotionMixing", build<MgPotionMixing>},
    {"MgLetterPuzzle", build<MgLetterPuzzle>},
    {"MgFingerCompare", build<MgFingerCompare>},
    {"MgFingerOrder", build<MgFingerOrder>},
    {"MgFingerFinder2", build<MgFingerFinder2>},
    {"MgDressTheDoll", nullptr, buildDescribed<MgDressTheDoll>},
    {"MgChainPieces", build<MgChainPieces>},
    {"MgPathfinding", build<MgPathfinding>},
    {"MgPathFinding2", build<MgPathFinding2>},
    {"MgFootprints", build<MgFootprints>},
    {"MgDeflector", build<MgDeflector>},
};
}  // namespace

// A null name finds nothing; otherwise the search walks all twelve entries.
const PuzzleClass* PuzzleClasses::find(const char* name) {
    if (!name) return nullptr;
    for (const PuzzleClass& c : kClasses)
        if (std::strcmp(c.name, name) == 0) return &c;
    return nullptr;
}

// begin and end bound the same array, so a loop between them visits the entries in the order
// written in the table.
const PuzzleClass* PuzzleClasses::begin() { return std::begin(kClasses); }

const PuzzleClass* PuzzleClasses::end() { return std::end(kClasses); }
