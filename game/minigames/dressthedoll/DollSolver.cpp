/*
 * Picks and plays the moves of a player who knows the described outfit. nextMove looks at the
 * parts in order and acts on the first that does not fit: it opens that part's drawer if another
 * drawer is open, otherwise it wears the wanted item. Once every part fits it asks for Compare,
 * and after a win it returns None. solve feeds these moves back into the outfit until it wins or
 * runs out of moves.
 */
#include "game/minigames/dressthedoll/DollSolver.h"

#include "game/minigames/dressthedoll/DollOutfit.h"

DollMove DollSolver::nextMove(const DollOutfit& outfit) {
    DollMove move;
    if (outfit.isWon()) return move;
    const DollDescription& description = outfit.getDescription();
    for (int c = 0; c < outfit.categoryCount(); ++c) {
        if (outfit.fits(c)) continue;
        move.category = c;
        if (outfit.openDrawer() != c) {
            move.kind = DollMove::OpenCategory;
            return move;
        }
        move.kind = DollMove::Wear;
        move.item = description.wanted[size_t(c)];
        return move;
    }
    move.kind = DollMove::Compare;
    return move;
}

int DollSolver::solve(DollOutfit& outfit, int limit) {
    int moves = 0;
    // The limit bounds the loop even if the outfit never reports a win.
    for (; moves < limit && !outfit.isWon(); ++moves) {
        const DollMove move = nextMove(outfit);
        switch (move.kind) {
        case DollMove::OpenCategory:
            outfit.openCategory(move.category);
            break;
        case DollMove::Wear:
            outfit.wear(move.item);
            break;
        case DollMove::Compare:
            outfit.compare();
            break;
        // nextMove returns None only for a won outfit, which the loop condition already stops on.
        case DollMove::None:
            return moves;
        }
    }
    return moves;
}
