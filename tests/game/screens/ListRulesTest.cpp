// The rules by which the card list, the journal, the achievements and the leaderboard show their lists.

#include "game/screens/Top/TopContent.h"
#include "game/screens/achievements/ui/AchievementItem.h"
#include "game/screens/achievements/ui/AchievementProgressItem.h"
#include "game/screens/cards/ui/ScrollFade.h"
#include "game/screens/journal/ui/JournalMessageItem.h"
#include "game/screens/journal/ui/ReplayViewItem.h"

#include <gmock/gmock.h>

namespace mq::game {
namespace {

TEST(LeaderboardFades, RowsFadeInBelowTheTopBoundAndOutAboveTheBottom)
{
    struct Case {
        double y;
        double topBound;
        double alpha;
    };
    // The upper fade spans 80 pixels below the bound, so 250 under 200 gives 50 / 80 = 0.625. At
    // or above the bound the alpha is held at 0, as -100 under -80 shows. The lower fade reaches
    // 0.5 at 1550 and 0 at 1700.
    for (const Case& row :
         {Case{-100, -80, 0}, Case{-80, -80, 0}, Case{-40, -80, 0.5}, Case{0, -80, 1}, Case{1399, -80, 1},
          Case{1550, -80, 0.5}, Case{1700, -80, 0}, Case{150, 200, 0}, Case{250, 200, 0.625}, Case{280, 200, 1}})
        EXPECT_DOUBLE_EQ(topRowAlpha(row.y, row.topBound), row.alpha) << row.y << " under " << row.topBound;
}

TEST(CardListFades, ThingsFadeOutTowardTheTopAndIntoTheLowestFifthOfTheStage)
{
    struct Case {
        int middle;
        // A deck title divides by 160 near the top, other things by 60. A title is nevertheless
        // whole from 80 on, so its alpha jumps from 79 / 160 to 1 within a pixel. The bottom zone
        // treats both alike: (1000 - 900) / 200 = 0.5.
        bool isDeckTitle;
        double alpha;
    };
    // A stage 1000 pixels high: the bottom zone begins at 800.
    for (const Case& shown : {Case{30, false, 0.5}, Case{60, false, 1}, Case{61, false, 1}, Case{500, false, 1},
                              Case{800, false, 1}, Case{900, false, 0.5}, Case{1000, false, 0}, Case{1100, false, 0},
                              Case{-10, false, 0}, Case{79, true, 79.0 / 160}, Case{80, true, 1}, Case{81, true, 1},
                              Case{30, true, 30.0 / 160}, Case{900, true, 0.5}})
        EXPECT_DOUBLE_EQ(scrollFadeAlpha(shown.middle, 1000, shown.isDeckTitle), shown.alpha)
            << shown.middle << (shown.isDeckTitle ? " (deck title)" : "");
}

TEST(AchievementBar, TheFillIsASliverAtLeastAndWholeFromTheMaximumOn)
{
    EXPECT_EQ(achievementFillWidth(260, 0, 1), 1);
    EXPECT_EQ(achievementFillWidth(260, 1, 2), 130);
    // The width is cut to whole pixels, not rounded: 260 * 8 / 14 is 148.57 and gives 148.
    EXPECT_EQ(achievementFillWidth(260, 8, 14), 148);
    EXPECT_EQ(achievementFillWidth(260, 14, 14), 260);
    EXPECT_EQ(achievementFillWidth(260, 20, 14), 260);
    EXPECT_EQ(achievementFillWidth(260, 0, 0), 260) << "a level reached at 0 has no division to make";
}

TEST(AchievementRow, OffersTheBarTheClaimOrTheEndAsRewardsAreTaken)
{
    // The arguments are the level reached, the rewards taken and the number of levels. A reward
    // waits while fewer are taken than levels reached; once the two are equal, the row is finished
    // only if no level is left, so 2, 2 of 3 goes on and 3, 3 of 3 ends.
    EXPECT_EQ(achievementStateOf(0, 0, 3), AchievementState::IN_PROGRESS);
    EXPECT_EQ(achievementStateOf(2, 1, 3), AchievementState::REWARD_WAITING);
    EXPECT_EQ(achievementStateOf(2, 2, 3), AchievementState::IN_PROGRESS);
    EXPECT_EQ(achievementStateOf(1, 0, 1), AchievementState::REWARD_WAITING);
    EXPECT_EQ(achievementStateOf(1, 1, 1), AchievementState::ALL_TAKEN);
    EXPECT_EQ(achievementStateOf(3, 3, 3), AchievementState::ALL_TAKEN);
}

TEST(AchievementRow, StarsBeyondTheLastLevelLightWithTheFirst)
{
    const auto stars = [](int level, int levels) {
        std::string lit;
        for (int i = 0; i < 3; ++i)
            lit += isAchievementStarLit(i, level, levels) ? '*' : '.';
        return lit;
    };
    EXPECT_EQ(stars(0, 3), "...");
    EXPECT_EQ(stars(1, 3), "*..");
    EXPECT_EQ(stars(3, 3), "***");
    EXPECT_EQ(stars(0, 1), "...");
    EXPECT_EQ(stars(1, 1), "***");
    // Of two levels only the first is reached: star 1 stands for the second level and stays dark,
    // while star 2 has no level of its own and follows star 0.
    EXPECT_EQ(stars(1, 2), "*.*");
}

TEST(AchievementRow, OnlyTheThirdAchievementCountsANothingAsOne)
{
    EXPECT_EQ(shownAchievementCount(3, 0), 1);
    EXPECT_EQ(shownAchievementCount(3, 2), 2);
    EXPECT_EQ(shownAchievementCount(4, 0), 0);
}

TEST(JournalTexts, AGainHasItsSignAndATitleStopsAtTwentyWithoutSplittingACharacter)
{
    EXPECT_EQ(rateDiffText(25), "+25");
    EXPECT_EQ(rateDiffText(0), "0");
    EXPECT_EQ(rateDiffText(-12), "-12");

    EXPECT_EQ(journalTitleOf("Twenty-five characters!!!"), "Twenty-five characte");
    EXPECT_EQ(journalTitleOf("Exactly twenty chars"), "Exactly twenty chars");
    // Length is counted in UTF-16 units, not in bytes: the accented letter takes two bytes but one
    // unit, so it is the twentieth and stays, and the x after it is dropped.
    EXPECT_EQ(journalTitleOf("Nineteen characters\xC3\xA9x"), "Nineteen characters\xC3\xA9");
    EXPECT_EQ(journalTitleOf("Nineteen characters\xF0\x9F\x8C\x99"), "Nineteen characters")
        << "a moon that takes two units does not fit into the last one";
}

} // namespace
} // namespace mq::game
