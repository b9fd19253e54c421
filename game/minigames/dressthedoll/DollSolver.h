#pragma once

class DollOutfit;

// The next thing a player who has read the witness's words would do.
struct DollMove final {
    enum Kind { None, OpenCategory, Wear, Compare };
    Kind kind = None;
    int category = -1;
    int item = -1;
};

// Dresses the figure as described: the first part that does not fit has its
// drawer opened and the described item put on; when all fit, Compare. None
// once won.
class DollSolver final {
public:
    static DollMove nextMove(const DollOutfit& outfit);
    // Plays the solver's moves on `outfit` until it is won or `limit` moves
    // have been made; the moves made.
    static int solve(DollOutfit& outfit, int limit);
};
