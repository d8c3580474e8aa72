/*
 * Checks which reminders are pending as the player's state changes, and what the attribution
 * record holds after the tutorial. start() logs in, makes one reminder the lightest and lets the
 * manager schedule; the tests then move virtual time or change the player and read the device's
 * pending list. That list holds one reminder chosen by weight plus a series of weekly market ones,
 * which single() and weeklyDays() tell apart by id.
 */
#include "game/GameSYS.h"
#include "game/lib/ControlLibrary.h"
#include "game/papi/AndAttributionManager.h"
#include "game/papi/AndNotificationManager.h"
#include "platform/runtime/LocalNotifications.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Stage.h"
#include "tests/game/data/PlayerFixture.h"

namespace mq::game {

namespace {

using Manager = AndNotificationManager;
using testing::ElementsAre;

// In seconds, like the delays of the pending reminders; virtual time is advanced in milliseconds.
constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;

/// It is Tuesday noon, and reminders may come between 9:00 and 22:00 today; others move to 10:00 tomorrow.
class RemindersTest : public PlayerFixture {
protected:
    /// `favourite` gets the lowest weight, and all others the same.
    void start(int favourite, std::string_view account = "{}")
    {
        logIn(account);
        for (auto& [id, weight] : ControlLibrary::instance()->andNotificationsWeight)
            weight = id == favourite ? 1 : 9;
        manager->start({});
    }
    /// The delay of the one reminder that is not a weekly one.
    std::pair<int, double> single() const
    {
        // Takes the first entry and needs a weekly reminder behind it: the next entry is read to
        // check that no second ordinary one is pending.
        const auto& [id, first] = *device.pending().begin();
        EXPECT_GT(std::next(device.pending().begin())->first, Manager::KING_CHEST_TIMER_DONE);
        return {id, first.delay};
    }
    std::vector<double> weeklyDays() const
    {
        std::vector<double> days;
        for (const auto& [id, notification] : device.pending()) {
            // From Tuesday noon to 10:00 the next day is 22 hours; without them the delays are
            // whole days after that morning.
            if (id >= Manager::MARKET_REFRESH_6_A)
                days.push_back((notification.delay - 22 * HOUR) / DAY);
        }
        return days;
    }
    static void setActive(bool isActive) { runtime::Stage::instance().dispatch(runtime::ActivationEvent{isActive}); }

    runtime::LocalNotifications& device = runtime::LocalNotifications::instance();
    Ref<Manager> manager = create<Manager>();
};

TEST_F(RemindersTest, TheLightestReminderWinsAndOfEqualOnesTheLast)
{
    start(Manager::ENERGY_FULL);
    // Nine points of ten minutes each.
    EXPECT_EQ(single(), std::pair(Manager::ENERGY_FULL, 1.5 * HOUR));
    EXPECT_EQ(device.pending().begin()->second.title, "Energy restored");

    player->pveData.setEnergy(10);
    player->pveData.onFullEnergy.send();
    // With full energy its reminder no longer applies, and the rest tie at weight 9.
    EXPECT_EQ(single().first, Manager::FREE_CHEST_ACCOMULATED);
}

TEST_F(RemindersTest, ARunningChestIsAnnouncedUntilItIsDone)
{
    start(Manager::CHEST_OPENED, R"({"chests": [{"id": 1, "index": 0}, {"id": 1, "index": 2, "stamp": NOW}]})");
    EXPECT_EQ(single(), std::pair(Manager::CHEST_OPENED, player->chests.chestAt(2)->timeLeft() / 1000));
    // Goes one second past the end; the frame after it lets the change take effect.
    runtime::advanceVirtualTime(trunc64(single().second * 1000) + 1000);
    runtime::runFrame();
    EXPECT_NE(single().first, Manager::CHEST_OPENED);
}

TEST_F(RemindersTest, MarketRemindersMoveIntoTheDailyWindowAndFollowTheWeek)
{
    start(Manager::MARKET_REFRESH_3);
    EXPECT_EQ(single(), std::pair(Manager::MARKET_REFRESH_3, 22 * HOUR));
    // Day 0 is Wednesday at 10:00, so 4 is Sunday, and the others follow a week apart.
    EXPECT_THAT(weeklyDays(), ElementsAre(4, 11, 18, 25, 32));

    runtime::advanceVirtualTime(trunc64(4 * DAY * 1000));
    start(Manager::MARKET_REFRESH_6);
    EXPECT_EQ(single().first, Manager::MARKET_REFRESH_6);
    // Now it is Saturday noon and day 0 is Sunday itself. The single reminder takes that day, so
    // the weekly ones begin at 7.
    EXPECT_THAT(weeklyDays(), ElementsAre(7, 14, 21, 28));
}

TEST_F(RemindersTest, AReminderThatEndedInTheBackgroundBlocksNoOtherAfterwards)
{
    start(Manager::ENERGY_FULL);
    setActive(false);
    player->pveData.setEnergy(10);
    player->pveData.onFullEnergy.send();
    // The pending reminder stays as it was while the app is in the background; the choice is made
    // anew on return.
    EXPECT_EQ(single().first, Manager::ENERGY_FULL);
    setActive(true);
    EXPECT_EQ(single().first, Manager::FREE_CHEST_ACCOMULATED);
}

TEST_F(RemindersTest, AnOpenedReminderChoosesTheScreen)
{
    for (const auto& [id, screen] : {std::pair(Manager::MARKET_REFRESH_6_C, "market"),
                                     {Manager::ENERGY_FULL, "pvp"},
                                     {Manager::KING_CHEST_TIMER_DONE, "battleChoice"}}) {
        start(id);
        device.open(id);
        EXPECT_EQ(GameSYS::preferedScreen, screen);
        // Opening one reminder removes the weekly ones too.
        EXPECT_THAT(device.pending(), testing::IsEmpty());
    }
}

using AttributionTest = PlayerFixture;

TEST_F(AttributionTest, ReportsTheLaunchAndTheEndOfTheTutorialOnceForThePlayer)
{
    logIn(R"({"tutorial": {"steps": [1, 2, 3, 4, 5]}})");
    runtime::settings().attributionKey = "key";
    const auto manager = create<AndAttributionManager>();
    GameSYS::attributionManager = manager;
    player->tutorial.setLastCompleteStep();
    // Completing the last step again must add no second event.
    player->tutorial.setLastCompleteStep();
    const runtime::InstallAttribution& record = manager->extension();
    EXPECT_EQ(std::tuple(record.developerKey, record.appUserId, record.launches), std::tuple("key", "p7", 1));
    EXPECT_THAT(record.events,
                ElementsAre(testing::FieldsAre("af_tutorial_completion", R"({"af_success":true,"af_content_id":6})")));
}

} // namespace

} // namespace mq::game
