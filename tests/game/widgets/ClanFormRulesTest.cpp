// The rules by which the clan forms accept numbers and the clan pickers and the card request list fade.

#include "game/screens/clan/ui/ClanTextBox.h"
#include "game/screens/clan/ui/RequestCardsPanel.h"
#include "game/screens/clan/ui/create/SelectBageContent.h"
#include "game/screens/clan/ui/create/SelectRegionContent.h"

#include <gmock/gmock.h>

namespace mq::game {
namespace {

// acceptNumber gives back the typed text unchanged or the fallback, never a repaired number: "07"
// becomes "1", not "7". A max of -1 sets no upper limit, so "12345" passes, and a max of 50 still
// lets 50 itself through. A lone "0" counts as a leading zero.
TEST(ClanFormRules, ANumberBoxFallsBackOnEmptyLeadingZeroAndTooLarge)
{
    struct Case {
        const char* typed;
        const char* fallback;
        int max;
        const char* accepted;
    };
    for (const Case& entry : std::initializer_list<Case>{{"", "1", -1, "1"},
                                                         {"0", "1", -1, "1"},
                                                         {"07", "1", -1, "1"},
                                                         {"99", "1", -1, "99"},
                                                         {"60", "50", 50, "50"},
                                                         {"05", "50", 50, "50"},
                                                         {"50", "50", 50, "50"},
                                                         {"10", "50", 50, "10"},
                                                         {"0123", "0", -1, "0"},
                                                         {"12345", "0", -1, "12345"}})
        EXPECT_EQ(acceptNumber(entry.typed, entry.fallback, entry.max), entry.accepted) << entry.typed;
}

TEST(ClanFormRules, PickersFadeTowardTheirBottomEdge)
{
    // Positions are written as distances from the bottom edge. Region buttons fade in a straight
    // line from 500 to 300 above it, so 400 gives (400 - 300) / 200 = 0.5. Badges fade from 500 to
    // 250, so 375 gives 125 / 250 = 0.5. Outside these bands the result stays at 1 or 0.
    constexpr double H = 1500;
    EXPECT_EQ(regionButtonAlpha(H - 500, H), 1);
    EXPECT_EQ(regionButtonAlpha(H - 400, H), 0.5);
    EXPECT_EQ(regionButtonAlpha(H - 300, H), 0);
    EXPECT_EQ(regionButtonAlpha(H - 100, H), 0);
    EXPECT_EQ(regionButtonAlpha(-200, H), 1);
    EXPECT_EQ(badgeAlpha(H - 500, H), 1);
    EXPECT_EQ(badgeAlpha(H - 375, H), 0.5);
    EXPECT_EQ(badgeAlpha(H - 250, H), 0);
}

TEST(ClanFormRules, TheBadgeGridOffersBadgesBelowHalfThePictures)
{
    // The count stays strictly below half: half of 40 is 20, so 19 are offered, while half of 41
    // is 20.5 and leaves 20. No pictures give 0, not a negative count.
    EXPECT_EQ(offeredBadgeCount(41), 20);
    EXPECT_EQ(offeredBadgeCount(40), 19);
    EXPECT_EQ(offeredBadgeCount(3), 1);
    EXPECT_EQ(offeredBadgeCount(2), 0);
    EXPECT_EQ(offeredBadgeCount(0), 0);
}

TEST(ClanFormRules, RequestTilesFadeAtTheTopAndInTheLastFifth)
{
    constexpr int H = 1000;
    // The top fade spans 60 units, so 30 gives 0.5.
    EXPECT_EQ(requestTileAlpha(30, H, true), 0.5);
    // A straight line would give 3 / 60 = 0.05 here, but the expected value is 0.1.
    EXPECT_EQ(requestTileAlpha(3, H, true), 0.1);
    EXPECT_EQ(requestTileAlpha(-40, H, false), 0);
    EXPECT_EQ(requestTileAlpha(60, H, true), 1);
    EXPECT_EQ(requestTileAlpha(799, H, true), 1);
    // The last fifth begins at 800, so 900 is halfway through it: (1000 - 900) / 200 = 0.5.
    EXPECT_EQ(requestTileAlpha(900, H, true), 0.5);
    EXPECT_EQ(requestTileAlpha(1100, H, false), 0);
}

} // namespace
} // namespace mq::game
