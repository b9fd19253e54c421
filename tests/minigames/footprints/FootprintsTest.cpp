// The footprints puzzle: its turns and their partners, its solver on a
// thousand dealt pictures of each variant, and the screen played with clicks
// and drawn in a real window.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/core/RandomSource.h"
#include "engine/gui/CountdownButton.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/render/GLGraphics.h"
#include "game/minigames/footprints/FootprintsArt.h"
#include "game/minigames/footprints/MgFootprints.h"
#include "game/minigames/footprints/PicturePart.h"
#include "game/minigames/footprints/TurnArrow.h"
#include "game/minigames/footprints/TurnBoard.h"
#include "game/minigames/footprints/TurnSolver.h"
#include "tests/minigames/frame/PuzzleStage.h"

namespace {

using Offsets = std::array<int, TurnRules::kMaxParts>;
// Shorthand for the board's two direction constants; the turn cases below show that any other step
// count, such as 2 or 0, is refused.
constexpr int CW = TurnBoard::kClockwise;
constexpr int ACW = TurnBoard::kAnticlockwise;

// Copies each part's offset into a fixed array of kMaxParts, leaving slots past parts() at zero,
// so a board compares equal to a case written as a short brace list, which is zero-padded the same
// way.
Offsets offsetsOf(const TurnBoard& board) {
    Offsets o{};
    for (int p = 0; p < board.parts(); ++p) o[size_t(p)] = board.offset(p);
    return o;
}

// Each case builds a board from its before offsets, makes one turn, then checks the return value,
// every offset, and that the move count rose only if the turn was taken. Example: a rotator with
// all zeros, part 3 clockwise, gives part 3 offset 1 and part 2 offset 7, one step back modulo
// eight.
TEST(TurnBoard, ATurnMovesThePartAndDragsItsPartner) {
    struct Case {
        const char* what;
        TurnRules rules;
        Offsets before;
        int part, direction;
        bool turns;
        Offsets after;
    };
    const TurnRules shingle = TurnRules::shingle(), rotator = TurnRules::rotator();
    const Case cases[] = {
        {"a shingle part drags its right-hand neighbour the same way", shingle, {}, 0, CW, true, {1, 1}},
        {"the middle of a row", shingle, {0, 3, 3}, 1, CW, true, {0, 0, 0}},
        {"the last of a row turns alone, never the next row's first", shingle, {}, 2, ACW, true, {0, 0, 3}},
        {"a quarter turn wraps round", shingle, {0, 0, 0, 0, 0, 0, 3, 3}, 6, CW, true, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"a rotator ring drives the part inside it the other way", rotator, {}, 3, CW, true, {0, 0, 7, 1}},
        {"the first ring drives the centre", rotator, {1, 1}, 1, ACW, true, {2, 0}},
        {"the centre turns alone", rotator, {}, 0, ACW, true, {7}},
        {"an unknown part", shingle, {1}, 9, CW, false, {1}},
        {"a part past the rotator's four", rotator, {1}, 4, CW, false, {1}},
        {"a negative part", rotator, {1}, -1, CW, false, {1}},
        {"two steps at once are no turn", shingle, {}, 0, 2, false, {}},
        {"nor is none", shingle, {}, 0, 0, false, {}},
    };
    for (const Case& c : cases) {
        // Cases with an empty before list start from all zeros, because the missing offsets are
        // value-initialised.
        TurnBoard board = TurnBoard::withOffsets(c.rules, c.before);
        EXPECT_EQ(board.turn(c.part, c.direction), c.turns) << c.what;
        EXPECT_EQ(offsetsOf(board), c.after) << c.what;
        // A refused turn must leave the move count at zero, so a bad part or direction never
        // counts as a move.
        EXPECT_EQ(board.getMoves(), c.turns ? 1 : 0) << c.what;
    }
}

// Offsets are reduced modulo the part's steps: for the rotator -1 becomes 7, 9 becomes 1 and 16
// becomes 0, so each rotator part has eight positions, and only part 2 (offset 0) counts as
// upright.
TEST(TurnBoard, OffsetsAndKeysTakeAnyNumberAndComeBackTheSame) {
    const TurnRules rotator = TurnRules::rotator();
    const TurnBoard board = TurnBoard::withOffsets(rotator, {-1, 9, 16, 3});
    EXPECT_EQ(offsetsOf(board), (Offsets{7, 1, 0, 3}));
    EXPECT_EQ(board.uprightParts(), 1);
    EXPECT_EQ(offsetsOf(TurnBoard::fromKey(rotator, board.key())), offsetsOf(board));
    // The keys -1 and layouts() lie just outside the valid range; fromKey gives a solved board for
    // either rather than failing.
    for (int bad : {-1, rotator.layouts()}) EXPECT_TRUE(TurnBoard::fromKey(rotator, bad).isSolved()) << bad;
    // Variant 2 has no rules, so its parts count is zero.
    EXPECT_EQ(TurnRules::forVariant(2).parts, 0);
    // 262144 is 4 to the ninth power: nine shingle parts of four positions each.
    EXPECT_EQ(TurnRules::shingle().layouts(), 262144);
}

// The fewest turns of every layout, by a plain walk over the whole picture.
std::vector<int> walkWholePicture(const TurnRules& rules) {
    // Breadth-first search from key 0 with -1 as "not yet reached". A layout's count is set when
    // it is queued, so it is never queued twice, and because the queue is read in order, the first
    // count found is the fewest.
    std::vector<int> fewest(size_t(rules.layouts()), -1);
    std::vector<int> queue{0};
    fewest[0] = 0;
    // The queue grows while it is read; head indexes it instead of popping so every key stays for
    // the distance lookup below.
    for (size_t head = 0; head < queue.size(); ++head) {
        const TurnBoard board = TurnBoard::fromKey(rules, queue[head]);
        for (int p = 0; p < rules.parts; ++p)
            for (int dir : {CW, ACW}) {
                TurnBoard next = board;
                // Every part index and both directions are valid here, so each turn is taken and
                // the return value is not needed.
                next.turn(p, dir);
                if (fewest[size_t(next.key())] >= 0) continue;
                fewest[size_t(next.key())] = fewest[size_t(queue[head])] + 1;
                queue.push_back(next.key());
            }
    }
    return fewest;
}

TEST(TurnSolver, EveryLayoutOfBothVariantsIsSolvedInTheFewestTurns) {
    // The solver adds up the rows of the shingle as chains of their own; a
    // walk over all 4^9 layouts at once must agree with it everywhere.
    struct Variant {
        int variant;
        TurnRules rules;
        int longest;
    };
    // Each entry pairs a variant number with its rules and the value longest() must report for it.
    for (const Variant& v : {Variant{0, TurnRules::shingle(), 18}, Variant{1, TurnRules::rotator(), 16}}) {
        const std::vector<int> fewest = walkWholePicture(v.rules);
        int unreachable = 0, disagree = 0;
        for (int key = 0; key < v.rules.layouts(); ++key) {
            unreachable += fewest[size_t(key)] < 0;
            // Both counts are summed over every key, so one failure report covers the whole table
            // instead of one per layout.
            disagree += TurnSolver::distance(TurnBoard::fromKey(v.rules, key)) != fewest[size_t(key)];
        }
        EXPECT_EQ(unreachable, 0) << "variant " << v.variant;
        EXPECT_EQ(disagree, 0) << "variant " << v.variant;
        EXPECT_EQ(TurnSolver::longest(v.variant), v.longest) << "variant " << v.variant;
        // A freshly built board needs no move, and nextMove reports that as part -1.
        EXPECT_EQ(TurnSolver::nextMove(TurnBoard(v.rules)).part, -1);
    }
    // A variant number with no table gives -1 from longest().
    EXPECT_EQ(TurnSolver::longest(5), -1);
    TurnRules unknown = TurnRules::rotator();
    // Changing one partner turn makes the rules match neither variant, so distance() finds no
    // table and returns -1.
    unknown.partnerTurn[1] = 1;
    EXPECT_EQ(TurnSolver::distance(TurnBoard(unknown)), -1) << "rules of no variant have no table";
}

// For each variant, seeds 1 to 1000 each deal a board. Each deal must have every part wrong and
// need at least minTurns. Playing nextMove exactly distance() times must then solve it, which
// holds only if every move brings the board one turn closer.
TEST(TurnSolver, AThousandDealsOfEachVariantStartAllWrongAndAreSolved) {
    for (int variant = 0; variant < MgFootprints::kVariants; ++variant) {
        std::set<int> starts;
        int total = 0, longest = 0;
        for (unsigned seed = 1; seed <= 1000; ++seed) {
            // Seeding before each deal makes every case repeatable from its seed alone.
            RandomSource::seed(seed);
            TurnBoard board = TurnSolver::deal(variant);
            starts.insert(board.key());
            ASSERT_EQ(board.uprightParts(), 0) << "variant " << variant << " seed " << seed;
            const int needed = TurnSolver::distance(board);
            ASSERT_GE(needed, TurnSolver::minTurns(variant)) << "variant " << variant << " seed " << seed;
            total += needed;
            longest = std::max(longest, needed);
            for (int move = 0; move < needed; ++move) {
                const TurnSolver::Move m = TurnSolver::nextMove(board);
                // ASSERT stops this variant at the first illegal move, since later moves would be
                // played on a board the solver did not plan for.
                ASSERT_TRUE(board.turn(m.part, m.direction)) << "variant " << variant << " seed " << seed;
            }
            EXPECT_TRUE(board.isSolved()) << "variant " << variant << " seed " << seed;
        }
        // The rotator has 7^4 layouts with every part wrong, a third of them far enough.
        EXPECT_GT(starts.size(), variant == 0 ? 900u : 600u) << "deals vary";
        EXPECT_LE(longest, 18);
        // Integer division gives a whole-number average; e.g. a total of 9500 over 1000 deals
        // gives 9.
        EXPECT_GE(total / 1000, TurnSolver::minTurns(variant));
        // Printed so the average and the worst deal of each variant show up in the test log.
        std::printf("variant %d: %d turns on average, %d at most\n", variant, total / 1000, longest);
    }
}

// Drives the real puzzle screen through the stage's clicks and frame steps and reads back the
// board and the drawn parts.
class FootprintsScreen : public PuzzleStage {
protected:
    // Seeds the random source before constructing the puzzle so each seed deals the same board. A
    // missing tutorial is recorded as a failure but the puzzle is still returned, and the wait
    // lasts until the puzzle is on top and Idle.
    MgFootprints* start(int variant, bool replay = false, unsigned seed = 7) {
        RandomSource::seed(seed);
        auto* puzzle = new MgFootprints(variant, false, replay);
        app->launchState(puzzle);
        if (!dismissMessage()) ADD_FAILURE() << "no tutorial";
        stepUntil([&] { return top() == puzzle && puzzle->getPhase() == ScreenBase::Idle; }, 1000);
        return puzzle;
    }
    // A point of the part the pointer can click: the middle of a square, or
    // half way between a ring's radii, straight below the centre.
    Point pointOn(MgFootprints* puzzle, int part) {
        const PicturePart* p = puzzle->getPart(part);
        const Rect& r = p->getRect();
        if (!p->isRing()) return Point(r.x + r.w / 2, r.y + r.h / 2);
        // For a ring the point is the mean of the two radii below the centre; e.g. radii of 70 and
        // 120 would put the click 95 below the centre.
        return Point(r.x + r.w / 2, r.y + r.h / 2 + (p->getInnerRadius() + p->getOuterRadius()) / 2);
    }
    void choose(MgFootprints* puzzle, int part) {
        const Point at = pointOn(puzzle, part);
        click(at.x, at.y);
        // Gives the screen time to take the click and mark the part chosen.
        step(20);
    }
    void turn(MgFootprints* puzzle, int direction) {
        clickCentre(puzzle->getArrow(direction)->getRect());
        // Waits until no part is animating, so the board and the drawn angles agree before the
        // caller checks them.
        stepUntil([&] { return !turning(puzzle); }, 1000);
        step(20);
    }
    // True while any part's turn animation is still running, checked across all of the board's
    // parts.
    static bool turning(MgFootprints* puzzle) {
        for (int p = 0; p < puzzle->getBoard().parts(); ++p)
            if (puzzle->getPart(p)->isTurning()) return true;
        return false;
    }
};

TEST_F(FootprintsScreen, AChosenPartTurnsWithTheArrowsAndDragsItsPartnerVisibly) {
    MgFootprints* puzzle = start(0);
    EXPECT_EQ(puzzle->getMessage(), app->getLabelManager()->getLabel("MINIGAME_TUTORIAL_2_1_FOOTPRINTS"));
    EXPECT_FALSE(puzzle->getArrow(CW)->isUsable()) << "nothing to turn before a part is chosen";
    const TurnBoard before = puzzle->getBoard();
    // Turning with nothing chosen changes nothing and counts no move.
    turn(puzzle, CW);
    EXPECT_EQ(puzzle->getBoard().getMoves(), 0);

    choose(puzzle, 4);
    EXPECT_EQ(puzzle->getChosen(), 4);
    EXPECT_TRUE(puzzle->getPart(4)->isSelected());
    EXPECT_TRUE(puzzle->getArrow(CW)->isUsable());
    clickCentre(puzzle->getArrow(CW)->getRect());
    step(30);
    EXPECT_TRUE(puzzle->getPart(4)->isTurning()) << "the turn is seen, not a jump";
    // Part 4 drags its right-hand neighbour 5, while part 3 on its left is untouched.
    EXPECT_TRUE(puzzle->getPart(5)->isTurning()) << "and so is the partner's";
    EXPECT_FALSE(puzzle->getPart(3)->isTurning());
    EXPECT_FALSE(puzzle->getArrow(CW)->isUsable()) << "no second turn while one is under way";
    // This second click arrives during the animation and is ignored: the move count ends at 1, not
    // 2.
    clickCentre(puzzle->getArrow(CW)->getRect());
    stepUntil([&] { return !puzzle->isBusy(); }, 1000);
    EXPECT_EQ(puzzle->getBoard().getMoves(), 1);
    // The shingle has four quarter-turn positions, so offsets wrap modulo four; e.g. offset 3 plus
    // one becomes 0.
    EXPECT_EQ(puzzle->getBoard().offset(4), (before.offset(4) + 1) % 4);
    EXPECT_EQ(puzzle->getBoard().offset(5), (before.offset(5) + 1) % 4);
    // Once settled, each drawn angle equals its offset times 90 degrees.
    for (int p : {4, 5}) EXPECT_FLOAT_EQ(puzzle->getPart(p)->getAngle(), puzzle->getBoard().offset(p) * 90.0f) << p;

    turn(puzzle, ACW);
    // One clockwise turn then one anticlockwise turn on the same part restores every offset.
    EXPECT_EQ(offsetsOf(puzzle->getBoard()), offsetsOf(before)) << "anticlockwise undoes clockwise";
    EXPECT_FLOAT_EQ(puzzle->getPart(4)->getAngle(), before.offset(4) * 90.0f);
}

TEST_F(FootprintsScreen, ARingIsChosenOnlyBetweenItsRadiiAndDrivesTheOneInside) {
    MgFootprints* puzzle = start(1);
    EXPECT_EQ(puzzle->getMessage(), app->getLabelManager()->getLabel("MINIGAME_TUTORIAL_3_1"));
    using namespace FootprintsArt;
    struct Case {
        int dy;
        int chosen;
    };
    // Straight below the centre: each distance falls in one part only.
    const Case cases[] = {{10, 0}, {69, 0}, {71, 1}, {119, 1}, {121, 2}, {169, 2}, {171, 3}, {219, 3}};
    for (const Case& c : cases) {
        click(kDiscCentreX, kDiscCentreY + c.dy);
        step(20);
        EXPECT_EQ(puzzle->getChosen(), c.chosen) << "at " << c.dy;
    }
    const TurnBoard before = puzzle->getBoard();
    choose(puzzle, 2);
    turn(puzzle, CW);
    EXPECT_EQ(puzzle->getBoard().offset(2), (before.offset(2) + 1) % 8);
    // Adding 7 modulo eight is one step back: ring 2 turned clockwise drives ring 1 anticlockwise,
    // e.g. offset 0 becomes 7, while ring 3 outside it stays put.
    EXPECT_EQ(puzzle->getBoard().offset(1), (before.offset(1) + 7) % 8);
    EXPECT_EQ(puzzle->getBoard().offset(3), before.offset(3));
    // Rotator steps are eighth turns, so a settled angle is the offset times 45 degrees.
    EXPECT_FLOAT_EQ(puzzle->getPart(1)->getAngle(), puzzle->getBoard().offset(1) * 45.0f);
}

TEST_F(FootprintsScreen, HoverLightsAPartAndTheArrowsShowTheirLooks) {
    MgFootprints* puzzle = start(0);
    const Point at = pointOn(puzzle, 0);
    send(MouseEvent::Moved, at.x, at.y);
    EXPECT_TRUE(puzzle->getPart(0)->isHovered());
    // The hovered part is tinted at full red while its neighbour is dimmer.
    EXPECT_EQ(puzzle->getPart(0)->currentTint().r, 255);
    EXPECT_LT(puzzle->getPart(1)->currentTint().r, 255);
    choose(puzzle, 0);
    TurnArrow* arrow = puzzle->getArrow(CW);
    Texture* normal = arrow->currentTexture();
    const Rect r = arrow->getRect();
    send(MouseEvent::Moved, r.x + r.w / 2, r.y + r.h / 2);
    Texture* over = arrow->currentTexture();
    // The arrow shows three looks: normal, a second one under the pointer, and a third one while
    // pressed.
    EXPECT_NE(over, normal);
    send(MouseEvent::Pressed, r.x + r.w / 2, r.y + r.h / 2, uint32_t(MouseEvent::Left));
    EXPECT_NE(arrow->currentTexture(), over);
    EXPECT_NE(arrow->currentTexture(), normal);
}

// Each variant is played in replay mode with its own seed, following the solver. The cap of 30
// turns keeps a stuck loop from running forever.
TEST_F(FootprintsScreen, TheSolversTurnsWinWithAFlourishThenTheWonMessage) {
    for (int variant = 0; variant < MgFootprints::kVariants; ++variant) {
        MgFootprints* puzzle = start(variant, true, 11 + unsigned(variant));
        int turns = 0;
        while (!puzzle->getBoard().isSolved() && turns < 30) {
            const TurnSolver::Move m = TurnSolver::nextMove(puzzle->getBoard());
            // A part is chosen only when the solver's part differs from the current choice, so
            // repeated turns of one part need no new click.
            if (puzzle->getChosen() != m.part) choose(puzzle, m.part);
            turn(puzzle, m.direction);
            ++turns;
        }
        ASSERT_TRUE(puzzle->getBoard().isSolved()) << "variant " << variant;
        // Solving starts a flourish first. During it the puzzle is not yet won and the arrows take
        // no turn.
        EXPECT_TRUE(puzzle->isFlourishing());
        EXPECT_FALSE(puzzle->isWon()) << "the parts glow first";
        EXPECT_FALSE(puzzle->getArrow(CW)->isUsable());
        step(MgFootprints::kFlourishMs / 2);
        EXPECT_FALSE(puzzle->isWon());
        // Half way through the flourish part 0 is tinted with its blue below 200.
        EXPECT_LT(puzzle->getPart(0)->currentTint().b, 200) << "the first part glows warm";
        // A further full flourish length is more than the half still left, so the won state must
        // have come by the end of this step.
        step(MgFootprints::kFlourishMs);
        EXPECT_TRUE(puzzle->isWon());
        ASSERT_TRUE(dismissMessage());
        stepUntil([&] { return !exits.log.empty(); }, 2000);
        // Replay mode hands back to the replay menu, once.
        EXPECT_EQ(exits.log, std::vector<std::string>{"replay menu"}) << "variant " << variant;
        exits.log.clear();
        // Clearing the stack lets the next variant start from an empty stage.
        clearStack();
    }
}

// Restart keeps the same screen on top but deals a new board: no moves, no choice, every part
// wrong and at least minTurns from solved.
TEST_F(FootprintsScreen, RestartDealsAgainInPlace) {
    MgFootprints* puzzle = start(1, false, 3);
    choose(puzzle, 3);
    turn(puzzle, CW);
    ASSERT_EQ(puzzle->getBoard().getMoves(), 1);
    clickCentre(puzzle->getRestartButton()->getRect());
    step(30);
    EXPECT_EQ(top(), puzzle);
    EXPECT_EQ(puzzle->getBoard().getMoves(), 0);
    EXPECT_EQ(puzzle->getChosen(), -1);
    EXPECT_EQ(puzzle->getBoard().uprightParts(), 0);
    EXPECT_GE(TurnSolver::distance(puzzle->getBoard()), TurnSolver::minTurns(1));
    for (int p = 0; p < puzzle->getBoard().parts(); ++p)
        EXPECT_FLOAT_EQ(puzzle->getPart(p)->getAngle(), puzzle->getBoard().offset(p) * 45.0f) << p;
}

// In the story the skip button does nothing until its countdown ends. In a replay the cancel
// button leaves at once.
TEST_F(FootprintsScreen, SkipWaitsOutItsCountdownInTheStoryAndBackLeavesAReplayAtOnce) {
    MgFootprints* story = start(0);
    CountdownButton* skip = story->getSkipButton();
    ASSERT_NE(skip, nullptr);
    step(MiniGameBase::kSkipMs / 2);
    clickCentre(skip->getRect());
    step(30);
    // Half the countdown has passed, so the skip button is still disabled and the puzzle stays.
    EXPECT_FALSE(story->isLeaving()) << "skip clicked half way through its countdown";
    step(MiniGameBase::kSkipMs);
    clickCentre(skip->getRect());
    stepUntil([&] { return !exits.log.empty(); }, 2000);
    EXPECT_EQ(exits.log, std::vector<std::string>{"story"});
    exits.log.clear();
    clearStack();

    MgFootprints* replay = start(1, true);
    ASSERT_NE(replay->getCancelButton(), nullptr);
    clickCentre(replay->getCancelButton()->getRect());
    stepUntil([&] { return !exits.log.empty(); }, 2000);
    EXPECT_EQ(exits.log, std::vector<std::string>{"replay menu"});
}

TEST_F(FootprintsScreen, AnUnknownVariantShowsNoTutorialAndNoPicture) {
    // Launched directly rather than through start, since this variant shows no tutorial to
    // dismiss.
    auto* puzzle = new MgFootprints(2, false, true);
    app->launchState(puzzle);
    step(700);
    EXPECT_EQ(top(), puzzle);
    // With no rules there are no parts or arrows to build, yet the puzzle stays on screen without
    // crashing.
    EXPECT_EQ(puzzle->getPart(0), nullptr);
    EXPECT_EQ(puzzle->getArrow(CW), nullptr);
    EXPECT_EQ(puzzle->getMessage(), "");
}

TEST_F(FootprintsScreen, ThePartsAreDrawnTurnedAsTheBoardSays) {
    // The shingle's boathouse wall is dark timber along the picture's top edge:
    // a part turned upright shows it at its top, turned half round at its bottom.
    MgFootprints* puzzle = start(0);
    int turns = 0;
    // Turns part 0 clockwise until it is half round. Four positions mean at most three turns are
    // needed, so the cap of 8 only guards against a stuck loop.
    while (puzzle->getBoard().offset(0) != 2 && turns < 8) {
        choose(puzzle, 0);
        turn(puzzle, CW);
        ++turns;
    }
    ASSERT_EQ(puzzle->getBoard().offset(0), 2);
    GLGraphics g;
    g.initialise(1024, 768, 1000);
    g.clear();
    // Draws the whole state stack into the real window, as a frame would.
    for (GameState* s : app->getStates()) s->draw(g);
    // Waits for drawing to finish before pixels are read back.
    glFinish();
    const Rect r = puzzle->getPart(0)->getRect();
    // The samples are inset from the part's top-left and bottom-right corners so they fall inside
    // the part, not on its edge.
    const Color top = window->readPixel(r.x + 20, r.y + 30);
    const Color bottom = window->readPixel(r.x + r.w - 20, r.y + r.h - 30);
    // The bottom sample is dark and the top one is brighter by more than 100 in summed colour,
    // which is only true if the drawn part is turned half round.
    EXPECT_LT(bottom.r + bottom.g + bottom.b, 250) << "the timber, upside down";
    EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b + 100) << "the stones, now at the top";
}

}  // namespace
