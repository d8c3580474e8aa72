// The server restarts while the game goes on, and later an event is lost with the connection: the game recovers it
// from the server's log as it would any other, since the restarted server goes on numbering the run's events where it
// left off.

#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/logicServer/commands/BaseCommand.h"
#include "game/model/LockStepManager.h"
#include "game/model/ReplayData.h"
#include "localserver/Server.h"
#include "sapi/socket/TBSocket.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/server/FaultRelay.h"
#include "tests/support/server/ProtocolClient.h"

#include <sqlite3.h>

namespace mq::test {
namespace {

using namespace game;

class EventsAcrossRestart : public BattleJourney {
protected:
    EventsAcrossRestart() { allowError("SOCKET CLOSED"); }

    /// The ids of the battle's commands that the game has, in the order of their stamps.
    static std::vector<double> shownCommands()
    {
        const Ref<ReplayData> replay = lockStep()->getReplay();
        std::vector<double> ids;
        for (const Ref<battle::BaseCommand>& command : replay->inputs)
            ids.push_back(command->id);
        return ids;
    }

    std::vector<double> serversCommands() const
    {
        std::vector<double> ids;
        for (const Ref<battle::BaseCommand>& command : serversBattle()->match.commands())
            ids.push_back(command->id);
        return ids;
    }

    /// Until the game is connected again and has asked for what it missed.
    void waitForTheReconnect()
    {
        waitUntil([&] { return local->sessions.isOnline(account().uid); }, "the reconnect");
        skip(2000);
    }
};

TEST_F(EventsAcrossRestart, ACardPlayLostWithTheConnectionAfterARestartIsRecoveredAndTheBattleEndsInStep)
{
    FaultRelay relay(local);
    start();
    // The run has heard more events before the restart than the battle brings before its card play.
    local->transact([&] {
        for (int event = 0; event < 50; ++event)
            local->sessions.push(account().uid, "start");
    });
    wait(500);
    local.restart();
    waitForTheReconnect();

    startRatedBattle();
    skip(3000);
    // The connection breaks as the play is answered, and its command goes out after it into nothing.
    relay.breakAnswers("battle.input", AnswerFault::Reset);
    playCard();
    waitUntil([&] { return relay.broken("battle.input") == 1; }, "the cut");
    waitForTheReconnect();
    waitUntil([&] { return shownCommands() == serversCommands(); },
              "the game to hold every command of the server's battle", 10'000);

    fightToTheEnd();
    EXPECT_FALSE(find<MessageBoxWindow>());
}

TEST_F(EventsAcrossRestart, TheOpponentsPlaysWhileTheGameIsCutOffAreRecoveredOnceEachAndTheBattleEndsInStep)
{
    start();
    startRatedBattle();
    skip(3000);
    playCard();
    waitUntil([&] { return !serversCommands().empty() && shownCommands() == serversCommands(); }, "the first play");

    // Away for long enough that the opponent plays, and the game hears none of it until it asks after the reconnect.
    sapi::TBSocket::reconnectIsBlocked = true;
    local->network.closeAll();
    const std::size_t before = serversCommands().size();
    waitUntil([&] { return serversCommands().size() > before; }, "the opponent's play during the cut", 20'000);
    sapi::TBSocket::reconnectIsBlocked = false;
    EXPECT_LT(shownCommands().size(), serversCommands().size());

    waitForTheReconnect();
    waitUntil([&] { return shownCommands() == serversCommands(); },
              "the game to hold every command of the server's battle, each once", 10'000);
    fightToTheEnd();
    EXPECT_FALSE(find<MessageBoxWindow>());
}

TEST_F(EventsAcrossRestart, PlaysThatTheStoreCannotTakeForAWhileReachTheGameLateButEachOnceAndInStep)
{
    start();
    startRatedBattle();
    skip(3000);
    // Another writer holds the server's store while the opponent plays. The server's complaints would reach the game's
    // handler of uncaught errors, and its box, only because the two share this process.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((local->options.stateFolder / "store.sqlite").c_str(), &other), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(other, sqlite3_close);
    allowError("database is locked");
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::size_t before = serversCommands().size();
    waitUntil([&] { return serversCommands().size() > before; }, "the opponent's play", 20'000);
    skip(1000);
    EXPECT_LT(shownCommands().size(), serversCommands().size());
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);

    waitUntil([&] { return shownCommands() == serversCommands(); },
              "the game to hold every command of the server's battle, each once", 10'000);
    EXPECT_TRUE(fightToTheEnd());
    EXPECT_EQ(shownCommands(), serversCommands());
}

TEST_F(EventsAcrossRestart, AnEventLogThatTheServerCannotReadAfterACutEndsInABoxAndTheNextLoginPlays)
{
    start();
    local->transact([&] {
        for (int event = 0; event < 3; ++event)
            local->sessions.push(account().uid, "start");
    });
    wait(500);
    sapi::TBSocket::reconnectIsBlocked = true;
    local->network.closeAll();
    local->transact([&] { local->sessions.push(account().uid, "start"); });
    {
        sqlite3* store = nullptr;
        ASSERT_EQ(sqlite3_open((local->options.stateFolder / "store.sqlite").c_str(), &store), SQLITE_OK);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(store, sqlite3_close);
        const std::string damage =
            fmt::format("UPDATE documents SET body = '{{\"event\": \"sta' WHERE collection = 'events.{}' AND key = '1'",
                        account().uid);
        ASSERT_EQ(sqlite3_exec(store, damage.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    allowError("Fatal error triggered");
    sapi::TBSocket::reconnectIsBlocked = false;
    const auto box = waitFor<MessageBoxWindow>();
    EXPECT_TRUE(findText(text("alert.error.message"), box));
    EXPECT_TRUE(findText(text("alert.error.btn"), box));
    saveScreenshot("events-unreadable");

    // The restarted game logs in afresh, which the damage does not stand in the way of, even on a restarted server.
    local.restart();
    ProtocolClient nextRun(device);
    nextRun.logIn();
    nextRun.call("replay.get.topList");
    local->transact([&] { local->sessions.push(account().uid, "start"); });
    EXPECT_EQ(nextRun.awaitEvent("start")["__id"], 0);
}

} // namespace
} // namespace mq::test
