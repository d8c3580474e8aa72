// The clan info screen, with joining and leaving, and the founder's hand-over.

#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/data/Player.h"
#include "game/module/MainModeManager.h"
#include "game/screens/chooseClanLeader/ChooseClanLeaderScreen.h"
#include "game/screens/clanInfo/ClanInfoScreen.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/uiComponents/input/TBStageText.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"
#include "game/windows/ClanDeliveryWindow.h"
#include "game/windows/JoinClanWindow.h"
#include "game/windows/LabeledInput.h"
#include "localserver/ApiError.h"
#include "localserver/clan/Chat.h"
#include "localserver/clan/Clans.h"
#include "tests/support/game/Journey.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;
using server::Account;
using server::Clan;

// Clans and players are seeded on the server first, then the client starts on `device` and opens a
// clan's card. A check on `account()` reads the server's side and one on `Player::instance()` the
// client's; the tests compare both because the two change at different moments.
struct ClanInfo : Journey {
    static Ref<ClanInfoScreenUI> ui() { return navigation().screen(ScreenKind::ClanInfo).as<ClanInfoScreen>()->ui(); }
    static Ref<ChooseClanLeaderScreenUI> handOver()
    {
        return navigation().screen(ScreenKind::ChooseClanLeader).as<ChooseClanLeaderScreen>()->ui();
    }
    // Looked up anew on each call, so a test reads the button of the screen that is open now and
    // not of one already left.
    static Ref<TextFieldButton> joinLeave() { return ui()->infoPanel()->joinLeaveButton(); }

    /// A player of level 5 with 300 trophies, not yet started.
    void seedPlayer(const LocalServer::Change& change = {})
    {
        // The caller's change runs last and can therefore override the level and the rating set
        // here.
        device = local.seed([&](Account& account) {
            account.level = 5;
            account.rate = 300;
            if (change)
                change(account);
        });
    }

    /// A clan of `size` seeded players besides whoever joins later; the first is its founder.
    int seedClan(int size, const Clan& facts = {.title = "Night Owls"})
    {
        // Ratings rise by 100 with each mate and levels run from 3 to 7 and start over: the fifth,
        // "Owl 5", has rating 500 and level 7, the sixth level 3 again. The size must be at least
        // 1, as the first mate founds the clan.
        std::vector<Device> mates;
        for (int i = 0; i < size; ++i) {
            mates.push_back(local.seed([i](Account& account) {
                account.name = "Owl " + std::to_string(i + 1);
                account.level = 3 + i % 5;
                account.rate = 100 * (i + 1);
            }));
        }
        const int clanId = local.foundClan(mates.front(), facts);
        for (std::size_t i = 1; i < mates.size(); ++i)
            local.joinClan(mates[i], clanId);
        // Mates of several clans pile up in one list, so after two calls the front is still the
        // founder of the first clan.
        seededMates.insert(seededMates.end(), mates.begin(), mates.end());
        return clanId;
    }

    void openInfo(int clanId)
    {
        navigation().goToClanInfo(clanId);
        waitForScreen(ScreenKind::ClanInfo);
    }

    // Gives the names as the records hold them: a nameless member yields "", although the row
    // shows a substitute.
    std::vector<std::string> listedNames() const
    {
        std::vector<std::string> names;
        for (const auto& row : ui()->membersPanel()->rows())
            names.push_back(row->member()->name);
        return names;
    }

    // In the order of seeding, including mates that a test adds by hand. After a single
    // `seedClan`, index 2 is "Owl 3".
    std::vector<Device> seededMates;
};

TEST_F(ClanInfo, AClanShowsItsCardAndItsMembersHighestRankFirst)
{
    const int clanId = seedClan(5, {.title = "Night Owls", .description = "We fly at dusk.", .trophies = 200});
    // Cleared only now, because `seedClan` gives each mate a name. This is "Owl 4", with rating
    // 400.
    local.edit(seededMates[3], [](Account& account) { account.name.clear(); });
    local->transact([&] {
        // The ranks are set in the founder's name. Owl 3 becomes leader above the elder Owl 2 on
        // purpose, so that the listed order can come neither from the names nor from the ratings.
        const int founder = local.account(seededMates[0]).uid;
        server::clans::setRank(*local, local.account(seededMates[2]).uid, Clan::LEADER, founder);
        server::clans::setRank(*local, local.account(seededMates[1]).uid, Clan::ELDER, founder);
    });
    seedPlayer();
    startOn(device);

    openInfo(clanId);
    EXPECT_THAT(shownTexts(ui()->infoPanel()),
                IsSupersetOf(std::vector<std::string>{"Clan info", "Night Owls", "We fly at dusk.", "5/50",
                                                      "Trophies required", "200", "Open", "Location",
                                                      text("location.notAvailable.big"), std::to_string(clanId)}));
    // Founder, leader, elder, then the members by rating; the nameless one by the default name and his number.
    EXPECT_THAT(listedNames(), ElementsAre("Owl 1", "Owl 3", "Owl 2", "Owl 5", ""));
    const std::string nameless = text("defaultName") + " " + std::to_string(local.account(seededMates[3]).uid);
    EXPECT_TRUE(findText(nameless, ui()->membersPanel()->rows().back()));
    // The device's pid must not reach the screen in place of the missing name.
    EXPECT_FALSE(findText(seededMates[3].pid(), ui()->membersPanel()->rows().back()));
    const auto& rows = ui()->membersPanel()->rows();
    // The background goes by rank, and the image numbers do not follow the order of ranks: the
    // elder has 04 and the plain member 03.
    EXPECT_TRUE(findTexture("bg/bg_top_01_01.png", rows[0]));
    EXPECT_TRUE(findTexture("bg/bg_top_01_02.png", rows[1]));
    EXPECT_TRUE(findTexture("bg/bg_top_01_04.png", rows[2]));
    EXPECT_TRUE(findTexture("bg/bg_top_01_03.png", rows[3]));
    // The leading "2" is the place in the list. The 300 is the rating that the third mate was
    // seeded with.
    EXPECT_THAT(shownTexts(rows[1]), IsSupersetOf({"2", "Owl 3", "Leader", "300", "Donated: 0"}));
    // The viewer is no member, so the settings stay hidden. With 300 trophies against 200 and 5 of
    // 50 places taken, he may join.
    EXPECT_FALSE(isShown(ui()->infoPanel()->settingsButton()));
    EXPECT_FALSE(joinLeave()->isDisabled());
    // The main menu is hidden while the card shows and has to return with the back key.
    EXPECT_FALSE(isShown(GameView::instance()->getMainButtonsPanel()));
    saveScreenshot("clan-info");

    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_TRUE(isShown(GameView::instance()->getMainButtonsPanel()));
}

TEST_F(ClanInfo, TheLongestNameShrinksToStayOnTheCard)
{
    const std::string title = "Moonfall Miners Mighty Wardens";
    ASSERT_EQ(title.size(), 30) << "as long as the found form takes";
    const int clanId = seedClan(2, {.title = title});
    seedPlayer();
    startOn(device);

    openInfo(clanId);
    // Measured as drawn on screen, so that a name made smaller by scaling counts with its reduced
    // width.
    const Rectangle name = shownBounds(findText(title, ui()->infoPanel()));
    // An empty rectangle could pass the comparison below without proving anything.
    ASSERT_FALSE(name.isEmpty());
    // The join button's right edge serves as the mark for the card's margin.
    EXPECT_LE(name.right(), shownBounds(joinLeave()).right()) << "the name runs past the card's right margin";
    saveScreenshot("clan-info-long-name");
}

TEST_F(ClanInfo, TheJoinButtonWeighsSizeRatingAndLevel)
{
    // Fifty members fill a clan, so this one refuses for lack of room alone: it asks for no
    // trophies.
    const int full = seedClan(50);
    const int demanding = seedClan(1, {.title = "High Flyers", .trophies = 300});
    const int tooDemanding = seedClan(1, {.title = "Eagles", .trophies = 301});
    // The rating stays at the 300 of `seedPlayer`. That meets a demand of exactly 300 and misses
    // 301 by one, and level 3 is enough to join.
    seedPlayer([](Account& account) { account.level = 3; });
    startOn(device);

    const struct {
        int clanId;
        bool enabled;
    } cases[] = {{full, false}, {demanding, true}, {tooDemanding, false}};
    for (const auto& expected : cases) {
        // Names the clan in a failure, since the checks are the same for the three cases.
        SCOPED_TRACE(expected.clanId);
        openInfo(expected.clanId);
        EXPECT_EQ(joinLeave()->text(), "Join");
        EXPECT_EQ(joinLeave()->isDisabled(), !expected.enabled);
        pressBack();
        waitForScreen(ScreenKind::BattleChoice);
    }
    openInfo(full);
    EXPECT_TRUE(findText("50/50"));
    // Dragging up by 350 moves the list up, far enough to push the first row out of view.
    drag(Point{100, 850}, Point{100, 500}, 600);
    wait(1000);
    EXPECT_FALSE(isShown(ui()->membersPanel()->rows().front())) << "scrolled out of the top";
    saveScreenshot("clan-info-scrolled");
}

TEST_F(ClanInfo, APlayerJoinsAnOpenClanAndLeavesItFromItsCard)
{
    const int clanId = seedClan(2);
    const int other = seedClan(1, {.title = "Larks"});
    seedPlayer();
    startOn(device);

    openInfo(clanId);
    tap(joinLeave());
    waitForScreen(ScreenKind::BattleChoice);
    // The screen changes before the client is sure to know of its membership, so that is waited
    // for separately.
    waitUntil([] { return Player::instance()->clan.clanId > 0; }, "the membership");
    EXPECT_EQ(account().clan.id, clanId);

    openInfo(other);
    // A member of one clan sees a disabled button on the card of another, and not "Leave".
    EXPECT_TRUE(joinLeave()->isDisabled());
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);

    openInfo(clanId);
    EXPECT_THAT(listedNames(), Contains(Player::instance()->name()));
    EXPECT_EQ(joinLeave()->text(), "Leave");
    tap(joinLeave());
    waitForScreen(ScreenKind::BattleChoice);
    // Needs no wait, unlike joining: once the screen has changed, the client has already dropped
    // the clan.
    EXPECT_FALSE(Player::instance()->clan.hasClan());
    EXPECT_EQ(account().clan.id, 0);
}

TEST_F(ClanInfo, AButtonSetBeforeTheClanChangedOnlyCatchesUp)
{
    const int clanId = seedClan(2);
    seedPlayer();
    startOn(device);
    openInfo(clanId);
    // The test rests on a label that goes stale later, so it stops here if the button does not
    // start as "Join".
    ASSERT_EQ(joinLeave()->text(), "Join");

    // Let in by another way while the card shows.
    local.joinClan(device, clanId);
    // The client must know of the membership before the tap. Only then do the button's label and
    // the player's state disagree.
    waitUntil([] { return Player::instance()->clan.hasClan(); }, "the membership");
    // The tap matches neither the old label nor the new state. It may only refresh the label:
    // acting on the state would make the player leave at once.
    tap(joinLeave());
    wait(500);
    EXPECT_EQ(joinLeave()->text(), "Leave");
    EXPECT_EQ(account().clan.id, clanId);
    EXPECT_TRUE(isScreen(currentScreen(), ScreenKind::ClanInfo));

    // Expelled while the card shows: the tap asks to join no more than it leaves.
    local->transact([&] { server::clans::dismiss(*local, account().uid, local.account(seededMates.front()).uid); });
    // The same in reverse: the player is out of the clan and the button still says "Leave".
    waitUntil([] { return !Player::instance()->clan.hasClan(); }, "the expulsion");
    tap(joinLeave());
    // Leaves time for a request sent by mistake to reach the server before its state is read.
    wait(500);
    EXPECT_EQ(joinLeave()->text(), "Join");
    // Joining by mistake would show in one of two ways, as a waiting request or as a membership,
    // so both are ruled out.
    EXPECT_TRUE(server::chat::messages(*local, clanId, server::chat::JOIN).empty());
    EXPECT_EQ(account().clan.id, 0);
    EXPECT_TRUE(isScreen(currentScreen(), ScreenKind::ClanInfo));
}

TEST_F(ClanInfo, AClosedClanTakesARequestWithAMessage)
{
    const int clanId = seedClan(2, {.title = "Hermits", .isPrivate = true});
    seedPlayer();
    startOn(device);
    openInfo(clanId);
    EXPECT_TRUE(findText("Closed"));

    tap(joinLeave());
    // Sent without typing anything, so the request carries the text that the window offers by
    // default, as checked below.
    tapText("Send", waitFor<JoinClanWindow>());
    waitForScreen(ScreenKind::BattleChoice);
    // A closed clan only receives a request, and the player stays without a clan.
    EXPECT_EQ(account().clan.id, 0);
    const auto requests = server::chat::messages(*local, clanId, server::chat::JOIN);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests.front()["text"].toString(), text("Clans.joinMessage"));
}

TEST_F(ClanInfo, AClanThatIsGoneShowsAMessageAndLeadsBack)
{
    seedPlayer();
    startOn(device);
    // No clan is seeded in this test, so the id leads nowhere.
    navigation().goToClanInfo(999);
    waitForText("This clan is no more.");
    waitForScreen(ScreenKind::BattleChoice);
    // The menu, hidden on the clan's card, has to be back and working after the failed visit.
    tapTexture("imgs/ico_btn_04a_cards.png");
    waitForScreen(ScreenKind::Cards);
}

TEST_F(ClanInfo, AFounderAmongMatesIsAskedAndThenHandsTheClanOver)
{
    // The player himself founds this clan, so `seedClan`, which makes its first mate the founder,
    // does not fit here.
    seedPlayer();
    const int clanId = local.foundClan(device, {.title = "Heirs"});
    for (const char* name : {"Ann", "Bob", "Cid"}) {
        seededMates.push_back(local.seed([name](Account& account) { account.name = name; }));
        local.joinClan(seededMates.back(), clanId);
    }
    startOn(device);

    openInfo(clanId);
    // The founder gets the settings and mail buttons that a visitor does not see.
    EXPECT_TRUE(isShown(ui()->infoPanel()->settingsButton()));
    EXPECT_TRUE(isShown(ui()->infoPanel()->mailButton()));
    tap(joinLeave());
    // Declining must leave him on the card, still in the clan. The wait gives a wrong change of
    // screen time to happen.
    tapText("No", waitFor<MessageBoxWindow>());
    wait(500);
    EXPECT_TRUE(isScreen(currentScreen(), ScreenKind::ClanInfo));

    tap(joinLeave());
    tapText("Yes", waitFor<MessageBoxWindow>());
    waitForScreen(ScreenKind::ChooseClanLeader);
    const auto& rows = handOver()->resultPanel()->rows();
    // Four members less the founder: he cannot choose himself.
    ASSERT_THAT(rows, SizeIs(3));
    EXPECT_THAT(shownTexts(rows[0]), IsSupersetOf({"1", "Promote"}));
    // There is nothing to search for while the input is empty.
    EXPECT_TRUE(handOver()->searchPanel()->searchButton()->isDisabled());
    saveScreenshot("clan-hand-over");

    // A typed name wakes the search button, which leaves the list as it is.
    tap(handOver()->searchPanel()->input());
    type("Bob");
    // A tap on the title takes the focus off the input. The typed name must survive that and keep
    // the button enabled.
    tap(findText(text("Clans.onMemberLeave.title")));
    EXPECT_EQ(handOver()->searchPanel()->shownText(), "Bob");
    EXPECT_FALSE(handOver()->searchPanel()->searchButton()->isDisabled());
    tap(handOver()->searchPanel()->searchButton());
    EXPECT_THAT(handOver()->resultPanel()->rows(), SizeIs(3));

    // Takes the second row, so that an heir who is always the first would be noticed. The row and
    // its name are kept in variables because the screen with the list is left after the tap.
    const Ref<ClanMemberItem> heir = rows[1];
    const std::string heirName = heir->member()->name;
    tap(heir->promoteButton());
    waitForScreen(ScreenKind::BattleChoice);
    // One tap does two things in turn: the heir is promoted, then the player leaves.
    waitUntil([] { return !Player::instance()->clan.hasClan(); }, "the leave");
    EXPECT_EQ(account().clan.id, 0);
    for (const Device& mate : seededMates) {
        const Account& them = local.account(mate);
        // Exactly one mate may be founder afterwards. The names differ, so comparing by name finds
        // the right one.
        EXPECT_EQ(them.clan.rank, them.name == heirName ? Clan::FOUNDER : Clan::MEMBER) << them.name;
    }
}

TEST_F(ClanInfo, AnHeirPromotedMeanwhileStillBecomesFounder)
{
    seedPlayer();
    const int clanId = local.foundClan(device, {.title = "Heirs"});
    seededMates.push_back(local.seed([](Account& account) { account.name = "Ann"; }));
    local.joinClan(seededMates.back(), clanId);
    startOn(device);
    openInfo(clanId);
    tap(joinLeave());
    tapText("Yes", waitFor<MessageBoxWindow>());
    waitForScreen(ScreenKind::ChooseClanLeader);

    // The listed record still has Ann as a member when she is made an elder.
    const int annUid = local.account(seededMates.back()).uid;
    // Changed on the server while the list is open, so the row still holds the rank from before.
    local->transact([&] { server::clans::setRank(*local, annUid, Clan::ELDER, account().uid); });
    // Waits until the client's own clan data has the new rank. Without it, the tap could come
    // before the two records differ, and the case would go untested.
    waitUntil([&] { return Player::instance()->clan.clan->uidToMember(annUid)->rank == ClanMember::RANK_ELDER; },
              "the promotion");
    tap(handOver()->resultPanel()->rows().at(0)->promoteButton());
    waitForScreen(ScreenKind::BattleChoice);
    // The promotion counts from the elder's rank as well and does not stop at the outdated one in
    // the row.
    EXPECT_EQ(local.account(seededMates.back()).clan.rank, Clan::FOUNDER);
    waitUntil([] { return !Player::instance()->clan.hasClan(); }, "the leave");
}

TEST_F(ClanInfo, AFounderAloneLeavesAtOnce)
{
    seedPlayer();
    const int clanId = local.foundClan(device, {.title = "Solo"});
    startOn(device);
    openInfo(clanId);
    tap(joinLeave());
    waitForScreen(ScreenKind::BattleChoice);
    // With nobody to hand the clan to, there is neither a question nor a choice of an heir.
    EXPECT_FALSE(find<MessageBoxWindow>());
    EXPECT_EQ(account().clan.id, 0);
}

TEST_F(ClanInfo, ALeaderWritesClanMailAndSeesNewSettingsAtOnce)
{
    seedPlayer();
    const int clanId = local.foundClan(device, {.title = "Post", .description = "Old news", .trophies = 100});
    startOn(device);
    openInfo(clanId);

    tap(ui()->infoPanel()->mailButton());
    const auto window = waitFor<ClanDeliveryWindow>();
    // The second input holds the message itself, which the check below finds as the mail's text.
    tap(findAll<LabeledInput>(window).at(1));
    type("Meet at the spire");
    tapText("Send", window);
    // Clan mail is kept among the clan's chat messages under its own kind, "inbox".
    waitUntil([&] { return !server::chat::messages(*local, clanId, "inbox").empty(); }, "the mail");
    EXPECT_EQ(server::chat::messages(*local, clanId, "inbox").front()["text"].toString(), "Meet at the spire");
    EXPECT_TRUE(isScreen(currentScreen(), ScreenKind::ClanInfo));

    // Another leader changes the settings while the card shows.
    local->transact([&] {
        // Works on a copy: nothing changes for the clan until `changeSettings` is called with it.
        Clan changed = server::clans::get(*local, clanId);
        changed.description = "New news";
        changed.isPrivate = true;
        changed.trophies = 900;
        server::clans::changeSettings(*local, changed);
    });
    // The card updates while it is open, without being loaded again. The description and the
    // closed state follow the change, whereas the trophies keep the 100 from loading although the
    // server now has 900.
    waitForText("New news", ui()->infoPanel());
    EXPECT_TRUE(findText("Closed", ui()->infoPanel()));
    EXPECT_TRUE(findText("100", ui()->infoPanel())) << "the required trophies stay as loaded";
}

TEST_F(ClanInfo, AHandOverThatTheServerRefusesKeepsTheFounderInTheClan)
{
    seedPlayer();
    const int clanId = local.foundClan(device, {.title = "Stubborn"});
    seededMates.push_back(local.seed([](Account& account) { account.name = "Heir"; }));
    local.joinClan(seededMates.back(), clanId);
    startOn(device);
    // Replaces the server's method for ranks with one that always refuses. The other calls still
    // work, so only the hand-over fails.
    local->methods.insert_or_assign("clan.rank", server::Method(server::Access::Player, [](server::Call&) {
                                        throw server::ApiError("ClanError.RankAccessError", "");
                                    }));
    openInfo(clanId);
    tap(joinLeave());
    tapText("Yes", waitFor<MessageBoxWindow>());
    waitForScreen(ScreenKind::ChooseClanLeader);
    tap(handOver()->resultPanel()->rows().at(0)->promoteButton());
    // The answer has to be in first, and the extra half second would let a wrongly sent leave show
    // itself.
    waitUntilIdle();
    wait(500);
    EXPECT_TRUE(isScreen(currentScreen(), ScreenKind::ChooseClanLeader));
    // Leaving depends on the promotion having succeeded. If the player left all the same, the clan
    // would remain without a founder.
    EXPECT_EQ(account().clan.id, clanId);
    EXPECT_TRUE(Player::instance()->clan.hasClan());
    // From the choice of an heir the back key leads to the clan's card, not all the way out.
    pressBack();
    waitForScreen(ScreenKind::ClanInfo);
}

} // namespace
} // namespace mq::game
