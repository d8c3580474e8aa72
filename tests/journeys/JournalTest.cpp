/*
 * Journeys through the journal, with its battles, replays, news and clan mail, and through the
 * achievements screen. A test usually changes something on the local server inside a transaction,
 * waits until the game's own data has followed, and then checks what the screen shows. Several
 * tests keep a reference to one of the screen's item lists across visits, so they see later
 * changes without fetching it again. One fixture runs the server on an altered copy of its
 * content, and one test makes the server's answers fail.
 */
#include "game/data/Player.h"
#include "game/module/MainGameManager.h"
#include "game/module/MainModeManager.h"
#include "game/module/modeManagers/ReplayModeManager.h"
#include "game/screens/achievements/AchievementsScreen.h"
#include "game/screens/achievements/ui/AchievementItem.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/journal/JournalScreen.h"
#include "game/screens/journal/ui/BattlesContent.h"
#include "game/screens/journal/ui/JournalMessageItem.h"
#include "game/screens/journal/ui/MessageContent.h"
#include "game/screens/journal/ui/ReplayViewItem.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/windows/BattleFinishWindow.h"
#include "localserver/battle/Replays.h"
#include "localserver/clan/Chat.h"
#include "localserver/model/Roster.h"
#include "platform/core/Json.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/Files.h"
#include "tests/journeys/ServedJourney.h"
#include "tests/support/server/ProtocolClient.h"

namespace mq::test {
namespace {

using namespace game;
using testing::Contains;
using testing::IsSupersetOf;

// The inherited constructors let a derived fixture hand its own server options through.
class Journal : public ServedJourney {
protected:
    using ServedJourney::ServedJourney;

    // Asks for the screen by its kind and not for the one on show. The result is used unchecked,
    // so the journal must have been created.
    static Ref<JournalScreenUI> journal()
    {
        return MainModeManager::instance()->screen(ScreenKind::Journal).as<JournalScreen>()->ui();
    }

    // Must be called from the main screen, where the button is.
    void openJournal()
    {
        tapTexture("imgs/ico_btn_01a_message.png");
        waitForScreen(ScreenKind::Journal);
    }

    /// Battles of the player against simulated rivals, fought out on the server at once and entered in the journal.
    void recordBattles(int count)
    {
        constexpr int ARENA = 1;
        local->transact([&] {
            for (int i = 0; i < count; ++i) {
                const server::Account& rival =
                    server::pickSimulatedPlayer(local->random, local->accounts, account().rate, account().uid);
                server::Battle battle(server::BattleKind::Friendly, local->content.battle,
                                      {server::Seat::of(account()), server::Seat::of(rival)}, ARENA, local->random);
                // Runs the match to its end in one go, without waiting for real time. This has to
                // come before the battle is entered in the journals, which are to hold a finished
                // battle.
                battle.match.advanceTo(Infinity);
                server::replays::addToJournals(*local, battle);
            }
        });
    }
};

TEST_F(Journal, ABattleShowsInTheJournalAndItsReplayEndsAsTheBattleDid)
{
    start([](server::Account& account) { account.rate = 100; });
    startRatedBattle();
    // The battle is fought first, as an argument, and yields the finish window in which the button
    // is then sought.
    tapText(text("windows.battleFinish.okButton"), fightToTheEnd());
    waitForScreen(ScreenKind::BattleChoice);
    // The buildings as the server's match left them, kept as text so that the replay's end can be
    // compared in every detail at once.
    const std::string ending = toJson(serversBattle()->match.state().toJSON()["gameState"]["buildings"]);

    openJournal();
    const auto& items = journal()->battlesContent()->replayItems();
    ASSERT_EQ(items.size(), 1u);
    const ShortReplay& battle = *items[0]->replay();
    // True asks for the player's own side of the battle.
    const ReplayPlayerInfo& own = *battle.getUserInfo(true);
    EXPECT_TRUE(findText(rateDiffText(own.rateDiff), items[0]));
    EXPECT_TRUE(findText(scoreText(battle.players), items[0]));
    EXPECT_FALSE(findText(text("screens.Journal.share"), items[0])) << "outside a clan";
    saveScreenshot("journal");

    tapText(text("screens.Journal.watch"), items[0]);
    waitForBattle();
    // The replay mode stays in charge until the replay is over, so time is skipped a second at a
    // time until it hands over.
    while (MainGameManager::instance()->currentModeManager() == ReplayModeManager::instance())
        skip(1000);
    waitForScreen(ScreenKind::Journal);
    // The battle screen keeps the state it last drew, so the replay's end can still be read after
    // the journal has returned.
    const battle::WorldState& replayEnd = *BattleScreen::instance()->renderInfo->state;
    EXPECT_TRUE(replayEnd.gameState->gameEnded);
    // Equal text means that the game's run of the recorded battle came to the same buildings as
    // the server's.
    EXPECT_EQ(toJson(replayEnd.toJSON()["gameState"]["buildings"]), ending);
    EXPECT_TRUE(findText(text("screens.Journal.battleTitle")));
}

TEST_F(Journal, ALongBattleListEndsAboveTheBackButton)
{
    start();
    recordBattles(4);
    openJournal();
    const auto& items = journal()->battlesContent()->replayItems();
    ASSERT_EQ(items.size(), 4u);
    // Checked before scrolling as well as after, as rows must be cut off above the button in both
    // positions.
    for (const auto& item : items)
        EXPECT_FALSE(showsAnythingUnder(item, journal()->backButton()));

    // A quick drag 700 units upwards; the wait after it lets the list come to rest before
    // positions are checked.
    drag(Point{287, 800}, Point{287, 100}, 600);
    wait(1500);
    EXPECT_TRUE(isWhollyShown(findText(text("screens.Journal.watch"), items.back())))
        << "the end of the list comes into view";
    for (const auto& item : items)
        EXPECT_FALSE(showsAnythingUnder(item, journal()->backButton()));
    saveScreenshot("journal-end");
}

TEST_F(Journal, NewsAndClanMailShowUnderMessagesAndReadingThemClearsTheUnreadCount)
{
    start();
    // The mail has to come from another member, so a second account founds the clan and the player
    // joins it.
    const Device founder = local.seed();
    const int clanId = local.foundClan(founder);
    local.joinClan(device, clanId);
    // The game must know its clan before the mail is posted and counted.
    waitUntil([] { return player().clan.hasClan(); }, "the clan");
    std::string mailId;
    local->transact([&] {
        mailId = server::chat::post(*local, clanId, local.account(founder), server::chat::MAIL,
                                    Value::object({{"header", "Moonrise meeting"},
                                                   {"text", "We gather at the crater when the moon is high."}}));
    });
    waitUntil([] { return player().clan.countNewJournalMessage() == 1; }, "the mail");

    // The journal opens on the battles, so this visit must leave the mail unread. Opening the
    // messages is what clears the count.
    openJournal();
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_EQ(player().clan.countNewJournalMessage(), 1) << "the messages were not opened";

    openJournal();
    tapTexture("imgs/ico_btn_01a_post.png");
    waitForText("Moonrise meeting");
    EXPECT_THAT(shownTexts(), IsSupersetOf({text("screens.Messages.title"), std::string("The quarry is open"),
                                            std::string("We gather at the crater when the moon is high.")}));
    // A reference to the live list, which the removal further down shrinks from 3 to 2.
    const auto& messages = journal()->messageContent()->messageItemsList();
    // Two news entries and the mail. The news stand before the mail, the newer entry first.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_TRUE(messages[0]->isNews() && messages[1]->isNews() && !messages[2]->isNews());
    EXPECT_GT(messages[0]->creationTime(), messages[1]->creationTime());
    saveScreenshot("journal-messages");

    // Removed while the messages are on show, so the open list has to drop the item by itself.
    local->transact([&] { server::chat::remove(*local, clanId, mailId); });
    waitUntil([&] { return messages.size() == 2; }, "the mail's removal");
    EXPECT_FALSE(findText("Moonrise meeting"));

    pressBack();
    waitForScreen(ScreenKind::BattleChoice);
    EXPECT_EQ(player().clan.countNewJournalMessage(), 0);
    openJournal();
    EXPECT_TRUE(findText(text("screens.Journal.battleTitle"))) << "every visit opens on the battles";
}

TEST_F(Journal, MailThatComesAndGoesWhileTheJournalIsHiddenIsCaughtUpOnAtTheNextVisit)
{
    start();
    const Device founder = local.seed();
    const int clanId = local.foundClan(founder);
    local.joinClan(device, clanId);
    waitUntil([] { return player().clan.hasClan(); }, "the clan");
    // Returns the new message's id, by which the tests below follow it through the game's data and
    // the list.
    const auto post = [&](const std::string& header) {
        std::string id;
        local->transact([&] {
            id = server::chat::post(*local, clanId, local.account(founder), server::chat::MAIL,
                                    Value::object({{"header", header}, {"text", "By the old shaft."}}));
        });
        return id;
    };
    const std::string early = post("Early word");
    waitUntil([] { return player().clan.countNewJournalMessage() == 1; }, "the first mail");

    openJournal();
    tapTexture("imgs/ico_btn_01a_post.png");
    waitForText("Early word");
    const auto& messages = journal()->messageContent()->messageItemsList();
    const auto ids = [&] {
        std::vector<std::string> all;
        for (const auto& item : messages)
            all.push_back(item->id());
        return all;
    };
    // A copy of the ids, unlike the list itself, which may change. It is what the hidden journal
    // is compared with.
    const std::vector<std::string> shown = ids();
    ASSERT_THAT(shown, Contains(early));
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);

    // One mail goes and another comes, so the number of messages stays the same and only the ids
    // can tell whether the list has caught up.
    local->transact([&] { server::chat::remove(*local, clanId, early); });
    const std::string late = post("Late word");
    const auto has = [](const std::string& id) { return player().clan.clan->messageById(id) != nullptr; };
    waitUntil([&] { return !has(early) && has(late); }, "both changes");
    // The game's data holds both changes by now; the extra second gives a hidden list the chance
    // to follow them, which it must not do.
    wait(1000);
    EXPECT_EQ(ids(), shown) << "the hidden journal followed the mail";

    openJournal();
    tapTexture("imgs/ico_btn_01a_post.png");
    waitForText("Late word");
    EXPECT_FALSE(findText("Early word"));
    EXPECT_THAT(ids(), Contains(late));
    EXPECT_EQ(ids().size(), shown.size());
}

TEST_F(Journal, MailFromAMemberWhoHasLeftStillShowsWithoutARank)
{
    start();
    const Device founder = local.seed();
    const int clanId = local.foundClan(founder);
    // The name is set so that the sender can be recognised in the mail's item.
    const Device mate = local.seed([](server::Account& account) { account.name = "Drifter"; });
    local.joinClan(mate, clanId);
    local.joinClan(device, clanId);
    waitUntil([] { return player().clan.hasClan(); }, "the clan");
    local->transact([&] {
        server::chat::post(*local, clanId, local.account(mate), server::chat::MAIL,
                           Value::object({{"header", "Farewell"}, {"text", "Off to other shafts."}}));
    });
    // The mail must have arrived while its sender was still a member, so this wait comes before
    // the leaving.
    waitUntil([] { return player().clan.countNewJournalMessage() == 1; }, "the mail");
    // The mate has no game running here; a bare protocol client logs in and leaves on the mate's
    // behalf.
    ProtocolClient leaving(mate);
    leaving.logIn();
    leaving.call("clan.leave");
    const Uid mateUid = local.account(mate).uid;
    waitUntil([&] { return !player().clan.clan->uidToMember(mateUid); }, "the mate's leaving");

    openJournal();
    tapTexture("imgs/ico_btn_01a_post.png");
    waitForText("Farewell");
    // Mail stands after the news, so the only mail is the last item.
    const auto mail = journal()->messageContent()->messageItemsList().back();
    EXPECT_TRUE(findText("Drifter", mail));
    // Every rank's caption is tried, since a member who is gone has no rank to show.
    for (const char* rank : {"clans.member", "clans.elder", "clans.leader", "clans.founder"})
        EXPECT_FALSE(findText(text(rank), mail)) << rank;
}

/// Its server's first news entry ends half a minute after the test begins.
class EndingNews : public Journal {
protected:
    // In milliseconds: long enough to start the game and reach the messages before the entry ends.
    static constexpr double LIFE = 30'000;

    // The options are built before the base class is, as the server reads its content when it
    // starts.
    EndingNews() : Journal(servingNewsThatEnds()) {}

    /// The server's content with that end, in a copy of what it reads.
    static server::Options servingNewsThatEnds()
    {
        end = server::now() + LIFE;
        namespace fs = std::filesystem;
        server::Options options = LocalServer::defaults();
        const fs::path served = runtime::settings().home / "content";
        // The copy lies in the test's own home folder, so the content that other tests read stays
        // unchanged.
        fs::create_directories(served);
        for (const char* part : {"data", "texts", "clans.json"})
            fs::copy(options.contentFolder / part, served / part, fs::copy_options::recursive);
        const fs::path newsFile = served / "data/news.json";
        const Value news = parseJson(asText(storage::readFile(newsFile)));
        // The temporary value shares its branches with the parsed news, so setting the date
        // through it changes the list that is written out next.
        Value(news[0]).set("dateEnd", end);
        storage::writeFile(newsFile, asBytes(toJson(news)));
        options.contentFolder = served;
        return options;
    }

    /// Known before the fixture's members are.
    static inline double end = 0;
};

TEST_F(EndingNews, ANewsEntryLeavesTheListWithinASecondOfItsEnd)
{
    start();
    openJournal();
    tapTexture("imgs/ico_btn_01a_post.png");
    waitForText("The quarry is open");
    ASSERT_EQ(journal()->messageContent()->messageItemsList().size(), 2u);

    // Part of the entry's life has passed by now, so its full length is a sufficient limit. If
    // starting took 5 s, the entry ends after another 25 s and leaves the list by 26 s.
    waitUntil([] { return !findText("The quarry is open"); }, "the news to end", trunc32(LIFE));
    // The list may lag behind the end by up to a second.
    EXPECT_LE(server::now(), end + 1000);
    EXPECT_EQ(journal()->messageContent()->messageItemsList().size(), 1u);
    EXPECT_TRUE(findText("Noises from below"));
}

TEST_F(Journal, InAClanBattlesAreSharedOnceASecondAndANewBattleComesOnTop)
{
    start([](server::Account& account) { account.rate = 100; });
    local.joinClan(device, local.foundClan(local.seed()));
    waitUntil([] { return player().clan.hasClan(); }, "the clan");
    startRatedBattle();
    tapText(text("windows.battleFinish.okButton"), fightToTheEnd(false));
    waitForScreen(ScreenKind::BattleChoice);

    openJournal();
    // The reference stays valid through the next battle and the second visit, where the same list
    // must hold two items.
    const auto& items = journal()->battlesContent()->replayItems();
    ASSERT_EQ(items.size(), 1u);
    // Copied, because the item at index 0 will be another battle once the newer one is put on top.
    const std::string firstId = items[0]->replay()->id;
    const Ref<CustomButton> share = items[0]->shareButton();
    tapText(text("screens.Journal.share"), items[0]);
    tapText(text("windows.ShareReplay.shareBtn"));
    const auto isShared = [] {
        return std::ranges::any_of(player().clan.clan->messages,
                                   [](const auto& message) { return message->type == ClanMessage::TYPE_REPLAY; });
    };
    waitUntil(isShared, "the shared replay");
    // Sharing blocks the button at once, and the wait below expects it back within 3 s.
    EXPECT_TRUE(share->isDisabled());
    waitUntilIdle();
    wait(500);
    saveScreenshot("journal-clan");
    waitUntil([&] { return !share->isDisabled(); }, "the end of the share block", 3000);
    pressBack();
    waitForScreen(ScreenKind::BattleChoice);

    startRatedBattle();
    tapText(text("windows.battleFinish.okButton"), fightToTheEnd(false));
    waitForScreen(ScreenKind::BattleChoice);
    openJournal();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NE(items[0]->replay()->id, firstId) << "the newer battle stands first";
    EXPECT_EQ(items[1]->replay()->id, firstId);
    // The order is checked on screen as well as in the list: a smaller y lies higher.
    EXPECT_LT(items[0]->y(), items[1]->y());
}

TEST_F(Journal, AFailedFetchLeavesThePlayerOnTheMainScreenAndFreeToTouch)
{
    start();
    // One flag governs both requests, so clearing it further down makes both work again.
    bool fails = true;
    watch("replay.get.usersList", fails);
    watch("achievement.get", fails);
    for (const char* button : {"imgs/ico_btn_01a_message.png", "imgs/ico_btn_01a_achievements.png"}) {
        tapTexture(button);
        waitUntilIdle();
        // Both the screen on show and the manager's own record must stay on the main screen. If
        // they differed, later changes of screen would start from the wrong one.
        EXPECT_EQ(currentScreen()->kind(), ScreenKind::BattleChoice) << button;
        EXPECT_EQ(MainModeManager::instance()->currentScreen()->kind(), ScreenKind::BattleChoice) << button;
        wait(2000);
    }

    fails = false;
    wait(2000);
    // Opening the journal now shows that the failed attempts left nothing blocked.
    openJournal();
}

TEST_F(Journal, AClaimedRewardIsCountedAndTheAchievementMovesOn)
{
    start([](server::Account& account) {
        // Ten views are enough for two rewards in a row. The experience starts at 0, so that the
        // second reward is the one that brings the new level.
        account.achievements["replayView"].count = 10;
        account.xp = 0;
    });
    const int crystals = account().crystals;
    tapTexture("imgs/ico_btn_01a_achievements.png");
    waitForScreen(ScreenKind::Achievements);
    saveScreenshot("achievements");
    const int waiting = player().achievements.getAvailableDropsCount();
    ASSERT_GT(waiting, 0);

    tapText(text("screens.Achievements.take"));
    // The game counts the claim first; the server's crystals are awaited separately before the two
    // sides are compared.
    waitUntil([&] { return player().achievements.getAvailableDropsCount() == waiting - 1; }, "the first claim");
    waitUntil([&] { return account().crystals == crystals + 5; }, "the server's reward");
    EXPECT_EQ(player().money.hard.value(), account().crystals);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Watch 30 replays", "40", "15"})) << "the second level's reward waits";

    tapText(text("screens.Achievements.take"));
    // Counted from the start of the test: 5 crystals from the first reward and 15 from the second
    // make 20.
    waitUntil([&] { return account().crystals == crystals + 20; }, "the second claim");
    // The second reward's experience lifts the new player a level, whose screen comes first.
    waitForScreen(ScreenKind::PlayerLevelUp);
    // The level-up screen lies over the achievements and has to be left before they can be
    // checked.
    pressBack();
    waitForScreen(ScreenKind::Achievements);
    waitUntilIdle();
    EXPECT_FALSE(findText(text("screens.Achievements.take")));
    EXPECT_THAT(shownTexts(), Contains("/30")) << "the bar towards the third level";
}

} // namespace
} // namespace mq::test
