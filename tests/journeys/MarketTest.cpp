// The market, the card purchase and the gold purchase.

#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "game/GUI/cards/DefaultCardItem.h"
#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/data/Player.h"
#include "game/data/PlayerMarketData.h"
#include "game/lib/MarketLibrary.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/cardBuy/CardBuyScreen.h"
#include "game/screens/cardBuy/ui/CardBuyPanel.h"
#include "game/screens/chestInfo/ButtonPanel.h"
#include "game/screens/market/MarketScreen.h"
#include "game/screens/market/ui/CardBuyItem.h"
#include "game/screens/market/ui/CardsBuyPanel.h"
#include "game/screens/market/ui/ChestsBuyPanel.h"
#include "game/screens/market/ui/GoldBuyPanel.h"
#include "game/screens/market/ui/MarketPanelsTitle.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "game/utils/TextUtil.h"
#include "game/view/CurrencyPanel.h"
#include "game/view/GameView.h"
#include "game/windows/BuyGoldWindow.h"
#include "platform/gpu/TextField.h"
#include "tests/support/game/Journey.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;
using server::Account;

constexpr const char* MARKET_TAB = "imgs/ico_btn_04a_market.png";
// Labels carry white for a price the player can pay and red for one that is out of reach; red also
// marks a count of no copies left.
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t RED = 0xFC432F;

/// The reward reveal belongs elsewhere: here it only records the chest that it was asked to open.
struct PlainDrop : ScreenOf<ScreenKind::Drop, BaseScreenUI>, IDropScreen {
    void setChest(int chestLibId, const Ref<BaseDropItem>&) override { openedChests.push_back(chestLibId); }

    // Static, because the game makes the screen itself and the test has no hold of it. It outlives
    // a single test, which is why the fixture empties it.
    static inline std::vector<int> openedChests;
};

struct Market : Journey {
    Market()
    {
        ScreenRegistry::add<PlainDrop>(ScreenKind::Drop);
        PlainDrop::openedChests.clear();
    }

    // Fetches the screen from the navigation by its kind and not from what is on view, so it must
    // have been built before this is called.
    static Ref<MarketScreenUI> market() { return navigation().screen(ScreenKind::Market).as<MarketScreen>()->ui(); }
    static Ref<CardBuyScreenUI> cardBuy() { return navigation().screen(ScreenKind::CardBuy).as<CardBuyScreen>()->ui(); }

    void openMarket(double gold, double crystals, const LocalServer::Change& change = {})
    {
        start([&](Account& account) {
            account.level = 5;
            account.gold = gold;
            // The test's own change comes last and can override the values set here, such as the
            // level of 5.
            account.crystals = crystals;
            if (change)
                change(account);
        });
        tapTexture(MARKET_TAB);
        waitForScreen(ScreenKind::Market);
    }

    void waitUntilPurseIsTheServers()
    {
        // Gold and crystals are waited for separately, because a purchase may change both and they
        // need not agree in the same frame. The card counts are compared without a wait of their
        // own.
        waitUntil([&] { return player().money.soft.value() == account().gold; }, "the gold to agree");
        waitUntil([&] { return player().money.hard.value() == account().crystals; }, "the crystals to agree");
        for (const auto& [id, card] : account().cards)
            EXPECT_EQ(player().cards.getCardByID(id)->count.value(), card.count) << id;
    }

    void openOffer(int index)
    {
        // Counts from 0, in the order of the tiles, and needs the market on view to be able to
        // tap.
        tap(market()->cardsPanel()->items().at(index));
        waitForScreen(ScreenKind::CardBuy);
    }

    std::string copiesLeft() { return cardBuy()->buyPanel()->cardsLeft()->count()->text(); }

    static std::string priceOn(const Ref<CustomButton>& button)
    {
        // The price is drawn by the button's icon and not by its label, so it is reached through
        // two casts. This fits buy buttons alone; another kind of button has no such content.
        return button->content().as<IconButtonContent>()->getIcon().as<BuyBtnContent>()->priceText();
    }

    /// Scrolls the gold packs into view as the gold counter's plus button does.
    void showGold()
    {
        navigation().gotoBuyGold();
        // The scroll starts after a delay and then takes its time. Tapping a pack earlier could
        // hit a moving column, and the touch could stop it.
        wait(2000);
    }
};

TEST_F(Market, TheCardOffersGetDearerWithEachCopyUntilTheyAreSoldOut)
{
    openMarket(20'000, 0);
    saveScreenshot("market");
    const auto& offers = player().market.availableCards;
    ASSERT_EQ(offers.size(), 3u);
    ASSERT_EQ(market()->cardsPanel()->items().size(), 3u);
    EXPECT_TRUE(market()->cardsPanel()->title()->isTimerRunning());

    const Ref<MarketCardData> offer = offers[0];
    const int firstPrice = trunc32(offer->getPrice(1));
    const int copies = offer->countLeft();
    // Three copies are the least that make the test meaningful: after one is bought singly, at
    // least two are left for the other button.
    ASSERT_GE(copies, 3) << "a common offer";
    const int held = player().cards.getCardByID(offer->card->id)->count.intValue();

    openOffer(0);
    saveScreenshot("card-buy");
    const auto panel = cardBuy()->buyPanel();
    EXPECT_EQ(copiesLeft(), "x" + std::to_string(copies));
    EXPECT_EQ(priceOn(panel->buyOneCardBtn()), std::to_string(firstPrice));
    // The sum of one to n steps of the price.
    const int allPrice = firstPrice * copies * (copies + 1) / 2;
    // With a first price of 10 and 4 copies the steps are 10, 20, 30 and 40, and the formula gives
    // 10 * 4 * 5 / 2 = 100. The sum is shown in the short form for big numbers.
    EXPECT_EQ(priceOn(panel->buyMoreCardsBtn()), TextUtil::formatBigNumber(allPrice));

    tap(panel->buyOneCardBtn());
    waitUntilPurseIsTheServers();
    EXPECT_EQ(account().gold, 20'000 - firstPrice);
    EXPECT_EQ(copiesLeft(), "x" + std::to_string(copies - 1));
    EXPECT_EQ(priceOn(panel->buyOneCardBtn()), std::to_string(2 * firstPrice));
    EXPECT_EQ(player().cards.getCardByID(offer->card->id)->count.intValue(), held + 1);

    tap(panel->buyMoreCardsBtn());
    waitUntilPurseIsTheServers();
    // One copy bought singly and the rest together cost the same as all of them at once, because
    // the second purchase goes on from the step that the first one reached.
    EXPECT_EQ(account().gold, 20'000 - allPrice);
    EXPECT_EQ(copiesLeft(), "x0");
    EXPECT_EQ(panel->cardsLeft()->count()->color(), RED);
    // When nothing is left the buttons are taken away and not merely disabled, so the panel hands
    // out empty references.
    EXPECT_FALSE(panel->buyOneCardBtn());
    EXPECT_FALSE(panel->buyMoreCardsBtn());
    EXPECT_FALSE(findText("Buy 1"));
    EXPECT_EQ(account().market.offers[0].bought, copies);

    pressBack();
    waitForScreen(ScreenKind::Market);
    EXPECT_TRUE(findText(text("screens.Market.OutOfStock")));
    // A sold-out offer can still be opened, and it must remember that nothing is left.
    openOffer(0);
    EXPECT_EQ(copiesLeft(), "x0");

    tap(cardBuy()->cardItem());
    waitForScreen(ScreenKind::CardInfo);
    // The card's details were opened from the purchase, so the back key leads there and not to the
    // market.
    pressBack();
    waitForScreen(ScreenKind::CardBuy);
}

TEST_F(Market, WithoutTheGoldACardLeadsToTheGoldPacksAndBuysNothing)
{
    openMarket(0, 0);
    const auto tile = market()->cardsPanel()->items().at(0);
    EXPECT_THAT(shownTexts(tile), Contains(text("screens.Market.price")));
    openOffer(0);
    // The gold does not cover the first copy, so the tap sends the player to the gold packs and no
    // order reaches the server.
    tap(cardBuy()->buyPanel()->buyOneCardBtn());
    waitForScreen(ScreenKind::Market);
    wait(2000);
    // The column ends before the gold packs can reach the top, so it stops at its end.
    const auto& scroller = *market()->scroller();
    // The column's y falls as it scrolls. With the gold panel at 2000 and the bound at 100,
    // bringing the panel to the top would take a y of -1900; if minY is -1500, the scroll ends
    // there. This checks that the layout really is such a case.
    ASSERT_GT(scroller.minY(), scroller.bound.y - market()->goldPanel()->y());
    EXPECT_NEAR(market()->content()->y(), scroller.minY(), 1);
    EXPECT_EQ(account().market.offers[0].bought, 0);
    EXPECT_EQ(account().gold, 0);
}

TEST_F(Market, AnOfferThatTheRenewalReplacedIsNotSold)
{
    openMarket(20'000, 0);
    openOffer(1);
    // Ages the player's offers by a whole period, so the game takes them for expired and fetches
    // new ones while the purchase screen still holds an old offer.
    player().market.stamp -= PlayerMarketData::REFRESH_PERIOD;
    waitUntil([] { return player().market.isAvailable(); }, "the renewed offers");
    tap(cardBuy()->buyPanel()->buyOneCardBtn());
    waitForScreen(ScreenKind::Market);
    EXPECT_EQ(account().gold, 20'000);
    // Checked for all offers, so that the tap did not buy one of the new ones in place of the old.
    EXPECT_THAT(account().market.offers, Each(Field(&Account::Offer::bought, 0)));
}

TEST_F(Market, AChestIsBoughtForCrystalsAndOpenedAtOnce)
{
    openMarket(0, 1000);
    const auto chests = market()->chestsPanel()->items();
    const auto offered = player().controller.getAvailableMarketChests();
    ASSERT_FALSE(offered.empty());
    // The panel has a fixed set of tiles and fills them from the front; those beyond the chests on
    // offer must be hidden.
    for (std::size_t i = 0; i < chests.size(); ++i)
        EXPECT_EQ(chests[i]->visible(), i < offered.size()) << i;

    tap(chests[0]);
    waitForScreen(ScreenKind::ChestInfo);
    tap(find<MarketBuyButtonPanel>());
    waitForScreen(ScreenKind::Drop);
    // The first tile stands for the first chest on offer, so its id is the one that the reveal
    // must be asked to open, and exactly once.
    EXPECT_THAT(PlainDrop::openedChests, ElementsAre(offered[0]->id));
    waitUntilPurseIsTheServers();
    EXPECT_LT(account().crystals, 1000);
}

TEST_F(Market, GoldIsBoughtForCrystalsAfterAQuestion)
{
    openMarket(0, 500);
    showGold();
    const auto pack = market()->goldPanel()->items().at(0);
    // Taken from the pack itself, so that the test follows the price in the library and not a
    // number of its own.
    const MarketLibItem& offer = *pack->getMarketItem();
    tap(pack);
    const auto window = waitFor<BuyGoldWindow>();
    saveScreenshot("buy-gold");
    EXPECT_EQ(window->price()->text(), std::to_string(offer.currency->count));
    tapText(text("windows.goldBuy.buyBtn"), window);
    waitUntil([&] { return account().gold > 0; }, "the gold");
    waitUntilPurseIsTheServers();
    EXPECT_EQ(account().crystals, 500 - offer.currency->count);

    // The back key buys nothing.
    waitUntilIdle();
    tap(pack);
    waitFor<BuyGoldWindow>();
    pressBack();
    waitUntilIdle();
    EXPECT_FALSE(find<BuyGoldWindow>());
    // The same sum as after the first purchase: opening the window a second time and leaving it
    // has cost nothing.
    EXPECT_EQ(account().crystals, 500 - offer.currency->count);
}

TEST_F(Market, AConfirmationTappedAgainAsTheWindowShrinksBuysNoSecondPack)
{
    constexpr int CRYSTALS = 40;
    openMarket(0, CRYSTALS);
    showGold();
    const auto pack = market()->goldPanel()->items().at(0);
    const int price = pack->getMarketItem()->currency->count;
    ASSERT_LE(price, CRYSTALS);
    // The price lies above 20 and at most at 40. At 30, for example, the first tap leaves 10
    // crystals, so a second order would be refused with a message. That is why the missing message
    // box at the end proves that the second tap was ignored.
    ASSERT_GT(2 * price, CRYSTALS) << "the crystals pay for one pack only";
    tap(pack);
    const auto window = waitFor<BuyGoldWindow>();
    // Looks the label up at each tap, since the window is shrinking between the two.
    const auto buyLabel = [&] { return findText(text("windows.goldBuy.buyBtn"), window); };

    tap(buyLabel());
    // Watches the player's crystals and not the window, to catch the short time in which the
    // purchase is done and the window is still there.
    waitUntil([&] { return player().money.hard.value() == CRYSTALS - price; }, "the answer");
    // The answer is in and the input free again before the window has shrunk away: its button still takes a tap.
    ASSERT_TRUE(find<BuyGoldWindow>());
    tap(buyLabel());
    waitUntilIdle();
    waitUntilPurseIsTheServers();
    EXPECT_EQ(account().crystals, CRYSTALS - price);
    EXPECT_FALSE(find<MessageBoxWindow>()) << "the second tap was no order at all";
}

TEST_F(Market, AGoldWindowOpenedBeforeTheCrystalsWentOrdersNothing)
{
    openMarket(0, 500);
    showGold();
    const auto pack = market()->goldPanel()->items().at(0);
    const int price = pack->getMarketItem()->currency->count;
    tap(pack);
    const auto window = waitFor<BuyGoldWindow>();
    // As if spent elsewhere: the window was opened for crystals that the player no longer holds.
    player().money.hard.setValue(price - 1);
    // The window was opened with 500 crystals, so the price has to be compared with the purse
    // again at the moment of buying.
    tapText(text("windows.goldBuy.buyBtn"), window);
    const auto alert = waitFor<MessageBoxWindow>();
    saveScreenshot("buy-gold-short");
    EXPECT_TRUE(findText(text("alert.goldBuy.title"), alert));
    EXPECT_FALSE(find<BuyGoldWindow>());
    // The server's account still has all 500 and could have paid. That it was not charged shows
    // that the game itself held the order back.
    EXPECT_EQ(account().crystals, 500) << "nothing was ordered";
    EXPECT_EQ(account().gold, 0);
    EXPECT_EQ(player().money.hard.value(), price - 1);
}

TEST_F(Market, PricesThatThePlayerCannotPayAreRedAndRefused)
{
    openMarket(0, 20);
    showGold();
    const auto pack = market()->goldPanel()->items().at(0);
    // Makes sure that 20 crystals are too few for the cheapest case tried here; otherwise the red
    // labels would prove nothing.
    ASSERT_GT(pack->getMarketItem()->currency->count, 20);
    EXPECT_EQ(pack->priceLabel()->color(), RED);
    EXPECT_EQ(market()->cardsPanel()->items().at(0)->priceLabel()->color(), RED);
    tap(pack);
    const auto alert = waitFor<MessageBoxWindow>();
    EXPECT_TRUE(findText(text("alert.goldBuy.title"), alert));
    tapText(text("alert.btn"), alert);
    EXPECT_EQ(account().crystals, 20);

    // Crystals that arrive while the market shows recolour its prices at once.
    player().money.hard.setValue(1000);
    // The gold packs and chests are priced in crystals and turn white. The card offers cost gold,
    // of which there is none yet, and stay red until the next change.
    EXPECT_EQ(pack->priceLabel()->color(), WHITE);
    EXPECT_EQ(market()->chestsPanel()->items().at(0)->priceLabel()->color(), WHITE);
    EXPECT_EQ(market()->cardsPanel()->items().at(0)->priceLabel()->color(), RED);
    player().money.soft.setValue(100'000);
    EXPECT_EQ(market()->cardsPanel()->items().at(0)->priceLabel()->color(), WHITE);
}

TEST_F(Market, AHiddenMarketLeavesItsPricesAloneUntilItShowsAgain)
{
    openMarket(0, 20);
    const auto pack = market()->goldPanel()->items().at(0);
    ASSERT_EQ(pack->priceLabel()->color(), RED);
    tapTexture("imgs/ico_btn_05a_battle.png");
    waitForScreen(ScreenKind::BattleChoice);

    player().money.hard.setValue(1000);
    player().money.soft.setValue(100'000);
    // Enough of both currencies has arrived, but a hidden market does not follow the purse, so its
    // label keeps the old colour.
    EXPECT_EQ(pack->priceLabel()->color(), RED) << "recoloured while hidden";

    // Back to 0 before the market is shown, so that its prices come up red. The white after the
    // next change can then only come from listening again, and not from the refresh on showing.
    player().money.hard.setValue(0);
    tapTexture(MARKET_TAB);
    waitForScreen(ScreenKind::Market);
    player().money.hard.setValue(1000);
    EXPECT_EQ(pack->priceLabel()->color(), WHITE) << "the next showing listens again";
}

TEST_F(Market, TheColumnFadesAtTheEdgesAndATouchStopsTheScrollToTheGold)
{
    openMarket(0, 0);
    const auto& ui = *market();
    EXPECT_EQ(ui.content()->y(), 170) << "the card offers come first";

    // With the panel's bottom edge 200 units below the top of the screen, it is halfway out of its fade band.
    const double height = ui.cardsPanel()->baseHeight();
    // Puts the panel's bottom edge at 200 - height + height = 200. The fading is then worked out
    // by the direct call below, as no scrolling has taken place.
    ui.content()->setY(200 - height);
    market()->updatePanelsAlpha();
    EXPECT_NEAR(ui.cardsPanel()->alpha(), 0.5, 0.01);
    EXPECT_EQ(ui.goldPanel()->title()->alpha(), 1);

    tapTexture(MARKET_TAB);
    wait(300);
    EXPECT_EQ(ui.content()->y(), 200 - height) << "the market shows already, and stays where it stands";
    navigation().gotoBuyGold();
    // Shorter than the delay before the scroll, so the touch falls in between and must cancel a
    // movement that has not begun.
    wait(200);
    // Beside the tiles.
    tap(Point{8, 500});
    wait(2000);
    EXPECT_EQ(currentScreen()->kind(), ScreenKind::Market);
    EXPECT_NEAR(ui.content()->y(), 200 - height, 1) << "the touch came within the delay";

    // The same call without a touch does scroll. This shows that the column stood still above
    // because of the tap.
    navigation().gotoBuyGold();
    wait(2000);
    EXPECT_LT(ui.content()->y(), 0);
    tapTexture("imgs/ico_btn_04a_cards.png");
    waitForScreen(ScreenKind::Cards);
    tapTexture(MARKET_TAB);
    waitForScreen(ScreenKind::Market);
    // Coming back from another tab starts the column at the top again, unlike a tap on the
    // market's tab while it is already open.
    EXPECT_EQ(ui.content()->y(), 170);

    drag(Point{500, 700}, Point{200, 700}, 150);
    waitForScreen(ScreenKind::Cards);
}

TEST_F(Market, TheCountersAreBackAfterTheLockedClansAreLeftWithTheBackKey)
{
    // At level 2 the market is open and the clans are still locked; this replaces the level of 5
    // that openMarket sets.
    openMarket(1234, 56, [](Account& account) { account.level = 2; });
    tapTexture("imgs/ico_btn_04a_clans.png");
    waitForScreen(ScreenKind::Blocked);
    // The screen for locked tabs hides the counters, so the way back has to bring them out again.
    // That is checked once the game has come to rest.
    EXPECT_FALSE(isShown(GameView::instance()->getCurrencyPanel()));
    pressBack();
    waitForScreen(ScreenKind::Market);
    waitUntilIdle();
    const auto counters = GameView::instance()->getCurrencyPanel();
    EXPECT_TRUE(isShown(counters));
    EXPECT_TRUE(findText("1234", counters) && findText("56", counters));
    saveScreenshot("market-after-locked-clans");
}

TEST_F(Market, APlayerBelowTheUnlockLevelIsToldWhenTheMarketOpens)
{
    start([](Account& account) { account.level = 1; });
    // Asks for the gold packs directly, past the tab button, so the level has to be checked on
    // this way in too.
    navigation().gotoBuyGold();
    waitForScreen(ScreenKind::Blocked);
}

} // namespace
} // namespace mq::game
