/*
 * Holds a fixed table of thirty puzzle tiles, five per chapter page, with lookups by index or by
 * button id and a builder for replays. A row's position in the table gives its picture number and
 * its page, so the order of the rows matters. canReplay needs a known puzzle class and, for
 * dressing puzzles, a description file the content already holds. createReplay builds the puzzle
 * through PuzzleClasses in replay mode.
 */
#include "game/menus/MiniGameSlots.h"

#include "engine/app/GameState.h"
#include "game/minigames/dressthedoll/ShippedLikenesses.h"
#include "game/minigames/frame/PuzzleClasses.h"

namespace {

// Tile corners by position on the page: three above, two below between them.
constexpr int kRowTop = 169;
// The top row holds positions 1–3 at x 92, 385 and 678. The bottom row's 243 and 536 fall between
// them.
constexpr int kRowBottom = 445;

// Each id is 1000 + 10 × chapter + position 1..5, the 1000–1999 range MiniGamesMenu treats as
// tiles. Row i is on page i / 5 + 1.
const MiniGameSlot kSlots[MiniGameSlots::count] = {
    {1011, 92, kRowTop, "MgMemory", 2, nullptr},
    {1012, 385, kRowTop, "MgFingerCompare", 0, nullptr},
    {1013, 678, kRowTop, "MgLetterPuzzle", 0, nullptr},
    {1014, 243, kRowBottom, "MgDressTheDoll", 0, "content/config/minigames/dolldressing/1_4.xml"},
    {1015, 536, kRowBottom, "MgPotionMixing", 1, nullptr},

    {1021, 92, kRowTop, "MgPathFinding2", 0, nullptr},
    {1022, 385, kRowTop, "MgChainPieces", 0, nullptr},
    {1023, 678, kRowTop, "MgMemory", 1, nullptr},
    {1024, 243, kRowBottom, "MgDressTheDoll", 0, "content/config/minigames/dolldressing/2_4.xml"},
    {1025, 536, kRowBottom, "MgFingerFinder2", 0, nullptr},

    {1031, 92, kRowTop, "MgFootprints", 1, nullptr},
    {1032, 385, kRowTop, "MgLetterPuzzle", 2, nullptr},
    {1033, 678, kRowTop, "MgPictureDevelop", 0, nullptr},
    {1034, 243, kRowBottom, "MgDeflector", 0, nullptr},
    {1035, 536, kRowBottom, "MgDressTheDoll", 0, "content/config/minigames/dolldressing/3_5.xml"},

    {1041, 92, kRowTop, "MgSceneDiff", 0, nullptr},
    {1042, 385, kRowTop, "MgMusicBox", 0, nullptr},
    {1043, 678, kRowTop, "MgDollStage", 0, nullptr},
    {1044, 243, kRowBottom, "MgFingerFinder", 0, nullptr},
    {1045, 536, kRowBottom, "MgDressTheDoll", 0, "content/config/minigames/dolldressing/4_5.xml"},

    {1051, 92, kRowTop, "MgFingerDiff", 0, nullptr},
    {1052, 385, kRowTop, "MgMemory", 0, nullptr},
    {1053, 678, kRowTop, "MgDeflector", 1, nullptr},
    {1054, 243, kRowBottom, "MgLetterPuzzle", 1, nullptr},
    {1055, 536, kRowBottom, "MgDressTheDoll", 0, "content/config/minigames/dolldressing/5_5.xml"},

    {1061, 92, kRowTop, "MgLetterPuzzle", 3, nullptr},
    {1062, 385, kRowTop, "MgLetterPuzzle", 4, nullptr},
    {1063, 678, kRowTop, "MgFaceCompare", 0, nullptr},
    {1064, 243, kRowBottom, "MgPotionMixing", 2, nullptr},
    {1065, 536, kRowBottom, "MgDoorlock", 0, nullptr},
};

// Replayed puzzles never leave to the screen below: they go back to the menu.
constexpr bool kPopOnLeave = false;
// These two flags go last to every puzzle's build call.
constexpr bool kReplayMode = true;

}  // namespace

// Returns null for any index outside 0..29, which is what lets MiniGamesMenu skip a tile rather
// than read past the table.
const MiniGameSlot* MiniGameSlots::at(int index) { return index >= 0 && index < count ? &kSlots[index] : nullptr; }

const MiniGameSlot* MiniGameSlots::byButtonId(int buttonId) {
    for (const MiniGameSlot& slot : kSlots)
        if (slot.buttonId == buttonId) return &slot;
    return nullptr;
}

// Pointer difference from the table start. Button 1024 is row 8, so its pictures are "MG_9". Any
// slot from outside this table gives a meaningless number.
int MiniGameSlots::pictureNumber(const MiniGameSlot& slot) { return int(&slot - kSlots) + 1; }

// Row 8 gives 8 / 5 + 1 = page 2.
int MiniGameSlots::pageOf(const MiniGameSlot& slot) { return int(&slot - kSlots) / perPage + 1; }

bool MiniGameSlots::canReplay(const MiniGameSlot& slot) {
    // A class name PuzzleClasses does not know cannot be replayed at all.
    if (!PuzzleClasses::find(slot.className)) return false;
    // A likeness whose description the content does not hold yet is still to come.
    return !slot.descriptionFile || ShippedLikenesses::isShipped(slot.descriptionFile);
}

std::unique_ptr<GameState> MiniGameSlots::createReplay(const MiniGameSlot& slot) {
    if (!canReplay(slot)) return nullptr;
    const PuzzleClass* c = PuzzleClasses::find(slot.className);
    // Puzzles without a description file get an empty string.
    const std::string description = slot.descriptionFile ? slot.descriptionFile : "";
    // find cannot return null here because canReplay already checked the same name. The built
    // state is handed over in a unique_ptr.
    return std::unique_ptr<GameState>(c->build(slot.variant, description, kPopOnLeave, kReplayMode));
}
