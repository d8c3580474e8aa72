/*
 * Checks one ViewPort's conversions between field, view and screen, before and after flip().
 */
#include "game/screens/battle/ViewPort.h"

#include "game/logicServer/math/Polygon.h"
#include "tests/support/StageFixture.h"

namespace mq::game {
namespace {

TEST(ViewPortTest, TurnsTheFieldWithinTheSameRectangle)
{
    ViewPort viewPort;
    viewPort.setViewScale({56, 48});
    viewPort.setLogicSize({24, 38});
    viewPort.setZeroLocation({100, 10});
    viewPort.setScreenTransformation({0.5, 0, 0, 0.5, 0, 65});
    // 100 + 1 * 56 = 156 and 10 + 2 * 48 = 106; the screen halves both and adds 65 to y, giving
    // (78, 118).
    EXPECT_EQ(viewPort.logicToView(1, 2), (Point{156, 106}));
    EXPECT_EQ(viewPort.screenToLogic(78, 118), (Point{1, 2}));
    EXPECT_EQ(viewPort.rectToRectangle({1, 2, 3, 3}), (Rectangle{156, 106, 112, 48}));

    viewPort.flip();
    EXPECT_EQ(viewPort.logicToView(24, 38), (Point{100, 10}));
    EXPECT_EQ(viewPort.logicToView(0, 0), (Point{1444, 1834}));
    // Flipped, the point that was (1, 2) is (24 - 1, 38 - 2).
    EXPECT_EQ(viewPort.pointToDot({156, 106}), battle::Dot(23, 36));
    EXPECT_EQ(viewPort.rectToRectangle({21, 35, 23, 36}), (Rectangle{156, 106, 112, 48}));
    EXPECT_EQ(viewPort.logicDistanceToViewY(1), -48);
    EXPECT_EQ(viewPort.scale(), 56);
}

} // namespace
} // namespace mq::game
