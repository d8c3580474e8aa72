// Player profiles: the own and another's, the deck copy and the clan rank actions.

#include "frameworks/gpu/StarSYS.h"
#include "game/GUI/cards/DefaultSmallCardItem.h"
#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/data/Player.h"
#include "game/data/UserData.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/logicServer/lib/CardLibrary.h"
#include "game/logicServer/lib/UnitLibrary.h"
#include "game/module/MainModeManager.h"
#include "game/screens/FetchingScreen.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/battleChoice/panels/PlayerInfoPanel.h"
#include "game/screens/clanInfo/ClanInfoScreen.h"
#include "game/screens/player/PlayerScreen.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/GameView.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "localserver/ApiError.h"
#include "platform/gpu/Stage.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/game/Journey.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;
using server::Account;
using server::Clan;

struct Profile : Journey {
    // Looked up at each call and not kept, because the tests open several profiles in turn. It
    // needs the player screen to have been opened, as does `head()`.
    static Ref<PlayerScreenUI> ui() { return navigation().screen(ScreenKind::Player).as<PlayerScreen>()->ui(); }
    static Ref<PlayerScreenInfoBlock> head() { return ui()->infoBlock(); }

    void openProfile(const Device& whose)
    {
        navigation().gotoPlayerScreen(whose.pid());
        waitForScreen(ScreenKind::Player);
    }

    /// Which of promote, demote, expel and clan show.
    static std::vector<bool> shownButtons()
    {
        return {isShown(head()->promoteButton()), isShown(head()->demoteButton()), isShown(head()->expelButton()),
                isShown(head()->clanButton())};
    }

    /// The player at `playerRank` and a mate at `mateRank` in one clan; the player not yet started.
    Device seedClanMates(int playerRank, int mateRank)
    {
        // Stores the player in the fixture's `device` and returns the mate. A clan needs a
        // founder, so a third account takes that part when the player is not the one: with LEADER
        // and MEMBER a stranger founds the clan and both join it. At most one of the two ranks may
        // be FOUNDER, or both devices would be the same account. A mate who is the founder does
        // not get the name "Mate".
        device = local.seed([](Account& account) { account.level = 5; });
        const Device founder = playerRank == Clan::FOUNDER ? device : local.seed();
        const int clanId = local.foundClan(founder, {.title = "Kin"});
        const Device mate =
            mateRank == Clan::FOUNDER ? founder : local.seed([](Account& account) { account.name = "Mate"; });
        // A founder is in the clan from its founding and must not join again.
        if (playerRank != Clan::FOUNDER)
            local.joinClan(device, clanId, playerRank);
        if (mateRank != Clan::FOUNDER)
            local.joinClan(mate, clanId, mateRank);
        return mate;
    }

    static bool columnShowsUnderBackButton()
    {
        // The blocks are tested one by one, so the back button's own picture does not count as
        // something under it.
        const Shown blocks[] = {head(), ui()->statusBlock(), ui()->deckBlock(), ui()->towersBlock()};
        return std::ranges::any_of(blocks,
                                   [](const Shown& block) { return showsAnythingUnder(block, ui()->backButton()); });
    }

    // The rank as the server holds it. `ui()->user()->rank` is the client's copy, which follows
    // later, so the tests check both.
    int serverRankOf(const Device& whose) const { return local.account(whose).clan.rank; }
    static Ref<CardData> card(int id) { return Player::instance()->cards.getCardByID(id); }

    // Writing `struct RankCase` here declares the type in the enclosing namespace, so its
    // definition can follow below; a reference to the vector does not need it complete.
    void expectActions(int viewer, const std::vector<struct RankCase>& cases);
};

TEST_F(Profile, TheOwnProfileShowsThePlayerAndNoRankActions)
{
    start([](Account& account) {
        account.level = 4;
        account.rate = 150;
        account.statistics.win = 12;
        account.statistics.win3 = 3;
        account.statistics.rateMax = 420;
        account.statistics.donateTotal = 7;
        // Card 6 with 9 plays beats card 5 with 2, so the title of card 6 has to show up among the
        // statistics.
        account.statistics.plays = {{6, 9}, {5, 2}};
        account.decks[0] = {5, 6, 7, 8, 9, 11, 39, 40};
    });
    tap(find<PlayerInfoPanel>());
    tapTexture("imgs/ico_btn_02a_player.png", find<PlayerInfoPanel>());
    waitForScreen(ScreenKind::Player);

    const std::string& name = Player::instance()->name();
    EXPECT_THAT(shownTexts(head()), IsSupersetOf(std::vector<std::string>{name, "4", "No clan", "150"}));
    EXPECT_THAT(shownButtons(), ElementsAre(false, false, false, false));
    EXPECT_THAT(shownTexts(ui()->statusBlock()),
                IsSupersetOf(std::vector<std::string>{"Statistics", "Wins", "12", "Three-crown wins", "3",
                                                      "Highest trophies", "420", "Cards donated", "7"}));
    EXPECT_TRUE(findText(card(6)->lib->title, ui()->statusBlock()));
    EXPECT_THAT(ui()->deckBlock()->cards(), SizeIs(8));
    saveScreenshot("profile");
    // The column passes behind no button, at its top as at its end.
    EXPECT_FALSE(columnShowsUnderBackButton());

    // Scrolled to its end, the towers come into view.
    drag(Point{300, 900}, Point{300, 200}, 600);
    // Lets the column come to rest, so that the texts and the check under the back button see its
    // final place.
    wait(1500);
    EXPECT_THAT(shownTexts(ui()->towersBlock()), IsSupersetOf({text("screens.PlayerProfile.towers.mainTitle"),
                                                               text("screens.PlayerProfile.towers.supportTitle"),
                                                               std::string("Range"), std::string("Damage")}));
    saveScreenshot("profile-towers");
    EXPECT_FALSE(columnShowsUnderBackButton());
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
}

TEST_F(Profile, TheTowersGrowWithTheLevelAndTheAverageManaIsRounded)
{
    const Device other = local.seed([](Account& account) {
        account.level = 3;
        account.decks[0] = {5, 6, 7, 8, 0, 0, 0, 0};
        // A card that this client's library does not know.
        account.statistics.plays = {{999, 4}};
    });
    start();
    openProfile(other);
    // The row stays, with its title, and only the value is empty when the library has no entry for
    // the most played card.
    const auto& favourite = ui()->statusBlock()->rows().at(1);
    EXPECT_EQ(favourite->titleTF->text(), "Favourite card");
    EXPECT_EQ(favourite->valueTF->text(), "");

    const auto& rows = ui()->towersBlock()->mainTower()->rows();
    const double base = UnitAdaptedLibrary::instance()->getItem(1)->health;
    const double growth = BalanceAdaptedLibrary::instance()->unitStrengthPerLevel;
    // Level 3 is two steps above level 1, hence growth applied twice, with the result cut and not
    // rounded. With a base of 1000 and a growth of 1.1 the row would read 1210.
    EXPECT_EQ(rows.front()->valueTF->text(), std::to_string(trunc32(base * growth * growth)));

    const struct {
        std::vector<int> manas;
        const char* average;
    } decks[] = {{{3, 3, 4, 3}, "3.3"}, {{4, 4}, "4"}, {{3, 4}, "3.5"}, {{6, 3, 4}, "4.3"}};
    // 13 / 4 is 3.25 and shows as "3.3", 13 / 3 is 4.33 and shows as "4.3", and a whole average
    // such as 4 has no decimal.
    for (const auto& deck : decks) {
        CardList cards;
        for (const int mana : deck.manas) {
            // Bare cards with nothing but a mana cost, so the averages do not depend on the real
            // card library. The reference is used only until the next `emplace_back`, which may
            // move the elements.
            const auto& card = cards.emplace_back(create<CardData>());
            card->lib = create<battle::CardLibItem>();
            card->lib->mana = mana;
        }
        EXPECT_EQ(PlayerScreenDeckBlock::averageMana(cards), deck.average);
    }
    // An empty deck has no count to divide by and gives "0".
    EXPECT_EQ(PlayerScreenDeckBlock::averageMana({}), "0");
}

TEST_F(Profile, AnotherPlayersDeckIsCopiedIntoTheChosenSlot)
{
    const std::vector<int> theirDeck{10, 14, 29, 56, 5, 6, 7, 8};
    const Device other = local.seed([&](Account& account) {
        account.name = "Copycat";
        for (const int id : theirDeck)
            account.cards[id] = {.count = 1, .level = 3};
        account.decks[0] = theirDeck;
    });
    start([&](Account& account) {
        for (const int id : theirDeck)
            account.cards[id] = {.count = 1};
        // Owning seven of the eight cards is not enough: one missing card has to refuse the whole
        // copy.
        account.cards.erase(56);
    });
    openProfile(other);
    EXPECT_TRUE(findText("Copycat", head()));
    tap(ui()->deckBlock()->deckCopyBtn());
    EXPECT_TRUE(findText(text("screens.PlayerProfile.deckCopyFail")));
    // A panel that is closed has no parent, which is how this test tells it from an open one.
    EXPECT_FALSE(ui()->deckCopyPanel()->parent());

    // Changes only the server's account; the running client still believes the card is missing.
    local.edit(device, [](Account& account) { account.cards[56] = {.count = 1}; });
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    // The new card reaches the model at the next login; the test hands it over itself.
    Player::instance()->cards.getCardByID(56)->playerHas = true;
    openProfile(other);
    tap(ui()->deckBlock()->deckCopyBtn());
    wait(300);
    // An assertion, because the next tap would open the panel and not close it if it were not
    // showing yet.
    ASSERT_TRUE(isShown(ui()->deckCopyPanel()));
    tap(ui()->deckBlock()->deckCopyBtn());
    wait(300);
    EXPECT_FALSE(ui()->deckCopyPanel()->parent()) << "a second press closes it";

    tap(ui()->deckBlock()->deckCopyBtn());
    wait(300);
    saveScreenshot("profile-deck-copy");
    // Index 2 is the third slot. The same index is then read from the server's account and from
    // the client's model, as both have to take the copy.
    tap(ui()->deckCopyPanel()->slotButtons().at(2));
    waitForText(text("screens.PlayerProfile.deckCopySuccess"));
    EXPECT_FALSE(ui()->deckCopyPanel()->parent());
    EXPECT_EQ(account().decks.at(2), theirDeck);
    const auto& copied = Player::instance()->cards.deckAt(2)->cards();
    // Stops the test on a short or empty deck, on which `front()` below would be undefined.
    ASSERT_EQ(copied.size(), theirDeck.size());
    // Card 10 is the first of `theirDeck`, and the copied deck has to refer to the player's own
    // card of that id.
    EXPECT_EQ(copied.front(), Player::instance()->cards.getCardByID(10));
}

TEST_F(Profile, AShortDeckCannotBeCopied)
{
    // Seven cards and a 0 for the empty place. This refusal has its own message, apart from the
    // one for cards the player lacks.
    const Device other = local.seed([](Account& account) { account.decks[0] = {5, 6, 7, 8, 9, 11, 39, 0}; });
    start();
    openProfile(other);
    tap(ui()->deckBlock()->deckCopyBtn());
    EXPECT_TRUE(findText(text("screens.PlayerProfile.deckCopyFailCount")));
    EXPECT_FALSE(ui()->deckCopyPanel()->parent());
}

// `shown` is the rank of the mate looked at, and `buttons` follows the order of `shownButtons`:
// promote, demote, expel, clan.
struct RankCase {
    int shown;
    std::vector<bool> buttons;
};

/// The player at `viewer` rank looks at one clan mate of each of the cases' ranks.
void Profile::expectActions(int viewer, const std::vector<RankCase>& cases)
{
    device = local.seed([](Account& account) { account.level = 5; });
    const Device founder =
        viewer == Clan::FOUNDER ? device : local.seed([](Account& account) { account.name = "Founder"; });
    const int clanId = local.foundClan(founder, {.title = "Kin"});
    if (viewer != Clan::FOUNDER)
        local.joinClan(device, clanId, viewer);
    std::vector<Device> mates;
    // Leaves exactly one mate for each case in the same order, which the loop further down relies
    // on when it uses one index for both. All accounts are seeded before the game starts, so no
    // clan change arrives while the profiles are being looked at.
    for (const RankCase& expected : cases) {
        // The clan already has its founder, so this case looks at that account and adds no second
        // one.
        if (expected.shown == Clan::FOUNDER) {
            mates.push_back(founder);
            continue;
        }
        mates.push_back(local.seed());
        local.joinClan(mates.back(), clanId, expected.shown);
    }
    startOn(device);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Adds the rank's number to a failure, since all cases share the same expectation line.
        SCOPED_TRACE(cases[i].shown);
        openProfile(mates[i]);
        EXPECT_THAT(shownButtons(), ElementsAreArray(cases[i].buttons));
        // Each case starts again from the battle choice, so one profile is never opened on top of
        // another.
        pressBack();
        waitForScreen(ScreenKind::BattleChoice);
    }
}

TEST_F(Profile, AnElderTakesNoRankActions)
{
    // An elder may only open the clan, whether the mate ranks below or above.
    expectActions(Clan::ELDER,
                  {{Clan::MEMBER, {false, false, false, true}}, {Clan::FOUNDER, {false, false, false, true}}});
}

TEST_F(Profile, ALeaderPromotesMembersAndDemotesElders)
{
    // A leader moves others only below the own rank: a member can rise but not sink, an elder can
    // sink but not rise to leader, and another leader cannot be touched.
    expectActions(Clan::LEADER, {{Clan::MEMBER, {true, false, true, true}},
                                 {Clan::ELDER, {false, true, true, true}},
                                 {Clan::LEADER, {false, false, false, true}}});
}

TEST_F(Profile, AFounderMayChangeEveryLowerRank)
{
    // Promote is offered even for a leader, where it means handing over the clan, and a member has
    // no lower rank to be demoted to.
    expectActions(Clan::FOUNDER, {{Clan::MEMBER, {true, false, true, true}},
                                  {Clan::ELDER, {true, true, true, true}},
                                  {Clan::LEADER, {true, true, true, true}}});
}

TEST_F(Profile, AStrangersProfileInAnotherClanOffersOnlyItsClan)
{
    const Device stranger = local.seed([](Account& account) { account.name = "Stranger"; });
    local.foundClan(stranger, {.title = "Elsewhere"});
    const Device loner = local.seed();
    device = local.seed();
    local.foundClan(device, {.title = "Home"});
    startOn(device);
    openProfile(stranger);
    // The player's own founder rank counts for nothing here because the two clans differ.
    EXPECT_THAT(shownButtons(), ElementsAre(false, false, false, true));
    tap(head()->clanButton());
    waitForScreen(ScreenKind::ClanInfo);
    EXPECT_TRUE(findText("Elsewhere"));
    pressBack();
    waitForScreen(ScreenKind::Player);
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    openProfile(loner);
    // Without a clan there is nothing to open either, so even the fourth button goes.
    EXPECT_THAT(shownButtons(), ElementsAre(false, false, false, false));
}

TEST_F(Profile, AStrangerWhoJoinsThePlayersClanShowsItsBadgeAndRank)
{
    device = local.seed([](Account& account) { account.level = 5; });
    const int clanId = local.foundClan(device, {.title = "Badgers", .icon = 5});
    const Device stranger = local.seed([](Account& account) { account.name = "Newcomer"; });
    startOn(device);
    openProfile(stranger);
    EXPECT_THAT(shownButtons(), ElementsAre(false, false, false, false));

    // The profile stays open while the server changes the account, so the screen has to redraw
    // from the news and not from a new request.
    local.joinClan(stranger, clanId);
    waitForText("Badgers", head());
    EXPECT_TRUE(findText("Member", head()));
    // The clan was founded with icon 5, which picks the picture of that number.
    EXPECT_TRUE(findTexture("normal/5.png", head()));
    // The same buttons a founder gets for any member, now that both are in one clan.
    EXPECT_THAT(shownButtons(), ElementsAre(true, false, true, true));
}

TEST_F(Profile, ALeaderPromotesDemotesAndExpelsAMember)
{
    const Device mate = seedClanMates(Clan::LEADER, Clan::MEMBER);
    startOn(device);
    openProfile(mate);
    EXPECT_THAT(shownTexts(head()), IsSupersetOf({"Kin", "Member"}));
    EXPECT_THAT(shownButtons(), ElementsAre(true, false, true, true));
    saveScreenshot("profile-clan-mate");

    tap(head()->promoteButton());
    // Waits for the client's copy of the rank, which changes only once the server's word has
    // arrived. After that the server's account and the buttons can be read without a race.
    waitUntil([&] { return ui()->user()->rank == Clan::ELDER; }, "the rank event");
    EXPECT_EQ(serverRankOf(mate), Clan::ELDER);
    EXPECT_TRUE(findText("Elder", head()));
    // The mate is an elder now, so promote gives way to demote.
    EXPECT_THAT(shownButtons(), ElementsAre(false, true, true, true));

    tap(head()->demoteButton());
    waitUntil([&] { return ui()->user()->rank == Clan::MEMBER; }, "the rank event");
    EXPECT_EQ(serverRankOf(mate), Clan::MEMBER);

    tap(head()->expelButton());
    waitForText("No clan", head());
    // A clan id of 0 on the account means that it belongs to none.
    EXPECT_EQ(local.account(mate).clan.id, 0);
    EXPECT_THAT(shownButtons(), ElementsAre(false, false, false, false));
}

TEST_F(Profile, ALongClanNameShrinksIntoItsBoxClearOfTheRankButtons)
{
    device = local.seed([](Account& account) { account.level = 5; });
    const std::string title = "Night Owls of the Deep Quarry";
    const int clanId = local.foundClan(device, {.title = title});
    const Device mate = local.seed([](Account& account) { account.name = "Mate"; });
    local.joinClan(mate, clanId, Clan::MEMBER);
    startOn(device);
    openProfile(mate);
    EXPECT_THAT(shownButtons(), ElementsAre(true, false, true, true));
    saveScreenshot("profile-long-clan-name");

    const Rectangle name = shownBounds(findText(title, head()));
    // An empty rectangle meets no button, so without this assertion a title that is not shown
    // would pass the loop below.
    ASSERT_FALSE(name.isEmpty());
    // The demote button is left out because it does not show for a member.
    for (const auto& button : {head()->promoteButton(), head()->expelButton(), head()->clanButton()})
        EXPECT_FALSE(name.intersects(shownBounds(button))) << "the name runs under a button";
}

TEST_F(Profile, AFounderIsAskedBeforeHandingTheClanToALeader)
{
    const Device mate = seedClanMates(Clan::FOUNDER, Clan::LEADER);
    startOn(device);
    openProfile(mate);
    tap(head()->promoteButton());
    const auto box = waitFor<MessageBoxWindow>();
    // The mate's name follows directly after the text of the message, so it is joined on before
    // the search.
    EXPECT_TRUE(findText(text("confirm.resignFounder.message") + "Mate", box));
    tapText("No", box);
    // Leaves time for a request sent in spite of "No" to reach the server, which would then show
    // in the rank.
    wait(500);
    EXPECT_EQ(serverRankOf(mate), Clan::LEADER);

    tap(head()->promoteButton());
    tapText("Yes", waitFor<MessageBoxWindow>());
    // The server changes first; the idle wait after it lets the client's model catch up before
    // `owner` is read.
    waitUntil([&] { return serverRankOf(mate) == Clan::FOUNDER; }, "the hand-over");
    waitUntilIdle();
    // The clan keeps a single founder: the old one steps down to leader. `owner` holds a uid, not
    // the pid that opens profiles.
    EXPECT_EQ(serverRankOf(device), Clan::LEADER);
    EXPECT_EQ(Player::instance()->clan.clan->owner, local.account(mate).uid);
}

TEST_F(Profile, ARefusedRankChangeGivesTheScreenBack)
{
    const Device mate = seedClanMates(Clan::LEADER, Clan::MEMBER);
    startOn(device);
    openProfile(mate);
    // Somebody else expels the mate on the server before the tap arrives.
    local->methods.insert_or_assign("clan.rank", server::Method(server::Access::Player, [](server::Call&) {
                                        // The server refuses with an error of its own, so the
                                        // connection stays up and only this request fails.
                                        throw server::ApiError("ClanError.UserNotAMember", "");
                                    }));
    tap(head()->promoteButton());
    waitUntilIdle();
    EXPECT_EQ(ui()->user()->rank, Clan::MEMBER);
    // The rank staying as it was does not prove that the screen takes input again, but a tap that
    // leads on to the clan does.
    tap(head()->clanButton());
    waitForScreen(ScreenKind::ClanInfo);
}

TEST_F(Profile, AProfileAskedForAcrossABrokenConnectionGivesTheScreenBackAndComesWhenAskedAgain)
{
    start();
    // An answer names its request by number, not by method: the one held back is found by that number.
    const server::Method userGet = local->methods.at("user.get");
    // Stays empty until the first `user.get` comes in. An empty optional equals no number, so
    // until then the latency handler delays nothing.
    std::optional<int> heldRequest;
    local->methods.insert_or_assign("user.get", server::Method(userGet.access, [&](server::Call& call) {
                                        // Keeps the first number: if request 7 came first, a later
                                        // 9 leaves it at 7. The real method still runs, so the
                                        // answer held back is a genuine one.
                                        heldRequest = heldRequest.value_or(call.params.getInt("requestId"));
                                        Value response;
                                        userGet.run(call, response);
                                        return response;
                                    }));
    // `delay` is an output, and messages that are not the held answer keep the delay they came
    // with. 5000 lies well beyond the 500 waited below, so the break falls before the answer.
    local->api.latency = {this, [&heldRequest](const Value& message, double& delay) {
                              if (message.has("response") && message["requestId"].toInt() == heldRequest)
                                  delay = 5000;
                          }};
    navigation().gotoPlayerScreen(Player::instance()->pid());
    wait(500);
    EXPECT_TRUE(heldRequest) << "the profile was not asked for";
    // Together with the check before it this shows that the request is out and its answer still
    // missing; otherwise the break would test nothing.
    EXPECT_TRUE(GameView::instance()->isSwitching()) << "the profile came before the break";
    allowError("SOCKET CLOSED");
    local->network.closeAll();
    // Both handlers refer to local variables of this test, so they must not outlive it. The second
    // request also needs an answer without delay.
    local->api.latency = {};
    local->methods.insert_or_assign("user.get", userGet);

    // The request is lost with the connection, and the switch that waited for it is given up.
    waitForScreen(ScreenKind::BattleChoice);
    // The old screen is back before the connection is; the stage taking touches again marks the
    // moment when a new request can go out.
    waitUntil([] { return display::StarSYS::stage->touchable(); }, "the connection");
    navigation().gotoPlayerScreen(Player::instance()->pid());
    waitForScreen(ScreenKind::Player);
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
}

/// A screen whose data never comes: the server API gives its request up half a second after it was asked.
struct ForsakenScreen : ScreenOf<ScreenKind::Journal, BaseScreenUI> {
    void prepare(const Handler<>& onReady) override
    {
        // The first handler, for success, is left unnamed and never called; only the failure
        // handler runs, from a timer and without the server.
        const Fetch fetch = [](const Handler<>&, const Handler<>& onFailed) { runtime::setTimeout(500, onFailed); };
        prepareAfterFetch(*this, fetch, onReady);
    }
};

TEST_F(Profile, ASwitchWhoseDataIsGivenUpLeavesTheOldScreenWorking)
{
    // Registered before the start, so that `gotoJournal` finds this screen under the Journal kind.
    ScreenRegistry::add<ForsakenScreen>(ScreenKind::Journal);
    start();
    navigation().gotoJournal();
    wait(100);
    // After 100 ms the fetch is still pending and touches are locked. Another 1000 ms takes it
    // past the 500 at which the fetch fails, and the lock has to be gone.
    EXPECT_FALSE(display::StarSYS::stage->touchable());
    wait(1000);
    EXPECT_TRUE(display::StarSYS::stage->touchable());
    EXPECT_TRUE(isScreen(navigation().currentScreen(), ScreenKind::BattleChoice));
    // Goes two screens deep and one back, to see that the abandoned switch left no trace in the
    // history: back from the card leads to the cards.
    tapTexture("imgs/ico_btn_04a_cards.png");
    waitForScreen(ScreenKind::Cards);
    navigation().gotoCardInfo(Player::instance()->cards.getCardByID(5));
    waitForScreen(ScreenKind::CardInfo);
    pressBack();
    waitForScreen(ScreenKind::Cards);
}

} // namespace
} // namespace mq::game
