// Whatever the player asks of the server between battles, a refusal after which the game goes on leaves the player
// free to touch, with the purse and the cards as the server has them. (A refused forced opening has its own answer:
// see the reward reveal's journeys.)

#include "app/project/App.h"
#include "game/data/PlayerMarketData.h"
#include "game/module/MainModeManager.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/screens/battleChoice/chests/FreeChestsPanel.h"
#include "game/screens/cardBuy/CardBuyScreen.h"
#include "game/screens/cardBuy/ui/CardBuyPanel.h"
#include "game/screens/chestInfo/ButtonPanel.h"
#include "game/screens/market/MarketScreen.h"
#include "game/screens/market/ui/CardBuyItem.h"
#include "game/screens/market/ui/CardsBuyPanel.h"
#include "game/screens/market/ui/ChestsBuyPanel.h"
#include "game/screens/market/ui/GoldBuyPanel.h"
#include "game/uiComponents/input/TBStageText.h"
#include "game/windows/BuyGoldWindow.h"
#include "game/windows/ChangeNameWindow.h"
#include "tests/journeys/Agreement.h"
#include "tests/journeys/ServedJourney.h"

namespace mq::game {
namespace {

using namespace test;
using server::Account;

constexpr int SILVER_CHEST = 2;
constexpr double HOUR = 3'600'000;
constexpr const char* MARKET_TAB = "imgs/ico_btn_04a_market.png";
constexpr const char* CARDS_TAB = "imgs/ico_btn_04a_cards.png";

class RefusedRequest;

struct Refusal {
    const char* name;
    const char* method;
    LocalServer::Change player;
    /// The taps that send the request.
    std::function<void(RefusedRequest&)> ask;
    /// What the screen shows once the refusal has been dealt with.
    std::function<void(RefusedRequest&)> shows = [](RefusedRequest&) {};
};

class RefusedRequest : public ServedJourney, public testing::WithParamInterface<Refusal> {
public:
    using ServedJourney::navigation;
    using ServedJourney::tap;
    using ServedJourney::tapText;
    using ServedJourney::tapTexture;
    using ServedJourney::text;
    using ServedJourney::type;
    using ServedJourney::wait;
    using ServedJourney::waitFor;
    using ServedJourney::waitForScreen;

    static Ref<MarketScreenUI> market() { return navigation().screen(ScreenKind::Market).as<MarketScreen>()->ui(); }
    static Ref<CardBuyScreenUI> cardBuy() { return navigation().screen(ScreenKind::CardBuy).as<CardBuyScreen>()->ui(); }
};

Ref<PlayerChestView> slot(int index)
{
    return find<ChestsOpenPanel>()->getChestAt(index - 1);
}

void openMarket(RefusedRequest& journey)
{
    journey.tapTexture(MARKET_TAB);
    journey.waitForScreen(ScreenKind::Market);
}

const Refusal REFUSALS[] = {
    {"StartingAnUnlock", "chest.start", [](Account& account) { account.chests = {{1, {SILVER_CHEST}}}; },
     [](RefusedRequest& journey) {
         journey.tap(slot(1));
         journey.waitForScreen(ScreenKind::ChestInfo);
         journey.tapText("Start unlock");
     }},
    {"OpeningAnUnlockedChest", "chest.open",
     [](Account& account) { account.chests = {{1, {SILVER_CHEST, server::now() - HOUR}}}; },
     [](RefusedRequest& journey) { journey.tapText("Tap to open", slot(1)); }},
    {"OpeningTheFreeChest", "chest.freeOpen",
     [](Account& account) { account.freeChestStamp = server::now() - 5 * HOUR; },
     [](RefusedRequest& journey) { journey.tap(find<FreeChestItem>()); }},
    {"OpeningTheCrownChest", "chest.kingOpen",
     [](Account& account) {
         account.kingChestStars = 12;
         account.kingChestStamp = server::now() - 13 * HOUR;
     },
     [](RefusedRequest& journey) { journey.tap(find<CrownChestItem>()); }},
    {"BuyingAChest", "chest.buy",
     [](Account& account) {
         account.level = 5;
         account.crystals = 1000;
     },
     [](RefusedRequest& journey) {
         openMarket(journey);
         journey.tap(journey.market()->chestsPanel()->items().at(0));
         journey.waitForScreen(ScreenKind::ChestInfo);
         journey.tap(find<MarketBuyButtonPanel>());
     }},
    {"BuyingACard", "card.buy",
     [](Account& account) {
         account.level = 5;
         account.gold = 20'000;
     },
     [](RefusedRequest& journey) {
         openMarket(journey);
         journey.tap(journey.market()->cardsPanel()->items().at(0));
         journey.waitForScreen(ScreenKind::CardBuy);
         journey.tap(journey.cardBuy()->buyPanel()->buyOneCardBtn());
     },
     [](RefusedRequest& journey) {
         const Ref<CardBuyScreenUI> screen = journey.cardBuy();
         saveScreenshot("card-buy-refused");
         EXPECT_TRUE(findText(fmt::format("x{}", screen->offer()->countLeft()), screen->buyPanel()))
             << "the copies on sale";
     }},
    {"BuyingGold", "market.buy",
     [](Account& account) {
         account.level = 5;
         account.crystals = 500;
     },
     [](RefusedRequest& journey) {
         openMarket(journey);
         // As the gold counter's plus button does.
         journey.navigation().gotoBuyGold();
         journey.wait(2000);
         journey.tap(journey.market()->goldPanel()->items().at(0));
         journey.tapText(journey.text("windows.goldBuy.buyBtn"), journey.waitFor<BuyGoldWindow>());
     }},
    {"ChangingTheName", "settings.changeName",
     [](Account& account) {
         account.name.clear();
         account.nameChangedTimes = 0;
     },
     [](RefusedRequest& journey) {
         const auto window = journey.waitFor<ChangeNameWindow>();
         journey.tap(find<TBStageText>(window));
         journey.type("Refused Rita");
         journey.tapText("Save", window);
     }},
};

TEST_P(RefusedRequest, LeavesThePlayerFreeAndThePurseAsTheServersIs)
{
    const Refusal& refusal = GetParam();
    start(refusal.player);
    static constexpr bool FAILS = true;
    watch(refusal.method, FAILS);
    allowError(app::App::ALLOWED_SAPI_ERROR);

    refusal.ask(*this);
    waitUntil([&] { return calls[refusal.method] == 1; }, "the request");
    wait(3000);
    waitUntilIdle();
    EXPECT_EQ(disagreementWithServer(account()), "");
    refusal.shows(*this);
    if (!findTexture(CARDS_TAB))
        pressBack();
    tapTexture(CARDS_TAB);
    waitForScreen(ScreenKind::Cards);
}

INSTANTIATE_TEST_SUITE_P(Between, RefusedRequest, testing::ValuesIn(REFUSALS),
                         [](const auto& refusal) { return std::string(refusal.param.name); });

} // namespace
} // namespace mq::game
