/*
 * Chooses one move from the rules' state: nothing once won, the next round once settled, a pick on
 * the matching card, otherwise the next page. apply forwards a move to the matching rules call.
 */
#include "game/minigames/fingercompare/FingerCompareSolver.h"

FingerCompareSolver::Move FingerCompareSolver::nextMove(const FingerCompareRounds& rounds) {
    if (rounds.isWon()) return Move::None;
    if (rounds.isRoundSettled()) return Move::NextRound;
    return rounds.shownCard().print == rounds.liftedPrint() ? Move::Pick : Move::NextPage;
}

void FingerCompareSolver::apply(FingerCompareRounds& rounds, Move move) {
    switch (move) {
    case Move::Pick:
        rounds.pick();
        break;
    case Move::NextPage:
        rounds.nextPage();
        break;
    case Move::NextRound:
        rounds.nextRound();
        break;
    case Move::None:
        break;
    }
}
