// The games' puzzles as values.

#include <gtest/gtest.h>

#include <set>

#include "games/brimwick/brimwick.hpp"
#include "games/quorrel/quorrel.hpp"

namespace lk {
namespace {

using Moves = std::function<std::vector<Cycle>(const Faces&)>;

/// The number of moves; -1 if there is no solution.
int shortestSolution(const Faces& start, const Moves& movesFrom, const std::function<bool(const Faces&)>& won) {
    // Searches breadth first: reached holds the positions first met after exactly so many moves,
    // so the first round with a won position gives the shortest count. A start that is already won
    // gives 0. Positions in seen are not followed again, which makes the search end, with -1, when
    // a round finds nothing new.
    std::set<Faces> seen{start};
    std::vector<Faces> reached{start};
    for (int moves = 0; !reached.empty(); ++moves) {
        if (std::ranges::any_of(reached, won)) return moves;
        // The exchange empties reached while its old contents are walked, so that the positions
        // pushed below form the next round only.
        for (const Faces& faces : std::exchange(reached, {})) {
            for (const Cycle& move : movesFrom(faces)) {
                if (const auto [next, isNew] = seen.insert(moved(faces, move)); isNew) reached.push_back(*next);
            }
        }
    }
    return -1;
}

int shortestSolution(const GapSlide& rules) {
    const auto slides = [&](const Faces& faces) {
        std::vector<Cycle> moves;
        for (int tile = 1; tile <= std::ssize(faces); ++tile) {
            // A tile that cannot slide from here yields no move and is skipped.
            if (const auto move = rules.moveOf(faces, tile)) moves.push_back(*move);
        }
        return moves;
    };
    return shortestSolution(rules.start, slides, [&](const Faces& faces) { return faces == rules.goal; });
}

int shortestSolution(const FreeCellMove& rules) {
    const auto steps = [&](const Faces& faces) {
        // Cells are numbered from 1 in the rules, but the faces are stored from 0.
        const auto free = [&](int cell) { return faces.at(cell - 1) == rules.freeFace; };
        std::vector<Cycle> moves;
        for (int from = 1; from <= std::ssize(faces); ++from) {
            for (const int to : rules.neighbours.at(from - 1)) {
                // A step needs a piece to move and a free cell beside it. As a cycle of two it
                // exchanges the piece with the free face.
                if (!free(from) && free(to)) moves.push_back({from, to});
            }
        }
        return moves;
    };
    // Winning is asked of the rules here, not compared with one goal, so several positions may
    // count as won.
    return shortestSolution(rules.start, steps, [&](const Faces& faces) { return rules.won(faces); });
}

// Exact counts guard the rules as a whole: a changed start, goal or neighbour would most likely
// alter the number, or give -1 if the puzzle could no longer be solved.
TEST(PuzzleRules, ShortestSolutions) {
    EXPECT_EQ(shortestSolution(quorrel::keyStone()), 18);
    EXPECT_EQ(shortestSolution(quorrel::altarTiles()), 30);
    EXPECT_EQ(shortestSolution(brimwick::roundels()), 13);
}

TEST(PuzzleRules, EveryMoveCanBeTakenBack) {
    for (const auto& lists :
         {quorrel::keyStone().neighbours, quorrel::altarTiles().neighbours, brimwick::roundels().neighbours}) {
        for (int from = 1; from <= std::ssize(lists); ++from) {
            for (const int to : lists.at(from - 1)) {
                // If cell 2 is listed beside cell 1, then cell 1 must be listed beside cell 2, and
                // exactly once, so a doubled entry fails as well as a missing one.
                EXPECT_EQ(std::ranges::count(lists.at(to - 1), from), 1) << from << " to " << to;
            }
        }
    }
}

}  // namespace
}  // namespace lk
