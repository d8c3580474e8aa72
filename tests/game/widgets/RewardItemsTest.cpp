// The reward of a chest's reveal: the card or the money, and the counts that run up to what the player now holds.

#include "frameworks/skeletal/TBArmature.h"
#include "game/data/Player.h"
#include "game/screens/drop/ui/DropItem.h"
#include "game/screens/drop/ui/DropProgressItems.h"
#include "tests/game/widgets/WidgetFixture.h"
#include "tests/support/game/OnScreen.h"

namespace mq::game {

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Of the game's data: a common card, whose upgrade from level 1 takes 2 copies and from level 3 takes 10, of 10 levels.
constexpr int COMMON_CARD = 5;
constexpr int RARE_CARD = 8;
constexpr int LEGENDARY_CARD = 25;
constexpr int MAX_LEVEL = 10;

/// At 17 ms a frame: the bar's and the money's steps of 50 ms, and the owned number's of 100 ms.
constexpr int SHORT_STEP = 3;
// Each is the fewest frames that cover its step: 3 * 17 = 51 ms and 6 * 17 = 102 ms.
constexpr int LONG_STEP = 6;

class RewardItemsTest : public WidgetFixture {
protected:
    RewardItemsTest() { preloadAssets(); }

    Ref<CardData> card(int id, int level, int count) const
    {
        const Ref<CardData> data = player->cards.getCardByID(id);
        data->level.setValue(level);
        data->count.setValue(count);
        return data;
    }

    // The count is what the player holds after the reward, with the received copies included, so
    // the display starts at count - received.
    Ref<CardDropProgressItem> cardProgress(int level, int count, int received)
    {
        const auto item = root->addChild(create<CardDropProgressItem>(ScreenLabels{}));
        item->load(card(COMMON_CARD, level, count), received);
        return item;
    }

    static bool isLevelUpShown(const Ref<gpu::DisplayObject>& item)
    {
        return static_cast<bool>(test::findText("Ready to upgrade!", item));
    }
};

TEST_F(RewardItemsTest, TheBarStepsByAFifthOfWhatIsNeededAndStopsAtTheCopiesHeld)
{
    const auto item = cardProgress(3, 4, 3);
    // The owned number starts at 4 - 3 = 1, before the reward is counted in.
    EXPECT_THAT(test::shownTexts(item), ElementsAre("Level 3", "1", "/10"));
    item->startProgress();
    // A fifth of the 10 needed is 2, and the first step is taken at once: 1 + 2 = 3. The next
    // would reach 5 but stops at the 4 held, and only the step after that reports the end.
    EXPECT_FALSE(item->progressEnded()) << "3 of 10";
    runFrames(SHORT_STEP);
    EXPECT_FALSE(item->progressEnded()) << "4 of 10";
    runFrames(SHORT_STEP);
    EXPECT_TRUE(item->progressEnded());
    // The owned number runs on its own, slower steps, so it gets more time than the bar before it
    // is checked.
    runFrames(3 * LONG_STEP);
    EXPECT_THAT(test::shownTexts(item), ElementsAre("Level 3", "4", "/10"));
    EXPECT_FALSE(isLevelUpShown(item));
}

TEST_F(RewardItemsTest, ManyCopiesCountInFifthsAndEndOnTheCopiesHeld)
{
    const auto item = cardProgress(1, 14, 13);
    std::vector<std::string> owned;
    item->startProgress();
    for (int step = 0; step < 8; ++step) {
        // Read before the frames run, so the first entry is the step taken by startProgress
        // itself: 14 - 13 = 1, plus 2. A fifth of 13 is 2.6, cut to 2, and the last step from 13
        // is shortened to end on 14.
        owned.push_back(test::shownTexts(item).at(1));
        runFrames(LONG_STEP);
    }
    EXPECT_THAT(owned, ElementsAreArray({"3", "5", "7", "9", "11", "13", "14", "14"}));
    EXPECT_TRUE(isLevelUpShown(item)) << "14 of 2";
}

TEST_F(RewardItemsTest, AFirstCardAndACardAtTheTopLevel)
{
    const auto first = cardProgress(1, 2, 2);
    EXPECT_THAT(test::shownTexts(first), ElementsAre("Level 1", "0", "/2"));
    first->startProgress();
    runFrames(4 * LONG_STEP);
    EXPECT_TRUE(first->progressEnded());
    EXPECT_TRUE(isLevelUpShown(first)) << "the received copies reach the upgrade";

    const auto top = cardProgress(MAX_LEVEL, 30, 5);
    top->startProgress();
    // The top level has no further upgrade, so the bar is done at once, and even 30 copies don't
    // bring up the upgrade text.
    EXPECT_TRUE(top->progressEnded()) << "nothing to fill";
    runFrames(4 * LONG_STEP);
    EXPECT_FALSE(isLevelUpShown(top));
}

TEST_F(RewardItemsTest, TheBalanceCountsUpInFiveStepsAndNoGoldEndsAtOnce)
{
    // The balance already includes the 50 gold, so the count runs from 1000 in steps of 50 / 5 =
    // 10.
    player->money.soft.setValue(1050);
    const auto gold = root->addChild(create<MoneyDropProgressItem>(ScreenLabels{}));
    gold->load(50, true);
    std::vector<std::string> shown{test::shownTexts(gold).at(1)};
    gold->startProgress();
    // The size limit ends the loop even if the progress never does, so a failure shows up in the
    // comparison below and not as a hang.
    while (!gold->progressEnded() && shown.size() < 10) {
        shown.push_back(test::shownTexts(gold).at(1));
        runFrames(SHORT_STEP);
    }
    EXPECT_THAT(shown, ElementsAre("1000", "1010", "1020", "1030", "1040", "1050"));
    EXPECT_EQ(test::shownTexts(gold).at(0), "Your gold");

    player->money.hard.setValue(7);
    // The same item is loaded again for the other currency. With nothing gained there are no
    // steps, and the 7 held shows straight away.
    gold->load(0, false);
    gold->startProgress();
    EXPECT_TRUE(gold->progressEnded());
    EXPECT_THAT(test::shownTexts(gold), ElementsAre("Your crystals", "7"));
}

TEST_F(RewardItemsTest, EachRarityBringsItsOwnPlateAndEffectsOnly)
{
    const auto item = root->addChild(create<DropItem>(ScreenLabels{}));
    item->setPlaces({575, 1500}, {345, 700});
    display::TBFastArmature& animation = *item->cardAnimation();
    // Reads the live visibility of the bones' slots, in the order the expected lists follow.
    const auto plates = [&] {
        std::vector<bool> shown;
        for (const char* bone : {"number2", "number3", "number4", "fire", "shine"})
            shown.push_back(animation.getBone(bone).slot().visible());
        return shown;
    };

    item->showCardDrop(LEGENDARY_CARD, 1);
    EXPECT_THAT(plates(), ElementsAre(false, false, true, true, true));
    // One item shows all the cards in turn, the legendary first, so the rare one has to switch off
    // number4 as well as show its own number2.
    item->showCardDrop(RARE_CARD, 1);
    EXPECT_THAT(plates(), ElementsAre(true, false, false, true, true));
    EXPECT_EQ(item->effectCount(), 2U);
    item->showCardDrop(COMMON_CARD, 1);
    EXPECT_THAT(plates(), ElementsAre(false, false, false, false, false));
    // The common card has to drop the two effects left by the rare one, not merely add none.
    EXPECT_EQ(item->effectCount(), 0U);

    item->showMoneyDrop(2, 4);
    runFrames(100);
    EXPECT_TRUE(item->animComplete());
    EXPECT_EQ(test::shownTexts(item->information()).at(0), "Crystals");
    // The previous drop was a common card, so its description must have been cleared from the
    // reused information.
    EXPECT_FALSE(test::findText("Common card", item->information())) << "money has no description";
}

} // namespace

} // namespace mq::game
