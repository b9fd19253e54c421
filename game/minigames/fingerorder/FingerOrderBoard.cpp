/*
 * Keeps the layout as an array from place to tile, with kEmpty marking the gap, plus a count of
 * slides. Every query finds the gap by scanning that array, so the array is the only layout state.
 * shuffled builds its boards through slide alone, so any shuffle can be undone back to order.
 */
#include "game/minigames/fingerorder/FingerOrderBoard.h"

#include <cstdlib>

#include "engine/core/RandomSource.h"
#include "game/minigames/fingerorder/FingerOrderArt.h"

FingerOrderBoard::FingerOrderBoard() {
    for (int i = 0; i < kTiles; ++i) places[i] = i;
    places[kTiles] = kEmpty;
}

FingerOrderBoard FingerOrderBoard::fromPlaces(const std::array<int, kPlaces>& tiles) {
    std::array<int, kPlaces + 1> seen{};
    for (int t : tiles) {
        // seen is indexed by t + 1, so the gap (-1) uses slot 0. Any out-of-range value, or a
        // second use of any value including the gap, falls back to the ordered board.
        if (t < kEmpty || t >= kTiles || seen[t + 1]++) return FingerOrderBoard();
    }
    FingerOrderBoard board;
    board.places = tiles;
    return board;
}

FingerOrderBoard FingerOrderBoard::shuffled(int steps) {
    FingerOrderBoard board;
    int previous = -1;
    for (int s = 0; s < steps; ++s) {
        const int gap = board.emptyPlace();
        // The count is never zero: on two rows of three every place has two or three neighbours,
        // and only one of them is excluded.
        int options[4];
        int count = 0;
        for (int p = 0; p < kPlaces; ++p)
            if (adjacent(p, gap) && p != previous) options[count++] = p;
        const int chosen = options[RandomSource::choose(count)];
        board.slide(chosen);
        // The tile just moved now stands where the gap was: sliding it back would undo the step.
        previous = gap;
    }
    // The shuffle's slides are not counted as the player's moves.
    board.moves = 0;
    return board;
}

int FingerOrderBoard::placeOf(int tile) const {
    for (int p = 0; p < kPlaces; ++p)
        if (places[p] == tile) return p;
    return kEmpty;
}

bool FingerOrderBoard::adjacent(int a, int b) {
    if (a < 0 || b < 0 || a >= kPlaces || b >= kPlaces) return false;
    // Adjacent means a grid distance of exactly 1. For example, places 2 and 3 are in columns 2
    // and 0, so they are not adjacent although their numbers are consecutive.
    const int dc = std::abs(a % kColumns - b % kColumns), dr = std::abs(a / kColumns - b / kColumns);
    return dc + dr == 1;
}

bool FingerOrderBoard::canSlide(int place) const { return tileAt(place) != kEmpty && adjacent(place, emptyPlace()); }

bool FingerOrderBoard::slide(int place) {
    if (!canSlide(place)) return false;
    places[emptyPlace()] = places[place];
    places[place] = kEmpty;
    ++moves;
    return true;
}

bool FingerOrderBoard::isInOrder() const { return places == FingerOrderBoard().places; }

std::array<char, FingerOrderBoard::kTiles + 1> FingerOrderBoard::letters() const {
    std::array<char, kTiles + 1> word{};
    int n = 0;
    // The array has one spare char, left zero, which ends the string after the five letters.
    for (int t : places)
        if (t != kEmpty) word[n++] = FingerOrderArt::kWord[t];
    return word;
}
