#pragma once

#include <array>
#include <cstdint>

// Where a lens sits on the board's rim: the side it looks out of (a direction,
// see DeflectorBoard::Direction) and the row or column along that side.
struct DeflectorPort {
    int side = 2;
    int index = 0;
    bool operator==(const DeflectorPort& o) const { return side == o.side && index == o.index; }
};

// The lamp room's signal board: a grid of cells, each empty, blocked, or
// holding a deflector, a right-angled prism whose mirrored face joins two
// neighbouring sides of its cell. A ray entering through one of those sides
// leaves through the other; one striking a back face stops. Turning a
// deflector moves its mirrored face a quarter clockwise. The ray comes in from
// the start lens and the board is lit when it leaves through the goal lens.
class DeflectorBoard final {
public:
    enum Direction { East = 0, South = 1, West = 2, North = 3 };
    enum class Cell : uint8_t { Empty, Deflector, Obstacle };
    enum class End : uint8_t { Goal, Stopped, Rim };
    static constexpr int kMaxColumns = 8;
    static constexpr int kMaxRows = 6;
    static constexpr int kMaxCells = kMaxColumns * kMaxRows;
    // A ray crosses a cell at most once each way along each axis.
    static constexpr int kMaxRayPoints = 2 * kMaxCells + 3;

    // The ray as a polyline in half-cell units: (0, 0) is the board's top-left
    // corner and (2c + 1, 2r + 1) the centre of cell (c, r).
    struct Ray {
        std::array<int8_t, kMaxRayPoints> x{};
        std::array<int8_t, kMaxRayPoints> y{};
        int points = 0;
        End end = End::Rim;
        // The cell that stopped the ray, or -1.
        int stopCell = -1;
        // How many deflectors turned it.
        int turns = 0;
    };

    DeflectorBoard() = default;
    // Sizes are clamped to 1..kMax; lenses off the rim are moved onto it.
    DeflectorBoard(int columns, int rows, DeflectorPort start, DeflectorPort goal);

    void placeDeflector(int cell, int orientation);
    void placeObstacle(int cell);
    // A quarter clockwise; false (and nothing counted) for a cell without a deflector.
    bool turn(int cell);
    void setOrientation(int cell, int orientation);

    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    int cellCount() const { return columns * rows; }
    int cellIndex(int column, int row) const { return row * columns + column; }
    bool contains(int column, int row) const { return column >= 0 && row >= 0 && column < columns && row < rows; }
    Cell cellAt(int cell) const;
    // 0..3 for a deflector: its mirrored face joins sides `o` and `o + 1`; -1 otherwise.
    int orientationAt(int cell) const;
    DeflectorPort getStart() const { return start; }
    DeflectorPort getGoal() const { return goal; }
    int getTurns() const { return turnsMade; }

    Ray trace() const;
    bool isLit() const { return trace().end == End::Goal; }

    // Where a ray travelling `direction` into a deflector of `orientation`
    // leaves; -1 when it strikes a back face.
    static int deflect(int orientation, int direction);
    // The orientation that turns a ray travelling `in` to travel `out`; -1 for no quarter turn.
    static int orientationTurning(int in, int out);
    static int stepX(int direction);
    static int stepY(int direction);
    // The cell just inside a lens and the direction a ray travels leaving through it.
    int portCell(DeflectorPort port) const;

private:
    int columns = 1;
    int rows = 1;
    DeflectorPort start;
    DeflectorPort goal;
    std::array<Cell, kMaxCells> cells{};
    std::array<int8_t, kMaxCells> orientations{};
    int turnsMade = 0;
};
