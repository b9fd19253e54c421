/*
 * Tests the letter tile puzzle at two levels. First come the TileLayout tables, the snapping
 * distance and random dealing on their own; then MgLetterPuzzle screens are driven by pointer
 * events through the PuzzleStage fixture. A scripted RandomSource pins the deal for the layout
 * test, while the fixture seeds the shared source with 7 before each launch so every screen deals
 * the same table. Pieces move by click, carry, click: a press and release picks a piece up, moves
 * carry it with the button up, and the next press and release puts it down, snapping when it is
 * close to its place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/RandomSource.h"
#include "engine/gui/DraggableImageWidget.h"
#include "engine/gui/MouseListeningWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "game/minigames/tiles/MgLetterPuzzle.h"
#include "game/minigames/tiles/TileLayout.h"
#include "tests/minigames/frame/PieceGrip.h"
#include "tests/minigames/frame/PuzzleStage.h"

namespace {

// Hands out a fixed list of numbers, then the last one again.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values) : values(std::move(values)) {}
    // Returns each value once in order, then repeats the last one on every later call. With an
    // empty list, at() throws std::out_of_range.
    int next() override { return values.at(at < values.size() - 1 ? at++ : at); }

private:
    std::vector<int> values;
    size_t at = 0;
};

TEST(TileLayout, EveryVariantHasItsPiecesAndPlaces) {
    struct Case {
        int variant;
        size_t count;
        size_t index;
        const char* texture;
        Point target, start;
    };
    // A start of -1,-1 means the piece is dealt at random, while variant 4 lays out fixed starts.
    // Unknown variants give no pieces and an empty background name.
    const Case cases[] = {
        {0, 12, 0, "MG_LETPUZ1_1x1", {157, 39}, {-1, -1}},
        {0, 12, 3, "MG_LETPUZ1_1x4", {664, 39}, {-1, -1}},
        {1, 12, 4, "MG_LETPUZ2_2x1", {157, 258}, {-1, -1}},
        {2, 12, 6, "MG_VOSKPUZ_2x3", {495, 258}, {-1, -1}},
        {3, 12, 11, "MG_LETPUZ3_3x4", {664, 477}, {-1, -1}},
        {4, 4, 0, "MG_FINMOVER_PART3", {173, 229}, {495, 183}},
        {4, 4, 3, "MG_FINMOVER_PART2", {318, 428}, {696, 463}},
    };
    for (const Case& c : cases) {
        const auto pieces = TileLayout::pieces(c.variant);
        ASSERT_EQ(pieces.size(), c.count) << c.variant;
        const TileLayout::PiecePlan& p = pieces.at(c.index);
        EXPECT_EQ(p.texture, c.texture);
        EXPECT_TRUE(p.target == c.target) << c.texture;
        EXPECT_TRUE(p.start == c.start) << c.texture;
    }
    for (int unknown : {-1, 5, 1000}) EXPECT_TRUE(TileLayout::pieces(unknown).empty()) << unknown;
    EXPECT_STREQ(TileLayout::background(4), "MG_FINMOVER_BG");
    EXPECT_STREQ(TileLayout::background(5), "");
}

// The distance to the place counts, not each axis on its own.
TEST(TileLayout, APieceSnapsOnlyCloserThanTwentyPixels) {
    struct Case {
        int dx, dy;
        bool snaps;
    };
    // Snapping takes the straight-line distance and needs it below 20. For example, 12,16 is
    // exactly 20 away and misses, 11,16 is about 19.4 and snaps, 14,14 is about 19.8 and snaps,
    // and -15,14 is about 20.5 and misses.
    const Case cases[] = {{0, 0, true},   {19, 0, true},   {0, -19, true}, {20, 0, false},   {0, 20, false},
                          {12, 16, false}, {11, 16, true}, {14, 14, true}, {-15, 14, false}, {-19, 1, true}};
    const Point target(326, 258);
    for (const Case& c : cases)
        EXPECT_EQ(TileLayout::snaps(Point(target.x + c.dx, target.y + c.dy), target), c.snaps)
            << c.dx << "," << c.dy;
}

TEST(TileLayout, DealtStartsKeepTheCornerOnTheTable) {
    // Each random deal takes an x and then a y, and the results stay within 0..803 and 0..597. So
    // 804 wraps to 0, and even the INT_MAX pair lands inside.
    ScriptedRandom numbers({0, 0, 803, 597, 804, 598, INT_MAX, INT_MAX - 1});
    // The scripted source is installed only for these deals and removed again before the checks,
    // so no later test draws from it.
    RandomSource::replace(&numbers);
    std::vector<Point> dealt;
    for (int i = 0; i < 4; ++i) dealt.push_back(TileLayout::deal(Point(-1, -1)));
    const Point fixed = TileLayout::deal(Point(495, 183));
    RandomSource::replace(nullptr);
    for (const Point& p : dealt) {
        EXPECT_TRUE(p.x >= 0 && p.x <= 803) << p.x;
        EXPECT_TRUE(p.y >= 0 && p.y <= 597) << p.y;
    }
    EXPECT_EQ(dealt[1].x, 803);
    EXPECT_EQ(dealt[2].x, 0) << "804 wraps to the left edge";
    EXPECT_TRUE(fixed == Point(495, 183)) << "a laid-out start is kept";
}

class LetterPuzzle : public PuzzleStage {
protected:
    void start(int variant, bool popWhenLeft = false) {
        // Seeding before the screen is built keeps the deal the same on every run.
        RandomSource::seed(7);
        puzzle = new MgLetterPuzzle(variant, popWhenLeft, false);
        app->launchState(puzzle);
        // Every variant used here opens with a tutorial message, and the test stops if none
        // appears.
        ASSERT_TRUE(dismissMessage());
        ASSERT_EQ(top(), puzzle);
        ASSERT_FALSE(puzzle->getPieces().empty());
    }
    DraggableImageWidget* piece(int i) const { return puzzle->getPieces().at(size_t(i)).widget; }
    Point corner(int i) const { return Point(piece(i)->getRect().x, piece(i)->getRect().y); }
    // The pointer where the player holds piece i.
    Point holdAt(int i) const {
        Point at(-1, -1);
        // pieceGrip looks for a point where this piece lies uppermost. For a piece wholly covered
        // by others, the expectation fails and -1,-1 is returned.
        EXPECT_TRUE(pieceGrip(*piece(i), *puzzle->getWidgetManager(), at)) << "piece " << i << " is covered";
        return at;
    }
    void pickUp(int i) {
        const Point at = holdAt(i);
        send(MouseEvent::Moved, at.x, at.y);
        send(MouseEvent::Pressed, at.x, at.y, MouseEvent::Left);
        send(MouseEvent::Released, at.x, at.y);
    }
    // With piece i carried: the pointer moves so that its corner ends at `to`.
    void carryTo(int i, const Point& to) {
        const Point from(app->mouse.x, app->mouse.y);
        // The pointer ends offset from `to` by the same amount it is now offset from the piece's
        // corner, so the corner lands exactly on `to`. Held at 210,120 with the corner at 200,100,
        // carrying to 400,300 ends the pointer at 410,320. The middle steps are truncated, but the
        // fourth reaches the end exactly.
        const Point end(to.x + from.x - piece(i)->getRect().x, to.y + from.y - piece(i)->getRect().y);
        for (int s = 1; s <= 4; ++s)
            send(MouseEvent::Moved, from.x + (end.x - from.x) * s / 4, from.y + (end.y - from.y) * s / 4, 0,
                 (end.x - from.x) / 4, (end.y - from.y) / 4);
    }
    void putDown(int i) {
        (void)i;
        const Point at(app->mouse.x, app->mouse.y);
        send(MouseEvent::Pressed, at.x, at.y, MouseEvent::Left);
        send(MouseEvent::Released, at.x, at.y);
    }
    void moveTo(int i, const Point& to) {
        pickUp(i);
        carryTo(i, to);
        putDown(i);
    }
    // The first piece not yet placed that a player can take hold of, or -1.
    int reachablePiece() const {
        for (size_t i = 0; i < puzzle->getPieces().size(); ++i) {
            Point at;
            const MgLetterPuzzle::Piece& p = puzzle->getPieces()[i];
            if (!p.placed && pieceGrip(*p.widget, *puzzle->getWidgetManager(), at)) return int(i);
        }
        return -1;
    }
    // Pieces under others wait until those have gone to their places.
    void solveAll() {
        // Each round moves every piece that can be gripped, and pieces lying under them become
        // reachable in later rounds. Twelve rounds bound the loop, so a board that never frees a
        // piece ends and fails the count check.
        for (int round = 0; round < 12 && puzzle->getPlacedCount() < int(puzzle->getPieces().size()); ++round)
            for (size_t i = 0; i < puzzle->getPieces().size(); ++i) {
                Point at;
                const MgLetterPuzzle::Piece& p = puzzle->getPieces()[i];
                if (!p.placed && pieceGrip(*p.widget, *puzzle->getWidgetManager(), at)) moveTo(int(i), p.target);
            }
        EXPECT_EQ(puzzle->getPlacedCount(), int(puzzle->getPieces().size()));
    }

    MgLetterPuzzle* puzzle = nullptr;
};

// A click picks a piece up; it follows the pointer with the button up and
// is put down only by the next press and its release.
TEST_F(LetterPuzzle, AClickedPieceIsCarriedUntilTheNextPress) {
    start(0);
    // After the release the piece stays where it was; only the later pointer moves carry it.
    const int i = reachablePiece();
    ASSERT_GE(i, 0);
    const Point before = corner(i);
    pickUp(i);
    EXPECT_TRUE(puzzle->isHolding());
    EXPECT_TRUE(corner(i) == before) << "the release does not drop it";
    carryTo(i, Point(400, 300));
    EXPECT_TRUE(corner(i) == Point(400, 300));
    EXPECT_TRUE(piece(i)->isDragging());
    putDown(i);
    EXPECT_FALSE(puzzle->isHolding());
    EXPECT_FALSE(piece(i)->isDragging());
    EXPECT_TRUE(corner(i) == Point(400, 300)) << "far from its place it stays where it was put";
    EXPECT_FALSE(puzzle->getPieces()[size_t(i)].placed);
    send(MouseEvent::Moved, 900, 700);
    EXPECT_TRUE(corner(i) == Point(400, 300)) << "put down, it no longer follows";
}

TEST_F(LetterPuzzle, APiecePutDownNearItsPlaceSnapsAndIsFixed) {
    start(0);
    struct Case {
        int dx, dy;
        bool placed;
    };
    // Of the four distances tried, 19 and about 19.4 snap, while 20 and the exact 20 of 12,-16 do
    // not, so two pieces end placed.
    const Case cases[] = {{19, 0, true}, {20, 0, false}, {12, -16, false}, {-11, 16, true}};
    int placed = 0;
    int firstPlaced = -1;
    std::vector<int> tried;
    for (const Case& c : cases) {
        // A piece put down off its place is not tried again.
        int i = -1;
        // Takes the first free, grippable piece not yet tried, so a piece left just off its place
        // is not picked again and miscounted.
        for (size_t k = 0; k < puzzle->getPieces().size() && i < 0; ++k) {
            Point at;
            if (!puzzle->getPieces()[k].placed && std::find(tried.begin(), tried.end(), int(k)) == tried.end() &&
                pieceGrip(*piece(int(k)), *puzzle->getWidgetManager(), at))
                i = int(k);
        }
        ASSERT_GE(i, 0);
        tried.push_back(i);
        const Point target = puzzle->getPieces()[size_t(i)].target;
        const Point to(target.x + c.dx, target.y + c.dy);
        moveTo(i, to);
        placed += c.placed;
        if (c.placed && firstPlaced < 0) firstPlaced = i;
        EXPECT_EQ(puzzle->getPieces()[size_t(i)].placed, c.placed) << c.dx << "," << c.dy;
        // A snapped piece jumps to its exact target and is disabled. A missed one stays where it
        // was put and can still be taken.
        EXPECT_TRUE(corner(i) == (c.placed ? target : to)) << c.dx << "," << c.dy;
        EXPECT_EQ(piece(i)->isEnabled(), !c.placed) << c.dx << "," << c.dy;
        EXPECT_EQ(puzzle->getPlacedCount(), placed);
    }
    // A placed piece ignores presses and keeps its tint.
    // Pressed where nothing else lies over it.
    const Rect r = piece(firstPlaced)->getRect();
    Point at(-1, -1);
    // Scans the placed piece on an 8-pixel grid for a point where its texture is opaque and the
    // widget found there listens to the mouse, so the press lands on the board's pieces and not on
    // bare table.
    for (int y = r.y + 4; y < r.y + r.h && at.x < 0; y += 8)
        for (int x = r.x + 4; x < r.x + r.w && at.x < 0; x += 8)
            if (isOpaqueAt(piece(firstPlaced)->getTexture(), x - r.x, y - r.y) &&
                dynamic_cast<MouseListeningWidget*>(puzzle->getWidgetManager()->widgetAt(x, y)))
                at = Point(x, y);
    ASSERT_GE(at.x, 0);
    send(MouseEvent::Moved, at.x, at.y);
    send(MouseEvent::Pressed, at.x, at.y, MouseEvent::Left);
    send(MouseEvent::Released, at.x, at.y);
    send(MouseEvent::Moved, at.x + 60, at.y + 60);
    EXPECT_FALSE(puzzle->isHolding());
    EXPECT_TRUE(corner(firstPlaced) == puzzle->getPieces()[size_t(firstPlaced)].target);
    const Color tint = piece(firstPlaced)->getColor();
    EXPECT_EQ(std::vector<int>({tint.r, tint.g, tint.b, tint.a}), std::vector<int>({200, 200, 200, 255}));
    EXPECT_EQ(puzzle->getPlacedCount(), 2);
}

// Placing the last piece only shows Continue; pressing it wins, the won
// message leads out once, and the board takes no move in between.
TEST_F(LetterPuzzle, ContinueAfterTheLastPieceWinsAndLeavesOnce) {
    start(4);
    StaticImageButton* next = puzzle->getContinueButton();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isVisible());
    // Continue is centred across the 1024-pixel width and sits on the bottom edge at 768.
    EXPECT_EQ(next->getRect().x, 512 - next->getRect().w / 2);
    EXPECT_EQ(next->getRect().y + next->getRect().h, 768);
    clickCentre(next->getRect());
    EXPECT_FALSE(puzzle->isWon()) << "a hidden Continue cannot be pressed";
    solveAll();
    EXPECT_EQ(puzzle->getPlacedCount(), 4);
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(next->isEnabled());
    // Placing the last piece does not win by itself: 100 steps later there is still no win and no
    // message.
    step(100);
    EXPECT_FALSE(puzzle->isWon());
    EXPECT_EQ(message(), nullptr);
    clickCentre(next->getRect());
    EXPECT_TRUE(puzzle->isWon());
    step(30);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getText(), "Splendid work! The puzzle is solved.");
    ASSERT_TRUE(dismissMessage());
    EXPECT_EQ(top(), puzzle);
    // After the won message, further Continue and Restart clicks change nothing. The board stays
    // placed and the screen leaves for story exactly once, even over 600 more steps.
    clickCentre(next->getRect());
    clickCentre(puzzle->getRestartButton()->getRect());
    EXPECT_EQ(puzzle->getPlacedCount(), 4) << "a won board is not dealt again";
    ASSERT_TRUE(stepUntil([&] { return topName() == "story"; }, 1500));
    step(600);
    EXPECT_EQ(exits.log, std::vector<std::string>{"story"});
}

// Over a scene the puzzle only takes itself away; the scene resumes.
TEST_F(LetterPuzzle, OverASceneTheSolvedPuzzleOnlyTakesItselfAway) {
    app->launchState(new DestinationScreen("scene"));
    // With popWhenLeft set and a scene beneath, solving pops only the puzzle. No exit is logged
    // and the scene is the only state left.
    start(4, true);
    solveAll();
    clickCentre(puzzle->getContinueButton()->getRect());
    ASSERT_TRUE(dismissMessage());
    ASSERT_TRUE(stepUntil([&] { return topName() == "scene"; }, 1500));
    EXPECT_TRUE(exits.log.empty());
    EXPECT_EQ(app->getStates().size(), 1u);
}

// Restart deals the table again in place: new starts, nothing placed, and
// Continue hidden again, so a dealt-again board must be solved again.
TEST_F(LetterPuzzle, RestartDealsAgainAndHidesContinue) {
    start(0);
    std::vector<Point> before;
    for (size_t i = 0; i < puzzle->getPieces().size(); ++i) before.push_back(corner(int(i)));
    solveAll();
    ASSERT_TRUE(puzzle->getContinueButton()->isVisible());
    clickCentre(puzzle->getRestartButton()->getRect());
    step(30);
    EXPECT_EQ(top(), puzzle) << "no new screen, no tutorial";
    EXPECT_EQ(puzzle->getPlacedCount(), 0);
    EXPECT_FALSE(puzzle->getContinueButton()->isVisible());
    EXPECT_FALSE(puzzle->getContinueButton()->isEnabled());
    ASSERT_EQ(puzzle->getPieces().size(), 12u);
    int moved = 0;
    for (size_t i = 0; i < puzzle->getPieces().size(); ++i) {
        const MgLetterPuzzle::Piece& p = puzzle->getPieces()[i];
        EXPECT_FALSE(p.placed);
        EXPECT_TRUE(p.widget->isEnabled());
        // After the new deal, ids still run from kFirstPieceId in piece order.
        EXPECT_EQ(p.widget->getId(), MgLetterPuzzle::kFirstPieceId + int(i));
        const Rect& r = p.widget->getRect();
        EXPECT_TRUE(r.x >= 0 && r.x <= 803 && r.y >= 0 && r.y <= 597) << r.x << "," << r.y;
        // A dealt corner stays within 0..803 by 0..597, and the whole piece must also fit inside
        // the 1024 by 768 screen.
        EXPECT_TRUE(r.x + r.w <= 1024 && r.y + r.h <= 768) << "piece " << i << " hangs off the screen at " << r.x
                                                            << "," << r.y << " " << r.w << "x" << r.h;
        moved += !(Point(r.x, r.y) == before[i]);
    }
    // More than half of the twelve corners must differ from the first deal, which shows the table
    // was dealt again.
    EXPECT_GT(moved, 6);
    solveAll();
    EXPECT_EQ(puzzle->getPlacedCount(), 12);
    EXPECT_TRUE(puzzle->getContinueButton()->isVisible());
}

// The fingerprint's parts come from another puzzle's catalogue; they and its
// tutorial must still be found.
TEST_F(LetterPuzzle, TheFingerprintFindsItsPartsAndTutorial) {
    start(4);
    // The message is the label text that tutorialLabel(4) names, not the label key itself, so the
    // lookup reached the label catalogue.
    EXPECT_EQ(puzzle->getMessage(), app->getLabelManager()->getLabel(MgLetterPuzzle::tutorialLabel(4)));
    EXPECT_NE(puzzle->getMessage(), MgLetterPuzzle::tutorialLabel(4));
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(piece(i)->getTexture(), nullptr) << i;
        EXPECT_GT(piece(i)->getRect().w, 0) << i;
    }
}

}  // namespace
