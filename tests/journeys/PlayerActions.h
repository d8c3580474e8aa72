/*
 * Lists server requests a player can trigger between battles, each as a row of data and closures
 * that does nothing until a caller runs it. A row names the server method, changes an account so
 * that the action is open to it, taps through the screens until the request goes out, and may
 * check what the screen shows afterwards. The account change has to be in place before the taps,
 * which look for chests, offers and windows that depend on it. The taps go through
 * `ActionJourney`, which makes the helpers of `ServedJourney` public so that the lambdas and free
 * functions here can call them.
 */
#pragma once

// The player's actions between battles, as the screens ask for them.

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
#include "tests/journeys/ServedJourney.h"

#include <fmt/format.h>

namespace mq::game {

using namespace test;
using server::Account;

constexpr int SILVER_CHEST = 2;
// In milliseconds, 60 * 60 * 1000, the unit in which the rows below set stamps back from
// `server::now()`.
constexpr double HOUR = 3'600'000;
constexpr const char* MARKET_TAB = "imgs/ico_btn_04a_market.png";
constexpr const char* CARDS_TAB = "imgs/ico_btn_04a_cards.png";

// Declared ahead because the function types in `PlayerAction` take it by reference, for which an
// incomplete type is enough.
class ActionJourney;

// The rows fill this by position, so reordering the members changes what every row means. `shows`
// defaults to a function that does nothing, so it can be called without a test for emptiness.
struct PlayerAction {
    const char* name;
    const char* method;
    LocalServer::Change player;
    /// The taps that send the request.
    std::function<void(ActionJourney&)> ask;
    /// What the screen shows once a refusal has been dealt with.
    std::function<void(ActionJourney&)> shows = [](ActionJourney&) {};
};

/// Asks for the player's actions between battles through the screens, and lets them see the server's methods.
class ActionJourney : public ServedJourney {
public:
    using ServedJourney::centerOf;
    using ServedJourney::drag;
    using ServedJourney::navigation;
    using ServedJourney::tap;
    using ServedJourney::tapText;
    using ServedJourney::tapTexture;
    using ServedJourney::text;
    using ServedJourney::type;
    using ServedJourney::wait;
    using ServedJourney::waitFor;
    using ServedJourney::waitForScreen;
    using ServedJourney::waitUntilIdle;

    // The rows call this only after `openMarket`, so the UI they reach into belongs to a screen
    // that has come up.
    static Ref<MarketScreenUI> market() { return navigation().screen(ScreenKind::Market).as<MarketScreen>()->ui(); }
    static Ref<CardBuyScreenUI> cardBuy() { return navigation().screen(ScreenKind::CardBuy).as<CardBuyScreen>()->ui(); }
};

// Slots count from 1, as the keys of `account.chests` do, while the panel counts from 0: `slot(1)`
// is `getChestAt(0)`.
inline Ref<PlayerChestView> slot(int index)
{
    return find<ChestsOpenPanel>()->getChestAt(index - 1);
}

inline void openMarket(ActionJourney& journey)
{
    // The tap only starts the switch; the wait keeps the caller from looking for items before the
    // market is there.
    journey.tapTexture(MARKET_TAB);
    journey.waitForScreen(ScreenKind::Market);
}

/// Each of the actions that ask the server for money, chests or a name between battles, with a player who can take
/// it.
inline const PlayerAction ACTIONS_BETWEEN_BATTLES[] = {
    {"StartingAnUnlock", "chest.start", [](Account& account) { account.chests = {{1, {SILVER_CHEST}}}; },
     [](ActionJourney& journey) {
         journey.tap(slot(1));
         journey.waitForScreen(ScreenKind::ChestInfo);
         journey.tapText("Start unlock");
     }},
    {"OpeningAnUnlockedChest", "chest.open",
     [](Account& account) { account.chests = {{1, {SILVER_CHEST, server::now() - HOUR}}}; },
     [](ActionJourney& journey) { journey.tapText("Tap to open", slot(1)); }},
    {"OpeningTheFreeChest", "chest.freeOpen",
     [](Account& account) { account.freeChestStamp = server::now() - 5 * HOUR; },
     [](ActionJourney& journey) { journey.tap(find<FreeChestItem>()); }},
    {"OpeningTheCrownChest", "chest.kingOpen",
     [](Account& account) {
         account.kingChestStars = 12;
         account.kingChestStamp = server::now() - 13 * HOUR;
     },
     [](ActionJourney& journey) { journey.tap(find<CrownChestItem>()); }},
    {"BuyingAChest", "chest.buy",
     [](Account& account) {
         account.level = 5;
         account.crystals = 1000;
     },
     [](ActionJourney& journey) {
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
     [](ActionJourney& journey) {
         openMarket(journey);
         journey.tap(journey.market()->cardsPanel()->items().at(0));
         journey.waitForScreen(ScreenKind::CardBuy);
         journey.tap(journey.cardBuy()->buyPanel()->buyOneCardBtn());
     },
     [](ActionJourney& journey) {
         const Ref<CardBuyScreenUI> screen = journey.cardBuy();
         saveScreenshot("card-buy-refused");
         // The label is held against the offer's own count: with 3 copies left the panel has to
         // read "x3".
         EXPECT_TRUE(findText(fmt::format("x{}", screen->offer()->countLeft()), screen->buyPanel()))
             << "the copies on sale";
     }},
    {"BuyingGold", "market.buy",
     [](Account& account) {
         account.level = 5;
         account.crystals = 500;
     },
     [](ActionJourney& journey) {
         openMarket(journey);
         // As the gold counter's plus button does.
         journey.navigation().gotoBuyGold();
         // The market is already the current screen, so waiting for it would not tell when the
         // gold items can be tapped.
         journey.wait(2000);
         journey.tap(journey.market()->goldPanel()->items().at(0));
         journey.tapText(journey.text("windows.goldBuy.buyBtn"), journey.waitFor<BuyGoldWindow>());
     }},
    {"ChangingTheName", "settings.changeName",
     [](Account& account) {
         // Nothing is tapped to open the window: with an empty name it has to come up by itself.
         account.name.clear();
         account.nameChangedTimes = 0;
     },
     [](ActionJourney& journey) {
         const auto window = journey.waitFor<ChangeNameWindow>();
         journey.tap(find<TBStageText>(window));
         journey.type("Refused Rita");
         journey.tapText("Save", window);
     }},
};

} // namespace mq::game
