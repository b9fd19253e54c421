/*
 * Holds the signal board as two row-major per-cell arrays, kind and orientation, indexed row *
 * columns + column. The constructor clamps the grid and pulls both lenses onto its rim. Placements
 * and turns edit the arrays, and trace walks a ray from the start lens cell by cell, bending it
 * through deflect, until it leaves the rim or is stopped. Reads through cellAt treat an index off
 * the grid as an obstacle.
 */
#include "game/minigames/deflector/DeflectorBoard.h"

#include <algorithm>
#include <cstddef>

namespace {
// Side wraps into 0..3 even when negative, so -1 becomes North, and index is pinned to that side's
// length: rows for East and West, columns otherwise.
int clampPort(DeflectorPort& port, int columns, int rows) {
    port.side = ((port.side % 4) + 4) % 4;
    const int along = port.side == DeflectorBoard::East || port.side == DeflectorBoard::West ? rows : columns;
    port.index = std::clamp(port.index, 0, along - 1);
    return port.index;
}
}  // namespace

// Sizes are clamped first because clampPort measures against them: 10 columns become 8, and a
// South lens at index 9 moves to 7.
DeflectorBoard::DeflectorBoard(int c, int r, DeflectorPort s, DeflectorPort g)
    : columns(std::clamp(c, 1, kMaxColumns)), rows(std::clamp(r, 1, kMaxRows)), start(s), goal(g) {
    clampPort(start, columns, rows);
    clampPort(goal, columns, rows);
}

int DeflectorBoard::stepX(int d) { return d == East ? 1 : d == West ? -1 : 0; }
int DeflectorBoard::stepY(int d) { return d == South ? 1 : d == North ? -1 : 0; }

// The ray enters through the side opposite its travel and leaves by the face's other side.
// Example: orientation 0 joins East and South, so a ray travelling West enters by East, leaves
// South, and the result is 1. Entering by either of the other two sides hits the back and gives
// -1.
int DeflectorBoard::deflect(int orientation, int direction) {
    const int entrySide = (direction + 2) % 4;
    if (entrySide == orientation) return (orientation + 1) % 4;
    if (entrySide == (orientation + 1) % 4) return orientation;
    return -1;
}

// Inverse of deflect: a ray travelling East enters by West (2), so out North (entry + 1) gives 2,
// and out South (entry - 1) gives 1. Straight on or back gives -1.
int DeflectorBoard::orientationTurning(int in, int out) {
    const int entrySide = (in + 2) % 4;
    if (out == (entrySide + 1) % 4) return entrySide;
    if (out == (entrySide + 3) % 4) return out;
    return -1;
}

// Cells off the grid are ignored, and -1 is stored as 3.
void DeflectorBoard::placeDeflector(int cell, int orientation) {
    if (cell < 0 || cell >= cellCount()) return;
    cells[size_t(cell)] = Cell::Deflector;
    orientations[size_t(cell)] = int8_t(((orientation % 4) + 4) % 4);
}

void DeflectorBoard::placeObstacle(int cell) {
    if (cell < 0 || cell >= cellCount()) return;
    cells[size_t(cell)] = Cell::Obstacle;
    orientations[size_t(cell)] = 0;
}

// Only this counts toward turnsMade; setOrientation changes a deflector without counting.
bool DeflectorBoard::turn(int cell) {
    if (cellAt(cell) != Cell::Deflector) return false;
    orientations[size_t(cell)] = int8_t((orientations[size_t(cell)] + 1) % 4);
    ++turnsMade;
    return true;
}

void DeflectorBoard::setOrientation(int cell, int orientation) {
    if (cellAt(cell) == Cell::Deflector) orientations[size_t(cell)] = int8_t(((orientation % 4) + 4) % 4);
}

DeflectorBoard::Cell DeflectorBoard::cellAt(int cell) const {
    return cell >= 0 && cell < cellCount() ? cells[size_t(cell)] : Cell::Obstacle;
}

int DeflectorBoard::orientationAt(int cell) const {
    return cellAt(cell) == Cell::Deflector ? orientations[size_t(cell)] : -1;
}

int DeflectorBoard::portCell(DeflectorPort port) const {
    switch (port.side) {
    case East: return cellIndex(columns - 1, port.index);
    case West: return cellIndex(0, port.index);
    case South: return cellIndex(port.index, rows - 1);
    default: return cellIndex(port.index, 0);
    }
}

DeflectorBoard::Ray DeflectorBoard::trace() const {
    Ray ray;
    auto addPoint = [&ray](int hx, int hy) {
        if (ray.points >= kMaxRayPoints) return;
        ray.x[size_t(ray.points)] = int8_t(hx);
        ray.y[size_t(ray.points)] = int8_t(hy);
        ++ray.points;
    };
    const int first = portCell(start);
    int c = first % columns, r = first / columns;
    int direction = (start.side + 2) % 4;
    // From the start lens, on the rim outside the first cell.
    addPoint(2 * c + 1 - stepX(direction), 2 * r + 1 - stepY(direction));
    // Mirrors are reversible, so a ray from the rim cannot circle; the guard is for safety alone.
    for (int guard = 0; guard <= 4 * kMaxCells; ++guard) {
        // Off the grid: the centre of the last cell crossed plus one step is the edge the ray left
        // by, so leaving East from column 5 gives x = 12. The exit port, named by travel direction
        // and by row or column, is compared with the goal.
        if (!contains(c, r)) {
            const int back = (direction + 2) % 4;
            const int hx = 2 * (c + stepX(back)) + 1 + stepX(direction), hy = 2 * (r + stepY(back)) + 1 + stepY(direction);
            addPoint(hx, hy);
            const DeflectorPort out{direction, direction == East || direction == West ? r : c};
            ray.end = out == goal ? End::Goal : End::Rim;
            return ray;
        }
        const int cell = cellIndex(c, r);
        if (cells[size_t(cell)] == Cell::Obstacle) {
            addPoint(2 * c + 1 - stepX(direction), 2 * r + 1 - stepY(direction));
            ray.end = End::Stopped;
            ray.stopCell = cell;
            return ray;
        }
        if (cells[size_t(cell)] == Cell::Deflector) {
            const int out = deflect(orientations[size_t(cell)], direction);
            if (out < 0) {
                // Against a back face, on the cell's edge.
                addPoint(2 * c + 1 - stepX(direction), 2 * r + 1 - stepY(direction));
                ray.end = End::Stopped;
                ray.stopCell = cell;
                return ray;
            }
            addPoint(2 * c + 1, 2 * r + 1);
            direction = out;
            ++ray.turns;
        }
        c += stepX(direction);
        r += stepY(direction);
    }
    // Reached only when the guard runs out, so the ray ends Stopped with stopCell still -1.
    ray.end = End::Stopped;
    return ray;
}
