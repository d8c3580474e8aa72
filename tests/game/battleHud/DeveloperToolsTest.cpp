/*
 * Checks the developer panels through direct calls, with no battle on screen: pasted game states
 * take over the ids of the present players, settings are read from JSON and written back, and two
 * panels do small sums on swing times and on the time scale.
 */
#include "game/screens/battle/ui/CheatPanel.h"
#include "game/screens/battle/ui/CheatSettings.h"
#include "game/screens/battle/ui/SelectedPanel.h"
#include "game/screens/editor/EditorPanels.h"
#include "platform/core/Json.h"

#include <gtest/gtest.h>

namespace mq::test {
namespace {

using namespace game;

TEST(CheatPanelPaste, ReplacesOnlyTextsThatAreThePlayersIds)
{
    // "p1" is part of the other id and of a name; a replacement within texts would corrupt both.
    const auto pasted = CheatPanel::withPlayersOf(
        R"(#{"players": ["p1", "p10"], "gameState": {"units": [{"owner": "p10", "name": "p1x", "hp": 1}]}, "x": "p1"})",
        "me", "you");
    ASSERT_TRUE(pasted);
    EXPECT_EQ(toJson(*pasted),
              R"({"players":["you","me"],"gameState":{"units":[{"owner":"me","name":"p1x","hp":1}]},"x":"you"})");
}

TEST(CheatPanelPaste, IgnoresWhatIsNoState)
{
    for (const char* text :
         {"#not json at all, but long", R"({"gameState": {}, "timeStamp": 5})", R"({"players": ["only one"]})"})
        EXPECT_FALSE(CheatPanel::withPlayersOf(text, "a", "b")) << text;
}

TEST(CheatSettingsReading, KeepsTheKeysBeforeAnUnknownOne)
{
    // Reading goes key by key and stops at the first unknown one. So "hud" is taken, while
    // "selectMode", which stands after "bogus", keeps its value of false.
    CheatSettings settings;
    EXPECT_FALSE(settings.read(parseJson(R"({"hud": false, "bogus": 1, "selectMode": true})")));
    EXPECT_FALSE(settings.hud);
    EXPECT_FALSE(settings.selectMode);

    CheatSettings whole;
    EXPECT_TRUE(whole.read(parseJson(R"({"selectMode": true, "hud": true, "lastEditedUnit": 26})")));
    EXPECT_EQ(whole.toJSON(), parseJson(R"({"selectMode": true, "hud": true, "lastEditedUnit": 26})"));
}

TEST(SelectedPanelTiming, CountsToTheHitOfThisSwingOrOfTheNext)
{
    // The hit falls where duration * (1 - point) is left. With 800 left it is 800 - 500 = 300
    // away. With 300 left it has passed, so the rest of this swing and half of the next add up to
    // 800.
    struct Case {
        double stepSize, duration, point, left, delay, expected;
    };
    // A swing of 1000 ms whose hit falls halfway, at 500 ms left.
    const Case cases[] = {
        {50, 1000, 0.5, 800, 0, 300},
        {50, 1000, 0.5, 300, 0, 800},
        {50, 1000, 0.5, 0, 100, 600},
        // A hit at the very end comes one step early.
        {50, 1000, 1, 30, 0, 980},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectedPanel::timeToHit(c.stepSize, c.duration, c.point, c.left, c.delay), c.expected)
            << c.left << " left of " << c.duration;
}

TEST(TimeScaleTrack, MapsPlacesToFactorsOnASquareCurve)
{
    // The factor is 2 * (place / 120)^2, with the place held within 0 to 120: 60 gives 2 * 0.25 =
    // 0.5.
    EXPECT_DOUBLE_EQ(TimeScalePanel::factorAt(0), 0);
    EXPECT_DOUBLE_EQ(TimeScalePanel::factorAt(60), 0.5);
    EXPECT_DOUBLE_EQ(TimeScalePanel::factorAt(120), 2);
    EXPECT_DOUBLE_EQ(TimeScalePanel::factorAt(-30), 0);
    EXPECT_DOUBLE_EQ(TimeScalePanel::factorAt(500), 2);
    EXPECT_NEAR(TimeScalePanel::placeOf(1), 120 / std::sqrt(2), 1e-9);
    EXPECT_DOUBLE_EQ(TimeScalePanel::placeOf(7), 120);
}

} // namespace
} // namespace mq::test
