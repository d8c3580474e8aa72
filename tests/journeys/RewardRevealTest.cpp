// The reveal that every chest opening leads to: the chest opens, the rewards come out one at a time, the player taps
// through them and lands on the main screen, with the purse and the cards as the server has them.

#include "game/data/Player.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ChestLibrary.h"
#include "game/model/drop/DropFactory.h"
#include "game/module/MainModeManager.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/screens/battleChoice/chests/FreeChestsPanel.h"
#include "game/screens/chestInfo/ButtonPanel.h"
#include "game/view/BackStackManager.h"
#include "localserver/ApiError.h"
#include "platform/core/Json.h"
#include "tests/journeys/RevealJourney.h"

#include <fmt/format.h>

namespace mq::game {
namespace {

using namespace test;
using namespace testing;
using server::Account;

constexpr int SILVER_CHEST = 2;
constexpr int GOLD_CHEST = 3;
constexpr int LEGENDARY_CARD = 25;
// In milliseconds, like server::now(): a stamp of now() - HOUR lies one hour back.
constexpr double HOUR = 3'600'000;

// Opens chests that each test puts into the account before the start. Where a test names exact
// rewards, serveSlotDrop() fixes them; elsewhere the server draws the drop, so those tests check
// only that something came out or that one kind of reward is among it.
struct RewardReveal : RevealJourney<Journey> {
    // Slots count from 1, as the keys of the account's chests do, while the panel counts from 0:
    // slot(2) is getChestAt(1).
    static Ref<PlayerChestView> slot(int index) { return find<ChestsOpenPanel>()->getChestAt(index - 1); }

    // Waits for the gold alone and then compares crystals and cards at once, so these must have
    // arrived by the time the gold agrees. The loop follows the server's cards, so a card that the
    // account lacks is not compared.
    void waitUntilPurseIsTheServers()
    {
        waitUntil([&] { return player().money.soft.value() == account().gold; }, "the gold to arrive");
        EXPECT_EQ(player().money.hard.value(), account().crystals);
        for (const auto& [id, card] : account().cards)
            EXPECT_EQ(player().cards.getCardByID(id)->count.value(), card.count) << id;
    }

    /// The server answers the opening of a slot chest with exactly this drop, credited to the account.
    void serveSlotDrop(const Value& drop)
    {
        // The handler keeps its own copy of the drop, because it runs long after this call has
        // returned.
        local->methods.insert_or_assign("chest.open",
                                        server::Method(server::Access::Player, [drop](server::Call& call) {
                                            Account& account = call.editPlayer();
                                            account.chests.erase(call.params.getInt("index"));
                                            // The account is credited from the same value that
                                            // goes out in the answer, so the purse comparison at
                                            // the end of a test has one source for both sides.
                                            DropFactory::parseDrop(drop)->apply(account);
                                            return Value::object({{"drop", drop}});
                                        }));
    }

    // Card ids in the account's own order, for building drops of cards that the player already
    // has.
    std::vector<int> ownedCards() const
    {
        std::vector<int> ids;
        for (const auto& [id, card] : account().cards)
            ids.push_back(id);
        return ids;
    }

    static std::string titleOf(int cardId) { return CardAdaptedLibrary::instance()->require(cardId).title; }
};

TEST_F(RewardReveal, ASlotChestShowsItsRewardsInTheDropsOrderAndCountsThemDown)
{
    // A stamp one hour old makes the silver chest ready, which the "Tap to open" label shows.
    start([](Account& account) { account.chests = {{1, {SILVER_CHEST, server::now() - HOUR}}}; });
    const std::vector<int> cards = ownedCards();
    ASSERT_GE(cards.size(), 3U);
    // Gold, three cards and crystals make five rewards on show. The entry with id 4 gets no turn
    // of its own and is not counted. The counter drops as a reward comes out: 4 with the gold,
    // then 3, 2 and 1 with the cards, and 0 with the crystals.
    serveSlotDrop(parseJson(fmt::format(R"([{{"id": 1, "value": 37}},
        {{"id": 3, "total": 20, "value": [{{"id": {}, "count": 13}}, {{"id": {}, "count": 3}}, {{"id": {}, "count": 4}}]}},
        {{"id": 4, "value": 10}}, {{"id": 2, "value": 3}}])",
                                        cards[0], cards[1], cards[2])));
    // Read before the chest is opened, since the opening credits the 13 copies.
    const int ownedBefore = player().cards.getCardByID(cards[0])->count.intValue();

    tapText("Tap to open", slot(1));
    waitForScreen(ScreenKind::Drop);
    waitUntil([] { return isShown(reveal()->chestView()->counter()); }, "the chest to open");
    EXPECT_EQ(itemsLeft(), "5");
    saveScreenshot("reward-opening");

    waitForEntrance();
    EXPECT_EQ(itemsLeft(), "4");
    tapScreen();
    EXPECT_TRUE(item()->animComplete()) << "a tap completes the entrance";
    EXPECT_TRUE(isShown(item()->information()));
    EXPECT_EQ(shownName(), "Gold");
    waitUntil([] { return item()->progressEnded(); }, "the gold to be counted");
    saveScreenshot("reward-gold");
    // The reward's text counts up to the purse's new total, not to the 37 pieces found.
    EXPECT_TRUE(findText(std::to_string(trunc32(player().money.soft.value())), item()->information()));
    pressBack();
    wait(300);
    EXPECT_TRUE(isOnReveal()) << "the back key waits for the last reward";
    tapScreen();

    waitForEntrance();
    tapScreen();
    waitUntil([] { return item()->progressEnded(); }, "the copies to be counted");
    wait(1000);
    EXPECT_EQ(shownName(), titleOf(cards[0]));
    EXPECT_TRUE(findText(std::to_string(ownedBefore + 13), item()->information()));
    saveScreenshot("reward");
    tapScreen();
    waitForEntrance();

    // The gold and the first card were tapped away by hand above, so the list starts with the
    // second card, at two left.
    const auto shown = tapThrough();
    EXPECT_THAT(shown, ElementsAre(Pair(titleOf(cards[1]), "2"), Pair(titleOf(cards[2]), "1"), Pair("Crystals", "0")));
    waitUntilPurseIsTheServers();
}

TEST_F(RewardReveal, TapsDuringTheOpeningAndTheExitDoNothing)
{
    start([](Account& account) { account.chests = {{1, {SILVER_CHEST, server::now() - HOUR}}}; });
    // Gold of value 0 still takes its turn in the reveal, but there is nothing to count, so its
    // progress has ended as soon as its entrance has.
    serveSlotDrop(parseJson(R"([{"id": 1, "value": 0}, {"id": 2, "value": 5}])"));

    tapText("Tap to open", slot(1));
    waitForScreen(ScreenKind::Drop);
    waitUntil([] { return isShown(reveal()->chestView()->counter()); }, "the chest to open");
    tapScreen();
    EXPECT_FALSE(isShown(item())) << "the chest is still opening";

    waitForEntrance();
    waitUntil([] { return item()->animComplete(); }, "the entrance to end by itself");
    EXPECT_TRUE(item()->progressEnded()) << "no gold counts at once";
    tapScreen();
    // The first tap sends the gold away, and this one falls into its exit. If it counted, it would
    // complete or skip the crystals.
    tapScreen();
    waitForEntrance();
    waitUntil([] { return item()->animComplete(); }, "the crystals to come out");
    EXPECT_EQ(shownName(), "Crystals") << "the second tap came during the exit, and skipped nothing";
    EXPECT_EQ(itemsLeft(), "0");
    // With the last reward on show the back key is accepted, unlike earlier in a reveal.
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    waitUntilPurseIsTheServers();
}

TEST_F(RewardReveal, ACardFoundForTheFirstTimeStartsFromNothing)
{
    start([](Account& account) {
        account.cards.erase(LEGENDARY_CARD);
        account.chests = {{1, {SILVER_CHEST, server::now() - HOUR}}};
    });
    // The player's collection has an entry for a card not yet owned too, so the flag tells them
    // apart, not a null.
    ASSERT_FALSE(player().cards.getCardByID(LEGENDARY_CARD)->playerHas);
    serveSlotDrop(parseJson(R"([{"id": 3, "total": 1, "value": [{"id": 25, "count": 1}]}])"));

    tapText("Tap to open", slot(1));
    waitForEntrance();
    wait(500);
    saveScreenshot("reward-turning");
    tapScreen();
    // The fourth text is the running count, left open here because the tap ends the entrance and
    // not the counting. Once the progress has ended it must read 1 of 1, and the upgrade line
    // joins the others.
    EXPECT_THAT(shownTexts(item()->information()),
                ElementsAre(titleOf(LEGENDARY_CARD), "Legendary card", "Level 1", _, "/1"));
    waitUntil([] { return item()->progressEnded(); }, "the copy to be counted");
    wait(300);
    EXPECT_THAT(shownTexts(item()->information()), ElementsAre(_, _, "Level 1", "1", "/1", "Ready to upgrade!"));
    saveScreenshot("reward-legendary");
    tapThrough();
    EXPECT_TRUE(player().cards.getCardByID(LEGENDARY_CARD)->isNew);
    waitUntilPurseIsTheServers();
}

TEST_F(RewardReveal, ALateAnswerKeepsTheChestWaitingAndTheBackKeyRefused)
{
    start([](Account& account) { account.chests = {{1, {SILVER_CHEST, server::now() - HOUR}}}; });
    local->api.latency = [](const Value&, double& delay) { delay = 8000; };
    tapText("Tap to open", slot(1));
    waitForScreen(ScreenKind::Drop);
    // Three seconds fall well inside the eight-second delay, so the answer cannot be there yet.
    wait(3000);
    EXPECT_TRUE(isShown(reveal()->chestView()));
    EXPECT_FALSE(isShown(reveal()->chestView()->counter())) << "the chest stays closed";
    EXPECT_FALSE(isShown(item()));
    pressBack();
    wait(300);
    EXPECT_TRUE(isOnReveal());

    local->api.latency = {};
    // Entered with the chest still waiting: the first wait in tapThrough() covers the time until a
    // reward is out. The server drew this drop, so its contents are not named.
    EXPECT_THAT(tapThrough(), Not(IsEmpty()));
    waitUntilPurseIsTheServers();
}

TEST_F(RewardReveal, ADropHandedOverWithTheChestStartsWithoutTheServer)
{
    start();
    // As a boss's reward comes: credited first, then shown in the chest of the market's great chest.
    constexpr int BOSS_CHEST = 4;
    // The inner list holds 9 crystals that get no turn in the reveal, so the gold is the only
    // reward and leaves 0 on the counter.
    const Ref<BaseDropItem> drop =
        DropFactory::parseDrop(parseJson(R"([{"id": 1, "value": 25}, [{"id": 2, "value": 9}]])"));
    const double gold = player().money.soft.value();
    // Credits the player's side alone; the server's account hears nothing of it. The gold is
    // therefore compared with its earlier value plus 25, not with the server's.
    player().controller.applyDrop(drop);
    MainModeManager& navigation = *MainModeManager::instance();
    const Ref<IScreenView> screen = navigation.screen(ScreenKind::Drop);
    // The drop must be handed over before the screen is entered, so that the reveal has its
    // rewards without asking for them.
    screen.as<IDropScreen>()->setChest(BOSS_CHEST, drop);
    navigation.gotoScreen(screen);
    waitForScreen(ScreenKind::Drop);
    EXPECT_THAT(tapThrough(), ElementsAre(Pair("Gold", "0"))) << "a list inside the list is credited, not shown";
    EXPECT_EQ(player().money.soft.value(), gold + 25);
}

TEST_F(RewardReveal, TheTutorialChestLeadsOnToTheUpgradeHint)
{
    constexpr int TUTORIAL_CHEST = 100;
    start([](Account& account) {
        account.tutorialSteps = {1};
        account.chests = {{2, {TUTORIAL_CHEST, server::now() - HOUR}}};
    });
    tapText("Tap to open", slot(2));
    waitForScreen(ScreenKind::Drop);
    EXPECT_THAT(tapThrough(), Not(IsEmpty()));
    // The hint follows the return to the main screen, so it is awaited instead of checked at once.
    waitUntil([] { return static_cast<bool>(findTexture("imgs/tutor_cur_01.png")); }, "the hint on the cards tab");
    waitUntilPurseIsTheServers();
}

TEST_F(RewardReveal, AForcedChestLeavesTheChestInfoBehind)
{
    start([](Account& account) {
        account.crystals = 30;
        // Only while another chest unlocks is a chest offered for crystals.
        account.chests = {{1, {SILVER_CHEST, server::now()}}, {2, {GOLD_CHEST}}};
    });
    tap(slot(2));
    waitForScreen(ScreenKind::ChestInfo);
    // The button is found by its price, 24 crystals, which the 30 in the account cover.
    tapText("24", find<ButtonPanel>());
    waitForScreen(ScreenKind::Drop);
    const auto shown = tapThrough();
    EXPECT_THAT(shown, Not(IsEmpty()));
    EXPECT_FALSE(BackStackManager::instance()->preventObject()) << "the chest info is gone from the way back";
    waitUntilPurseIsTheServers();
}

TEST_F(RewardReveal, TheFreeAndTheCrownChestsLeadThroughTheReveal)
{
    // Both stamps lie far enough back, and the stars are enough, for the free and the crown chest
    // to be ready at the start.
    start([](Account& account) {
        account.freeChestStamp = server::now() - 5 * HOUR;
        account.kingChestStars = 10;
        account.kingChestStamp = server::now() - 13 * HOUR;
    });
    tap(find<FreeChestItem>());
    waitForScreen(ScreenKind::Drop);
    EXPECT_THAT(tapThrough(), Contains(Pair("Gold", _)));
    waitUntilPurseIsTheServers();

    tapText("Tap to open", find<CrownChestItem>());
    waitForScreen(ScreenKind::Drop);
    EXPECT_THAT(tapThrough(), Contains(Pair("Crystals", _)));
    // Opening the crown chest uses up the ten stars.
    EXPECT_EQ(player().chests.kingChestStars.value(), 0);
    waitUntilPurseIsTheServers();
}

TEST_F(RewardReveal, ARefusedOpeningReturnsToTheMainScreen)
{
    start([](Account& account) {
        account.crystals = 30;
        account.chests = {{1, {SILVER_CHEST, server::now()}}, {2, {GOLD_CHEST}}};
        account.freeChestStamp = server::now() - 5 * HOUR;
    });
    local->methods.insert_or_assign("chest.forceOpen", server::Method(server::Access::Player, [](server::Call&) {
                                        throw server::ApiError("UserError.ChestAlreadyOpen", "Opened", 511);
                                    }));
    tap(slot(2));
    waitForScreen(ScreenKind::ChestInfo);
    // Allowed before the tap that provokes it, since an error that was not announced would fail
    // the test.
    allowError("Opened");
    tapText("24", find<ButtonPanel>());
    waitForScreen(ScreenKind::BattleChoice);
    // The refusal costs nothing: all 30 crystals are still there, although the price was 24.
    EXPECT_EQ(player().money.hard.value(), 30);

    // Any other failure of any opening cancels the reveal too, whatever the server API then makes of the error.
    int cancellations = 0;
    // Added after the first refusal, so that one is not counted and the free chest's failure
    // brings the count to exactly 1.
    player().controller.onChestDropCanceled.addHandler({this, [&] { ++cancellations; }});
    local->methods.insert_or_assign("chest.freeOpen", server::Method(server::Access::Player, [](server::Call&) {
                                        throw server::ApiError("UserError", "No crate today");
                                    }));
    allowError("No crate today");
    allowError("Fatal error triggered");
    tap(find<FreeChestItem>());
    waitUntil([&] { return cancellations == 1; }, "the opening to be cancelled");
    // This failure leaves the player on the reveal, where the refusal above led straight back to
    // the main screen.
    EXPECT_TRUE(isOnReveal());
    EXPECT_TRUE(reveal()->tryBack()) << "the back key leads out";
}

TEST_F(RewardReveal, AChestWithoutItsOpeningIsLeftOnceItsRewardsAreCredited)
{
    start([](Account& account) { account.chests = {{1, {SILVER_CHEST, server::now() - HOUR}}}; });
    // Changed after the start, when the library is loaded, and before the tap that makes the
    // reveal look for the chest's picture.
    ChestLibrary::instance()->getItem(SILVER_CHEST)->chestAsset = "Unheard of";
    allowError("Unheard of");
    const double gold = player().money.soft.value();
    std::vector<ScreenKind> visited;
    // Added before the tap, so both changes of screen are recorded: the reveal is entered and then
    // left without any tap from the player.
    MainModeManager::instance()->onScreenChange.addHandler(
        {this, [&](const Ref<IScreenView>& screen, const Ref<IScreenView>&) { visited.push_back(screen->kind()); }});
    tapText("Tap to open", slot(1));
    waitUntil([] { return !player().chests.chestAt(1); }, "the chest to open");
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_THAT(visited, ElementsAre(ScreenKind::Drop, ScreenKind::BattleChoice));
    // The rewards never came on show, yet the gold has grown, so the credit does not depend on the
    // reveal being played.
    EXPECT_GT(player().money.soft.value(), gold);
    waitUntilPurseIsTheServers();
}

} // namespace
} // namespace mq::game
