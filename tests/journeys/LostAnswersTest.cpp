// The server carries out the player's action and the connection breaks before its answer reaches the game: once the
// game has reconnected, it shows the purse, cards, decks, chests and offers as the server has them, rewards included,
// and the player goes on.

#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/GameSYS.h"
#include "game/lib/AchiLibrary.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/model/LockStepManager.h"
#include "game/model/ReplayData.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/cardInfo/CardInfoScreen.h"
#include "game/screens/cards/CardsScreen.h"
#include "game/screens/cards/ui/MainCardsPanel.h"
#include "game/screens/cards/ui/UseCardPanel.h"
#include "game/screens/clan/chat/messages/RequestCardMessage.h"
#include "game/screens/pvp/PVEScreen.h"
#include "game/view/GameView.h"
#include "platform/runtime/Runtime.h"
#include "tests/journeys/Agreement.h"
#include "tests/journeys/ClanJourney.h"
#include "tests/journeys/PlayerActions.h"
#include "tests/journeys/RevealJourney.h"
#include "tests/support/Input.h"

#include <cmath>

namespace mq::game {
namespace {

constexpr int GOLD_CHEST = 3;

/// From now on the server carries the method out, and then every connection breaks before the answer goes out.
/// `granted`, when given, receives the lost answer.
void loseAnswersOf(LocalServer& local, const std::string& method, int& calls, Value* granted = nullptr)
{
    // A copy, because the entry is overwritten below and the new behaviour still has to run the
    // old one. `local` and `calls` are held by reference and must outlive the replaced method.
    const server::Method original = local->methods.at(method);
    const auto behaviour = [&local, &calls, original, granted](server::Call& call) {
        Value response;
        original.run(call, response);
        // Counted after the original has run, so a test that sees the count rise can already rely
        // on the account having changed.
        ++calls;
        if (granted)
            *granted = response;
        // Closed before the return, so the response below has no connection to travel on. The
        // replacement stays in place, and a repeated request would be counted and cut off as well.
        local->network.closeAll();
        return response;
    };
    local->methods.insert_or_assign(method, server::Method(original.access, behaviour));
}

/// The first thing in which the chests and offers shown differ from the server's, or "".
std::string chestDisagreement(const server::Account& server)
{
    const PlayerMarketData& market = Player::instance()->market;
    // The sizes are compared first because the loop below uses one index for both lists.
    if (market.availableCards.size() != server.market.offers.size())
        return "the number of offers";
    for (std::size_t index = 0; index < server.market.offers.size(); ++index)
        if (market.availableCards[index]->bought() != server.market.offers[index].bought)
            return fmt::format("the copies bought of offer {}", index);

    const PlayerChestData& chests = Player::instance()->chests;
    for (int index = 0; index < PlayerChestData::NUM_SLOTS; ++index) {
        const Ref<DefaultChest> here = chests.chestAt(index);
        // The server keeps full slots in a map, so a missing key stands for an empty slot, where
        // the game has a null chest.
        const auto there = server.chests.find(index);
        if (static_cast<bool>(here) != (there != server.chests.end()))
            return fmt::format("slot {} {} here, {} on the server", index, here ? "full" : "empty",
                               here ? "empty" : "full");
        // Past the check above, a chest here implies an entry there, so `there` can be
        // dereferenced. Of the stamp only its presence is compared: two chests of one kind differ
        // here if just one of them is being unlocked.
        if (here && (here->id != there->second.id || here->isStarted() != there->second.stamp.has_value()))
            return fmt::format("slot {}: chest {} here, {} on the server", index, here->id, there->second.id);
    }
    const auto differs = [](const Bind& here, double there) {
        // NaN means that the game holds no stamp, which does not count as a difference. The crown
        // chest's stars below get no such allowance.
        return !std::isnan(here.value()) && here.value() != there;
    };
    if (differs(chests.freeChestStamp, server.freeChestStamp))
        return "the free chest's stamp";
    if (differs(chests.kingChestStamp, server.kingChestStamp) || chests.kingChestStars.value() != server.kingChestStars)
        return "the crown chest";
    // Empty stands for agreement, so waits can poll with empty(), and a failed comparison with ""
    // prints what differs.
    return "";
}

/// The first thing in which the name, the achievements and the boss fights shown differ from the server's, or "".
std::string progressDisagreement(const server::Account& server)
{
    const Player& player = *Player::instance();
    // An account without a name on the server is passed over, whatever the game shows.
    if (!server.name.empty() && player.name() != server.name)
        return fmt::format("the name {} here, {} on the server", player.name(), server.name);
    for (const auto& achievement : player.achievements.dataList()) {
        const auto there = server.achievements.find(achievement->libItem->action);
        // An achievement that the server has no entry for counts as having no rewards claimed. The
        // loop follows the game's list, so an entry known to the server alone goes unnoticed.
        const int dropped = there == server.achievements.end() ? 0 : there->second.dropped;
        if (achievement->dropped != dropped)
            return fmt::format("the rewards claimed of {}", achievement->libItem->action);
    }
    const PlayerPVEData& pve = player.pveData;
    if (pve.arenaID() != server.pve.arena || pve.level() != server.pve.level || pve.energy() != server.pve.energy ||
        pve.isCompleted() != server.pve.isCompleted)
        return fmt::format("the bosses: arena {} with {} energy here, {} with {} on the server", pve.arenaID(),
                           pve.energy(), server.pve.arena, server.pve.energy);
    return "";
}

/// Two full decks, and cards beside them in the collection.
LocalServer::Change withCards(const LocalServer::Change& change = {})
{
    // The change is captured by value, since the returned function runs later, when the account is
    // set up. It is applied last, so it can override what is set here, as the upgrade case does
    // with card 5.
    return [change](Account& account) {
        account.level = 4;
        account.gold = 200;
        account.cards.clear();
        for (const int id : {5, 6, 7, 8, 9, 11, 39, 40, 10, 14})
            account.cards[id] = {.count = 1};
        // Cards 10 and 14 are in the second deck alone, so with the first deck in use they lie in
        // the collection. Card 39 has index 6 in the first deck, the place that the deck tests
        // give to card 10.
        account.decks = {{5, 6, 7, 8, 9, 11, 39, 40}, {10, 14, 5, 6, 7, 8, 9, 11}};
        if (change)
            change(account);
    };
}

void openCards(ActionJourney& journey)
{
    journey.tapTexture(CARDS_TAB);
    journey.waitForScreen(ScreenKind::Cards);
}

Ref<MainCardsPanel> cardsList()
{
    return MainModeManager::instance()->screen(ScreenKind::Cards).as<CardsScreen>()->ui()->cardsPanel();
}

Ref<CardItem> tileOf(const Ref<CardSection>& section, int cardId)
{
    for (const auto& tile : section->cards())
        if (tile->cardData()->libId == cardId)
            return tile;
    // Throws instead of returning null, so a missing tile fails with the card's id and not at a
    // later tap.
    throw Error(fmt::format("No tile of card {}", cardId));
}

Ref<PVEScreenUI> bosses()
{
    return MainModeManager::instance()->screen(ScreenKind::PVE).as<PVEScreen>()->ui();
}

void openBosses(ActionJourney& journey)
{
    journey.tapTexture("imgs/ico_btn_04a_pvp.png");
    journey.waitForScreen(ScreenKind::PVE);
    journey.waitUntilIdle();
}

/// The actions that the main screen and the cards tab ask for as well as those of the market.
const PlayerAction MORE_ACTIONS[] = {
    {"ForcingAChestOpen", "chest.forceOpen",
     [](Account& account) {
         account.crystals = 100;
         // The unlocking has begun just now, so the chest is still closed and its information
         // screen offers to open it for crystals.
         account.chests = {{1, {GOLD_CHEST, server::now()}}};
     },
     [](ActionJourney& journey) {
         journey.tap(slot(1));
         journey.waitForScreen(ScreenKind::ChestInfo);
         // The button is found by its text, and the price depends on the chest, so it is asked
         // from the game at this moment instead of being written down here.
         const int price = Player::instance()->chests.getChestForcePrice(Player::instance()->chests.chestAt(1));
         journey.tapText(std::to_string(price), find<ButtonPanel>());
     }},
    {"UpgradingACard", "card.upgrade",
     withCards([](Account& account) { account.cards[5] = {.count = 16, .level = 1}; }),
     [](ActionJourney& journey) {
         openCards(journey);
         journey.tap(tileOf(cardsList()->battleDeckCardsPanel(), 5));
         journey.wait(300);
         journey.tapText("Upgrade");
         journey.waitForScreen(ScreenKind::CardInfo);
         journey.tap(journey.navigation().screen(ScreenKind::CardInfo).as<CardInfoScreen>()->ui()->upgrateBtn());
     }},
    {"ClaimingAnAchievement", "achievement.drop",
     [](Account& account) { account.achievements["replayView"].count = 10; },
     [](ActionJourney& journey) {
         journey.tapTexture("imgs/ico_btn_01a_achievements.png");
         journey.waitForScreen(ScreenKind::Achievements);
         journey.tapText(journey.text("screens.Achievements.take"));
     }},
    {"BuyingEnergy", "pve.energy.buy",
     [](Account& account) {
         account.level = 8;
         account.crystals = 100;
         // Too little for a fight: the fight button then brings up the message box that offers
         // energy, which is the way to the purchase.
         account.pve.energy = 1;
         account.pve.energyStamp = 1e15;
     },
     [](ActionJourney& journey) {
         openBosses(journey);
         journey.tap(bosses()->challengePanel()->fightButton());
         journey.tapText(journey.text("buttons.buy"), journey.waitFor<MessageBoxWindow>());
     }},
    {"UnlockingTheNextBosses", "pve.unlock",
     [](Account& account) {
         account.level = 8;
         account.gold = 100'000;
         // The unlock button is enabled only when the current bosses are completed.
         account.pve.isCompleted = true;
     },
     [](ActionJourney& journey) {
         openBosses(journey);
         journey.tap(bosses()->unlockButton());
     }},
    {"ChangingTheDeck", "deck.change", withCards(),
     [](ActionJourney& journey) {
         openCards(journey);
         journey.tap(tileOf(cardsList()->collectionCardsPanel(), 10));
         journey.wait(300);
         journey.tapText("Use");
         // "Use" lifts the card out of the collection into its own panel, and it is that card, not
         // the tile, which is dragged onto card 39 to replace it.
         const auto held = journey.waitFor<UseCardPanel>()->card();
         journey.drag(held, journey.centerOf(tileOf(cardsList()->battleDeckCardsPanel(), 39)));
     }},
};

// Needs the reveal helpers because some of the actions end in a reward that has to be tapped
// through before the player can go on.
class LostAnswer : public RevealJourney<ActionJourney>, public testing::WithParamInterface<PlayerAction> {};

// Runs one action whose answer is lost, waits until the game agrees with the server, and checks
// that it stays so. The closing steps walk to the cards tab to show that the interface is not left
// blocked.
TEST_P(LostAnswer, IsMadeUpForByTheServersStateAfterTheReconnect)
{
    const PlayerAction& action = GetParam();
    start(action.player);
    allowError("SOCKET CLOSED");
    int calls = 0;
    // Installed after start(), so the account is set up and the game is connected before an answer
    // can be lost.
    loseAnswersOf(local, action.method, calls);

    action.ask(*this);
    waitUntil([&] { return calls == 1; }, "the request");
    // Read once the server has acted and cut the connection, so the recorded time covers the
    // reconnect and the update, not the action's own taps.
    const std::int64_t cut = runtime::getTimer();
    waitUntil([&] { return disagreementWithServer(account()).empty() && chestDisagreement(account()).empty(); },
              "the server's state");
    RecordProperty("recoveryMs", std::to_string(runtime::getTimer() - cut));
    // Agreement may be reached for a moment and then broken by a late update or a repeated
    // request. The pause gives these time to arrive before the state and the number of calls are
    // checked again.
    wait(3000);
    waitUntilIdle();
    EXPECT_EQ(disagreementWithServer(account()), "");
    EXPECT_EQ(chestDisagreement(account()), "");
    // Not part of the wait above, so names, achievements and bosses are checked here for the first
    // time.
    EXPECT_EQ(progressDisagreement(account()), "");
    EXPECT_EQ(calls, 1) << "nothing is sent twice";
    saveScreenshot(std::string("lost-answer-") + action.name);
    // The actions end on different screens. These blocks check the texts and buttons of the one
    // that is open, because a correct model does not prove that the screen was redrawn.
    if (isScreen(currentScreen(), ScreenKind::PVE)) {
        EXPECT_EQ(bosses()->unlockButton()->isDisabled(), !account().pve.isCompleted) << "the unlock on offer";
        EXPECT_TRUE(findText(fmt::format("{}/10", account().pve.energy))) << "the energy";
    }
    if (isScreen(currentScreen(), ScreenKind::CardBuy)) {
        const Ref<CardBuyScreenUI> screen = cardBuy();
        EXPECT_TRUE(findText(fmt::format("x{}", screen->offer()->countLeft()), screen->buyPanel()))
            << "the copies on sale";
    }
    if (isScreen(currentScreen(), ScreenKind::CardInfo)) {
        const auto screen = navigation().screen(ScreenKind::CardInfo).as<CardInfoScreen>()->ui();
        // Taken from the server's account, so the text must show the level after the upgrade even
        // though the answer that announced it was lost.
        const int level = account().cards.at(screen->shownCard()->libId).level;
        EXPECT_TRUE(findText(fmt::format("Level {}", level), screen)) << "the upgraded card";
    }

    // The player goes on, past the reward that the server granted.
    if (isOnReveal())
        tapThrough();
    // A screen opened on top of the tabs hides them; one step back brings them into view.
    if (!findTexture(CARDS_TAB))
        pressBack();
    tapTexture(CARDS_TAB);
    waitForScreen(ScreenKind::Cards);
}

std::vector<PlayerAction> everyAction()
{
    // The names become test names as well as keys for actionNamed(), so they must be unique and
    // made of letters and digits, as GoogleTest requires.
    std::vector<PlayerAction> actions(std::begin(ACTIONS_BETWEEN_BATTLES), std::end(ACTIONS_BETWEEN_BATTLES));
    actions.insert(actions.end(), std::begin(MORE_ACTIONS), std::end(MORE_ACTIONS));
    return actions;
}

INSTANTIATE_TEST_SUITE_P(Between, LostAnswer, testing::ValuesIn(everyAction()),
                         [](const auto& action) { return std::string(action.param.name); });

/// What a reveal shows of a drop in the server's words, in order: currencies by name, cards by title, and the count
/// of those still in the chest as each comes out.
std::vector<std::pair<std::string, std::string>> revealOf(const Value& drop)
{
    std::vector<std::string> names;
    for (const Value& element : drop.items()) {
        const int kind = element["id"].toInt();
        if (kind == 1 || kind == 2)
            names.emplace_back(kind == 1 ? "Gold" : "Crystals");
        // A card element holds a list and gives one name per entry, while a currency gives one
        // name whatever its amount. Other kinds are skipped.
        if (kind == 3)
            for (const Value& card : element["value"].items())
                names.push_back(CardAdaptedLibrary::instance()->require(card["id"].toInt()).title);
    }
    std::vector<std::pair<std::string, std::string>> shown;
    // The count is what remains after the item: gold and two cards give 2, 1 and 0.
    for (std::size_t index = 0; index < names.size(); ++index)
        shown.emplace_back(names[index], std::to_string(names.size() - index - 1));
    return shown;
}

// Returned by value, because everyAction() builds a temporary list that is gone after the loop.
PlayerAction actionNamed(std::string_view name)
{
    for (const PlayerAction& action : everyAction())
        if (action.name == name)
            return action;
    throw Error(fmt::format("No action {}", name));
}

class LostDrop : public RevealJourney<ActionJourney>, public testing::WithParamInterface<const char*> {
protected:
    int reveals = 0;

    // To be called after start() and before the action. The handler adds one for a switch to the
    // reveal screen and zero for other switches.
    void countReveals()
    {
        MainModeManager::instance()->onScreenChange.addHandler(
            {this, [this](const Ref<IScreenView>& screen, const Ref<IScreenView>&) {
                 reveals += screen->kind() == ScreenKind::Drop;
             }});
    }

    /// A few seconds after one more cut, the player is still on the main screen.
    void expectNoRevealAfterACut()
    {
        const int before = reveals;
        cutConnection();
        // The loss has to be seen first. Right after the cut the server may still count the player
        // as online, and the next wait would then pass on the old session.
        waitUntil([&] { return !local->sessions.isOnline(account().uid); }, "the cut");
        waitUntil([&] { return local->sessions.isOnline(account().uid); }, "the reconnect");
        wait(3000);
        waitUntilIdle();
        EXPECT_EQ(reveals, before) << "a reward is shown once";
        EXPECT_TRUE(isScreen(currentScreen(), ScreenKind::BattleChoice));
    }
};

// Takes the actions that open a chest. The reward exists only in the lost answer and in the
// server's state, so the test keeps a copy of the answer and compares the reveal with it, item by
// item.
TEST_P(LostDrop, IsShownOnceTheGameHasReconnected)
{
    const PlayerAction action = actionNamed(GetParam());
    start(action.player);
    allowError("SOCKET CLOSED");
    countReveals();
    int calls = 0;
    Value granted;
    loseAnswersOf(local, action.method, calls, &granted);

    action.ask(*this);
    waitUntil([&] { return calls == 1; }, "the request");
    waitUntil([&] { return disagreementWithServer(account()).empty() && chestDisagreement(account()).empty(); },
              "the server's state");
    // Agreement of the data does not bring the reveal by itself, so the screen is waited for
    // separately.
    waitForScreen(ScreenKind::Drop);
    waitForEntrance();
    saveScreenshot(std::string("lost-drop-") + action.name);
    const auto shown = tapThrough();
    // Compares names, their order and the remaining counts, so a reward shown twice or in part
    // fails here.
    EXPECT_EQ(shown, revealOf(granted["drop"]));
    EXPECT_EQ(reveals, 2) << "the one that waited for the answer, and the one that shows the reward";
    EXPECT_EQ(disagreementWithServer(account()), "") << "the reveal credits nothing more";
    expectNoRevealAfterACut();
}

// The strings must match names in the action lists; a misspelt one makes actionNamed() throw when
// the test runs.
INSTANTIATE_TEST_SUITE_P(Openings, LostDrop,
                         testing::Values("OpeningAnUnlockedChest", "OpeningTheFreeChest", "OpeningTheCrownChest",
                                         "BuyingAChest", "ForcingAChestOpen"),
                         [](const auto& name) { return std::string(name.param); });

// Covers the two cases in which a reconnect must not bring a reveal: the answer had already
// arrived, or the server had not opened the chest at all.
TEST_F(LostDrop, OfAnAnsweredOrAnUnsentOpeningIsNotShownAgain)
{
    start([](Account& account) {
        // Started an hour ago, so the chest is ready to be opened. The free chest, last taken five
        // hours ago, is ready too.
        account.chests = {{1, {SILVER_CHEST, server::now() - HOUR}}};
        account.freeChestStamp = server::now() - 5 * HOUR;
    });
    allowError("SOCKET CLOSED");
    countReveals();
    tapText("Tap to open", slot(1));
    waitForScreen(ScreenKind::Drop);
    EXPECT_THAT(tapThrough(), testing::Not(testing::IsEmpty()));
    expectNoRevealAfterACut();

    // The connection breaks before the server has opened the free chest: there is nothing to show.
    const server::Method original = local->methods.at("chest.freeOpen");
    int calls = 0;
    // The original is not called, so the account stays as it was, and the empty answer is lost
    // with the connection.
    local->methods.insert_or_assign("chest.freeOpen", server::Method(original.access, [&](server::Call&) {
                                        ++calls;
                                        local->network.closeAll();
                                        return Value::object();
                                    }));
    const double stamp = account().freeChestStamp;
    tap(find<FreeChestItem>());
    waitUntil([&] { return calls == 1; }, "the request");
    // Put back before the game returns, so a request sent again would really open the chest and
    // change the stamp compared below.
    local->methods.insert_or_assign("chest.freeOpen", original);
    waitUntil([&] { return local->sessions.isOnline(account().uid); }, "the reconnect");
    wait(3000);
    waitUntilIdle();
    EXPECT_EQ(account().freeChestStamp, stamp);
    // The count runs through the whole test: one reveal for the answered opening and one begun for
    // the free chest, with none added after the reconnect.
    EXPECT_EQ(reveals, 2) << "the reveal of the slot chest, and the one cancelled with the cut";
    EXPECT_TRUE(isScreen(currentScreen(), ScreenKind::BattleChoice));
    EXPECT_EQ(disagreementWithServer(account()), "");
}

// Gold has no reveal screen: the amount flies up in the top layer, so the test watches the texts
// and children of that layer instead of counting screens.
TEST_F(LostDrop, OfAGoldPackFliesUpOnceTheGameHasReconnected)
{
    const PlayerAction action = actionNamed("BuyingGold");
    start(action.player);
    allowError("SOCKET CLOSED");
    int calls = 0;
    loseAnswersOf(local, action.method, calls);
    // Read before the purchase; the difference on the server afterwards is the amount that must
    // fly up.
    const double gold = account().gold;

    action.ask(*this);
    waitUntil([&] { return calls == 1; }, "the request");
    const std::string reward = fmt::format("+{}", trunc32(account().gold - gold));
    const Ref<gpu::Sprite> rewards = GameView::instance()->topUILayer();
    waitUntil([&] { return disagreementWithServer(account()).empty(); }, "the server's state");
    // The whole list is compared, so a second amount flying beside the first would not match.
    waitUntil([&] { return shownTexts(rewards) == std::vector{reward}; }, "the gold to fly up");
    wait(400);
    saveScreenshot("lost-drop-gold");
    // The layer has to be empty before the next cut, or the rest of this animation would be taken
    // for a second one.
    waitUntil([&] { return rewards->numChildren() == 0; }, "the animation to end");

    cutConnection();
    waitUntil([&] { return local->sessions.isOnline(account().uid); }, "the reconnect");
    // Looks at the layer every 30 ms for about three seconds, because a single check at the end
    // could miss an animation that came and went.
    for (int frame = 0; frame < 100; ++frame) {
        wait(30);
        ASSERT_EQ(rewards->numChildren(), 0) << "the gold flies once";
    }
}

/// Cuts the connection in the middle of a gesture.
class CutJourney : public ActionJourney {
protected:
    /// How many reconnect notices the server has heard, from countNotices() on.
    int notices = 0;

    /// And from now on the server's answer to each takes a second.
    void countNotices()
    {
        const server::Method original = local->methods.at("reconnect");
        local->methods.insert_or_assign("reconnect",
                                        server::Method(original.access, [this, original](server::Call& call) {
                                            Value response;
                                            original.run(call, response);
                                            // Counted once the original has run, so a count of 1
                                            // means that the server has dealt with the notice
                                            // while its answer is still held back.
                                            ++notices;
                                            return response;
                                        }));
        local->api.latency = [](const Value& answer, double& delay) {
            // Picks the answer by its `game` field and leaves the delay of other answers alone.
            // The second gives a gesture time to end between the notice and its answer.
            if (answer["response"].has("game"))
                delay = 1000;
        };
    }

    /// Picks up what lies at `from` and carries it halfway; the connection breaks, and once `letGo` holds it is let
    /// go at `to`.
    void dragAcrossACut(Point from, Point to, const std::function<bool()>& letGo)
    {
        moveMouse(from);
        pressMouse(from);
        wait(100);
        // Halfway, so that the drag is well under way but nothing has been dropped when the
        // connection breaks.
        moveMouse((from + to) * 0.5);
        wait(100);
        cutConnection();
        // The button stays pressed throughout this wait, which may span the whole reconnect.
        waitUntil(letGo, "the moment to let go");
        // Moved to the target and given a moment before the release, so the game has seen the card
        // over its new place when the button goes up.
        moveMouse(to);
        wait(50);
        releaseMouse(to);
    }
};

class LostNotice : public ActionJourney {};

// Strings several cuts together at awkward moments. The game must end up in agreement with the
// server and still react to taps.
TEST_F(LostNotice, OfTheReconnectItselfOrOfTwoInARowLeavesThePlayerFreeToGoOn)
{
    start(withCards());
    allowError("SOCKET CLOSED");
    // The server's answer to the first notice of a reconnect is lost with a second cut; later ones come.
    int notices = 0;
    const server::Method original = local->methods.at("reconnect");
    local->methods.insert_or_assign("reconnect", server::Method(original.access, [&, original](server::Call& call) {
                                        Value response;
                                        original.run(call, response);
                                        // The first notice is carried out before its answer is
                                        // lost; the second and later ones are answered normally,
                                        // so the game can recover.
                                        if (++notices == 1)
                                            local->network.closeAll();
                                        return response;
                                    }));
    cutConnection();
    // At least two, since the exact number of notices is not what is tested.
    waitUntil([&] { return notices >= 2; }, "the notice after the second reconnect");
    // And a cut in the half second before the notice goes out.
    wait(1000);
    cutConnection();
    waitUntil([&] { return local->sessions.isOnline(account().uid); }, "the third reconnect");
    // Short enough to fall before the notice of this reconnect, so the connection breaks again
    // before the game has announced itself.
    wait(100);
    cutConnection();
    waitUntil([&] { return local->sessions.isOnline(account().uid); }, "the last reconnect");
    wait(3000);
    EXPECT_EQ(disagreementWithServer(account()), "");
    // Fails if the game is still holding back the player's input after the last reconnect.
    openCards(*this);
}

TEST_F(LostDrop, OfAChestReplacedByOneOfTheSameKindLeavesTheNewOneInItsSlot)
{
    start([](Account& account) { account.chests = {{1, {SILVER_CHEST, server::now() - HOUR}}}; });
    allowError("SOCKET CLOSED");
    // The server opens the chest, and another of its kind, not yet unlocking, takes its slot before the game is back.
    const server::Method original = local->methods.at("chest.open");
    local->methods.insert_or_assign("chest.open", server::Method(original.access, [&, original](server::Call& call) {
                                        Value response;
                                        original.run(call, response);
                                        // The new chest has the same id and no stamp. The game
                                        // therefore cannot tell from the id alone that its old
                                        // chest is gone.
                                        call.editPlayer().chests[1] = {SILVER_CHEST};
                                        local->network.closeAll();
                                        return response;
                                    }));
    tapText("Tap to open", slot(1));
    // The old chest had a stamp, so its absence shows that the server has made the swap.
    waitUntil([&] { return !account().chests.at(1).stamp; }, "the new chest");
    waitForScreen(ScreenKind::Drop);
    waitForEntrance();
    tapThrough();
    // The ids match in either case; it is the comparison of started with not started that would
    // expose the old chest left in the slot.
    EXPECT_EQ(chestDisagreement(account()), "");
    EXPECT_FALSE(findText("Tap to open", slot(1))) << "the new chest has not been unlocked";
    // Restored before the slot is used again, so that no further opening swaps chests or cuts the
    // connection.
    local->methods.insert_or_assign("chest.open", original);
    tap(slot(1));
    waitForScreen(ScreenKind::ChestInfo);
    tapText("Start unlock");
    waitUntil([&] { return account().chests.at(1).stamp.has_value(); }, "the unlock");
}

class CardPlayUnderTheBlock : public CutJourney {};

// Drags a card onto the field across a cut and drops it while the answer to the notice is held
// back. The play must be neither lost nor sent twice.
TEST_F(CardPlayUnderTheBlock, LetGoWhileTheReconnectsStateIsAwaitedIsPlayedOnceOnBothSides)
{
    start();
    allowError("SOCKET CLOSED");
    startRatedBattle();
    skip(4000);
    // The hand differs between battles, so the card is read from the game's state and then found
    // on screen by its picture.
    const auto cardId = static_cast<int>(shownState().gameState->requirePlayer(GameSYS::playerId).nextCards.at(0));
    const Point from = centerOf(findTexture(fmt::format("cards/{}.png", cardId)));
    const BattleScreen& screen = *BattleScreen::instance();
    // The side of the field depends on whether the view is flipped, so the target is chosen in the
    // field's own coordinates and then turned into a point on the screen.
    const Point bridge = screen.viewPort->isFlipped() ? Point{17.5, 16} : Point{6.5, 22};
    const Point to = screen.commonLayer()->localToGlobal(screen.viewPort->logicToView(bridge.x, bridge.y));
    countNotices();
    const auto ownCommands = [&] {
        // Filtered by the player's id, because the server's list can hold the opponent's commands
        // as well.
        return std::ranges::count_if(serversBattle()->match.commands(),
                                     [&](const auto& command) { return command->pid == device.pid(); });
    };

    dragAcrossACut(from, to, [&] { return notices == 1; });
    wait(3000);
    saveScreenshot("card-played-under-the-notice");
    EXPECT_EQ(ownCommands(), 1);
    // The server's list alone would not show a card played locally and refused, or missing from
    // the local battle, so the local inputs must match it in number.
    EXPECT_EQ(lockStep()->getReplay()->inputs.size(), serversBattle()->match.commands().size());
    EXPECT_TRUE(isScreen(currentScreen(), ScreenKind::Battle));
}

/// When, after the cut, a card held since before it is let go onto the deck.
struct LetGo {
    // Goes into the test's name and the screenshot's name, so it consists of letters.
    const char* name;
    /// Whether the server has heard the notice by now.
    bool afterTheNotice;
};

class DeckChangeUnderTheBlock : public CutJourney, public testing::WithParamInterface<LetGo> {};

// The same deck change as in the action list, but with the cut in the middle of the drag. The two
// parameters let the card go on either side of the reconnect notice.
TEST_P(DeckChangeUnderTheBlock, IsKeptAsTheServerHasIt)
{
    start(withCards());
    allowError("SOCKET CLOSED");
    openCards(*this);
    tap(tileOf(cardsList()->collectionCardsPanel(), 10));
    wait(300);
    tapText("Use");
    // Both points are measured before the cut, while the held card and the deck tile are in place.
    const Point from = centerOf(waitFor<UseCardPanel>()->card());
    const Point to = centerOf(tileOf(cardsList()->battleDeckCardsPanel(), 39));
    countNotices();

    // One case lets go as soon as the server sees the player online, the other once the notice has
    // been handled and its answer is on its way.
    dragAcrossACut(from, to,
                   [&] { return GetParam().afterTheNotice ? notices == 1 : local->sessions.isOnline(account().uid); });
    // Index 6 held card 39, the one that the card was dropped on.
    waitUntil([&] { return account().decks[0][6] == 10; }, "the change");
    wait(3000);
    waitUntilIdle();
    saveScreenshot(std::string("deck-change-under-the-block-") + GetParam().name);
    EXPECT_EQ(disagreementWithServer(account()), "");
    std::vector<int> shown;
    for (const auto& tile : cardsList()->battleDeckCardsPanel()->cards())
        shown.push_back(tile->cardData()->libId);
    // The order counts too: card 10 must stand in the place of card 39, not just somewhere in the
    // deck.
    EXPECT_EQ(shown, account().decks[0]);
}

INSTANTIATE_TEST_SUITE_P(LetGo, DeckChangeUnderTheBlock,
                         testing::Values(LetGo{"BeforeTheNotice", false}, LetGo{"WhileItsAnswerIsOnItsWay", true}),
                         [](const auto& letGo) { return std::string(letGo.param.name); });

class LostGift : public ClanJourney {};

// The clan's counterpart of the lost answers: the gift costs a card, brings gold and raises the
// donation count, and the game must show these after the reconnect.
TEST_F(LostGift, IsMadeUpForByTheServersStateAfterTheReconnect)
{
    startWithMate();
    allowError("SOCKET CLOSED");
    const int cardId = 5;
    // The request is made by the other member, since the player gives to someone else's request.
    mate->call("clan.message", Value::object({{"type", "card"}, {"cardId", std::to_string(cardId)}}));
    openClanTab();
    waitUntil([] { return !findAll<RequestCardMessage>().empty(); }, "the mate's request");
    wait(1500);
    int calls = 0;
    loseAnswersOf(local, "clan.gift", calls);
    // Read before the tap, as the values that the gift is measured against.
    const int given = account().cards.at(cardId).count;
    const double gold = account().gold;

    tapText(text("screens.Clans.donate"), findAll<RequestCardMessage>().front());
    waitUntil([&] { return calls == 1; }, "the gift");
    const std::int64_t cut = runtime::getTimer();
    // Checks first that the server really took the card. Without that, the later agreement could
    // come from a gift that did not happen.
    ASSERT_EQ(account().cards.at(cardId).count, given - 1);
    ASSERT_GT(account().gold, gold) << "a gift is rewarded";
    waitUntil([&] { return test::disagreementWithServer(account()).empty(); }, "the server's state");
    RecordProperty("recoveryMs", std::to_string(runtime::getTimer() - cut));
    wait(3000);
    EXPECT_EQ(test::disagreementWithServer(account()), "");
    // The donation count belongs to the clan membership, so it is compared separately here.
    EXPECT_EQ(membership().countDonation, account().clan.countDonation);
    saveScreenshot("lost-answer-gift");
}

} // namespace
} // namespace mq::game
