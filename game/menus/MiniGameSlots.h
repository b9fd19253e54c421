#pragma once

#include <memory>

class GameState;

// One tile of the puzzles menu: where it stands and which puzzle it replays.
struct MiniGameSlot {
    int buttonId;  // 1000 + 10 x chapter + position
    int x;
    int y;
    const char* className;
    int variant;
    // The description file of the dressing puzzles; null for the others.
    const char* descriptionFile;
};

// The thirty tiles, chapter by chapter, five to a page in the same places.
class MiniGameSlots final {
public:
    static constexpr int count = 30;
    static constexpr int perPage = 5;
    static constexpr int pageCount = 6;

    // Row `index` (0..29); null outside.
    static const MiniGameSlot* at(int index);
    // The row of a tile's button id; null for any other id.
    static const MiniGameSlot* byButtonId(int buttonId);
    // The 1-based running number that names the tile's pictures ("MG_7"). `slot` must be a row of this table.
    static int pictureNumber(const MiniGameSlot& slot);
    // The page (chapter) a tile stands on.
    static int pageOf(const MiniGameSlot& slot);

    // Whether this game can build the tile's puzzle yet.
    static bool canReplay(const MiniGameSlot& slot);
    // The tile's puzzle in replay mode, left back to the puzzles menu; null
    // for a puzzle this game cannot build yet.
    static std::unique_ptr<GameState> createReplay(const MiniGameSlot& slot);
};
