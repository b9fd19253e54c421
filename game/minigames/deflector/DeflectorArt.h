#pragma once

// The sizes of the deflector pictures, shared by the puzzle and the content
// generator that draws them.
namespace DeflectorArt {

// One board cell; a prism strip holds a frame of this size for each orientation.
constexpr int kCell = 80;
constexpr int kPrismFrames = 4;
constexpr int kScrew = 22;
// Chapter five's element strip: start lens, goal lens, obstacle, spark, glow.
enum Element { StartLens = 0, GoalLens = 1, Obstacle = 2, Spark = 3, Glow = 4, kElements = 5 };
// The lenses and glows are a cell square; the spark a little smaller.
constexpr int kSpark = 56;
// The board's top-left corner on the 1024 x 768 screen, for a board of so many cells.
constexpr int boardLeft(int columns) { return 512 - columns * kCell / 2; }
constexpr int boardTop(int rows) { return 394 - rows * kCell / 2; }

}  // namespace DeflectorArt
