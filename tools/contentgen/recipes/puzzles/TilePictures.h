#pragma once

#include <cairo.h>

#include <string>
#include <vector>

// The tile puzzles' pictures. Each is painted whole, once, and cut into a grid
// of 3 rows by 4 columns of equal pieces; the game snaps piece (row, column) to
// (157 + 169 (column - 1), 39 + 219 (row - 1)), so the pieces are 169 x 219.
namespace tilegrid {
inline constexpr int kRows = 3;
inline constexpr int kColumns = 4;
inline constexpr int kPieceWidth = 169;
inline constexpr int kPieceHeight = 219;
inline constexpr int kPictureWidth = kColumns * kPieceWidth;
inline constexpr int kPictureHeight = kRows * kPieceHeight;
}  // namespace tilegrid

struct TilePicture {
    const char* folder;      // e.g. "content/images/minigames/1_3_letter/"
    const char* filePrefix;  // before "RxC.jpg", often empty
    void (*paint)(cairo_t* cr);  // the whole picture, kPictureWidth x kPictureHeight
};

// Every tile-puzzle picture, in a fixed order.
const std::vector<TilePicture>& tilePictures();

// Catalogue path of the piece in row `row` and column `column`, both from 1.
std::string tilePiecePath(const TilePicture& picture, int row, int column);
