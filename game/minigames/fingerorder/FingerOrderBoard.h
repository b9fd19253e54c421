#pragma once

#include <array>

// The finger-order board: the five print tiles of one hand and one empty place
// in two rows of three. A tile beside the empty place (not diagonally) slides
// into it. The board is in order when the tiles run from thumb (tile 0) to little
// finger (tile 4) along the rows and the empty place is last.
class FingerOrderBoard final {
public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 2;
    static constexpr int kPlaces = kColumns * kRows;
    static constexpr int kTiles = kPlaces - 1;
    static constexpr int kEmpty = -1;

    // The board in order.
    FingerOrderBoard();
    // A board with `tiles[place]` at each place (kEmpty once); the board in order
    // when that is not a layout of every tile and one gap.
    static FingerOrderBoard fromPlaces(const std::array<int, kPlaces>& tiles);
    // The board in order after `steps` random slides, none undoing the one before.
    static FingerOrderBoard shuffled(int steps);

    int tileAt(int place) const { return place >= 0 && place < kPlaces ? places[place] : kEmpty; }
    int placeOf(int tile) const;
    int emptyPlace() const { return placeOf(kEmpty); }
    // The place holds a tile next to the empty place.
    bool canSlide(int place) const;
    // Slides the tile at `place` into the empty place; false when it cannot.
    bool slide(int place);
    bool isInOrder() const;
    int getMoves() const { return moves; }
    // The letters the tiles show in reading order, the empty place skipped.
    std::array<char, kTiles + 1> letters() const;
    const std::array<int, kPlaces>& getPlaces() const { return places; }

    static bool adjacent(int a, int b);

private:
    std::array<int, kPlaces> places;
    int moves = 0;
};
