/*
 * Pins the order in which a ladder's cards appear for seven sample counts.
 */
#include "game/screens/animation/LadderItemArrival.h"

#include <gtest/gtest.h>

namespace mq::game {
namespace {

TEST(LadderItemArrival, LadderCardsPopInFromTheLastRowMiddleFirst)
{
    // Each order holds every index below its count once; from 4 cards on, index 3 comes last.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {0, {}},
        {1, {0}},
        {2, {1, 0}},
        {3, {2, 1, 0}},
        {4, {2, 1, 0, 3}},
        {6, {5, 4, 2, 1, 0, 3}},
        {9, {8, 6, 5, 4, 7, 2, 1, 0, 3}},
    };
    for (const auto& [count, order] : cases)
        EXPECT_EQ(ladderCardOrder(count), order) << count;
}

} // namespace
} // namespace mq::game
