// The window that names the clan mates who answered the player's card request while the player was away.

#include "game/data/Player.h"
#include "game/screens/cards/ui/CardItem.h"
#include "game/windows/CardRecievedWindow.h"
#include "localserver/store/Store.h"
#include "tests/support/game/Journey.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;

// The clan and the gift record are in place before the client starts, so the window comes up from
// what the server stored and no live answer is needed.
struct CardReceived : Journey {
    /// What the server keeps for a player who was given cards while away.
    void startWithGifts(const Value& gifts)
    {
        device = local.seed([](server::Account& account) { account.level = 5; });
        // The account has to exist first, and the clan before the start, so that the player logs
        // in as a member.
        local.foundClan(device);
        // The key is the account's uid written as text. A record under another key would not
        // belong to this player.
        local->transact([&] { local->store.put("gifted", std::to_string(local.account(device).uid), gifts); });
        startOn(device);
    }
};

TEST_F(CardReceived, TheGiversAreListedWithTheTotalAndOnlyOKClosesTheWindow)
{
    // The total shown is what the player had plus the gifts: 2 before, 1 from Ann and 3 from the
    // second giver make 6 of 10.
    startWithGifts(
        Value::object({{"messageId", "m1"},
                       {"cardId", 5},
                       {"max", 10},
                       {"before", 2},
                       {"users", Value::array({Value::object({{"uid", 11}, {"name", "Ann"}, {"cards", 1}}),
                                               Value::object({{"uid", 12}, {"name", ""}, {"cards", 3}})})}}));
    const auto window = waitFor<CardRecievedWindow>();
    EXPECT_THAT(shownTexts(window),
                IsSupersetOf({"Gifts from your clan", "Cards received:", "6", "/10", "With greetings from", "OK"}));
    // A giver without a name gets the default name and his uid, here 12. The lines keep the order
    // of the record.
    EXPECT_EQ(window->giversLabel()->text(), "1x Ann\n3x " + text("defaultName") + " 12");
    EXPECT_EQ(window->cardItem()->cardData(), Player::instance()->cards.getCardByID(5));
    saveScreenshot("card-received");

    pressBack();
    // Gives a window that wrongly reacts to the back key time to close before the check.
    wait(500);
    EXPECT_TRUE(isShown(window));
    tapText("OK", window);
    waitUntil([] { return !find<CardRecievedWindow>(); }, "the window to close");
    EXPECT_FALSE(Player::instance()->clan.presentedPlayerCardData);
}

TEST_F(CardReceived, AFullRequestShowsTheLargerCount)
{
    // With 4 before and 1 given, the count is 5 against a maximum of 4. It is shown as it is and
    // not cut to the maximum.
    startWithGifts(
        Value::object({{"messageId", "m2"},
                       {"cardId", 6},
                       {"max", 4},
                       {"before", 4},
                       {"users", Value::array({Value::object({{"uid", 11}, {"name", "Bo"}, {"cards", 1}})})}}));
    const auto window = waitFor<CardRecievedWindow>();
    EXPECT_THAT(shownTexts(window), IsSupersetOf({"5", "/4"}));
}

} // namespace
} // namespace mq::game
