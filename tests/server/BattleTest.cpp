/*
 * Drives battles through the client protocol against a server living in the test process, and
 * checks the answers, the relayed commands and the accounts afterwards. A battle is prepared or
 * searched for, then started, then fed with inputs until its result event comes. Time is moved by
 * the runtime calls, so the order of waiting and sending is part of each test. The strongest check
 * is a replay: the start state and the relayed commands go through a separate LogicCore, which
 * must reach the state that the server reported. Some tests also reach past the protocol into the
 * server's own battle and account objects.
 */
#include "game/logicServer/commands/Commands.h"
#include "localserver/battle/Replays.h"
#include "tests/server/ServerFixture.h"

namespace mq::test {

namespace {

using server::Account;

// In milliseconds, like the other waits here. A battle in which the player does nothing runs until
// its own end, so its result needs a far longer wait than an ordinary event.
constexpr std::int64_t LONGEST_BATTLE = 250'000;

server::Options withPatientSearch()
{
    // Everything but botWait comes from the local defaults. That one field is put back to the
    // server's own default, so that a second player has time to arrive before a bot takes the
    // place.
    server::Options options = LocalServer::defaults();
    options.botWait = server::Options().botWait;
    return options;
}

Value inputOf(const battle::BaseCommand& command)
{
    // The input methods expect the command under the key "input", not as the whole parameter
    // object.
    return Value::object({{"input", command.toJSON()}});
}

void makeMighty(Account& player)
{
    // Levels this high let a few plays decide the battle, which the tests that need a victory rely
    // on. The loop binds by reference, so the levels land in the account itself and not in copies.
    player.level = 10;
    for (auto& [id, card] : player.cards)
        card.level = 30;
}

class Battle : public ServerFixture {
protected:
    Battle() : ServerFixture(withPatientSearch()) {}

    Value searchUntilFound()
    {
        // An empty answer means that this search ended without an opponent, so the search is sent
        // again. The state is kept outside the lambda because the call that finds a battle is also
        // the one that carries its start state.
        Value state;
        waitUntil([&] { return (state = call("battle.search")).size() > 0; });
        return state;
    }

    /// Plays the first card of the hand at the bridge, as often as it can, until the result comes.
    Value playToTheEnd(const char* inputMethod)
    {
        // Holding the Ref keeps the battle readable after it has ended, when the loop asks
        // isOver() a last time. The wait stands in the loop's step, so the first card is played at
        // once and later ones 2000 ms apart.
        const Ref<server::Battle> battle = local->battles.latestOf(account().uid);
        for (; !battle->isOver(); runtime::runFor(2000)) {
            // The index walks through the first four entries of nextCards: plays 0, 1, 2 and 3
            // take entries 0 to 3, and play 4 takes entry 0 again. A card that cannot be played at
            // the moment therefore does not hold up the others.
            const double cardId =
                battle->match.state().gameState->requirePlayer(device.pid()).nextCards.at(_plays++ % 4);
            client.call(inputMethod, inputOf(battle::UseCommand(6.5, 21, cardId)));
        }
        return client.awaitEvent("battle.result");
    }

    /// What a client ends with after these commands.
    Value simulate(const Value& startState, const std::vector<Value>& inputs) const
    {
        // The core is fresh and shares nothing with the server's match but the content, so equal
        // states mean that the start state and the inputs alone determine the outcome.
        battle::LogicCore core;
        core.load(startState, local->content.battle);
        for (const Value& input : inputs)
            core.addInput(input);
        // All inputs are queued before time moves, since a command added after the end could no
        // longer take part. Advancing to Infinity returns once the battle is over.
        core.advanceTo(Infinity);
        return core.world->state->snapshot()->toJSON();
    }

private:
    // Kept across calls of playToTheEnd, so a further call would go on in the rotation instead of
    // starting it again.
    std::size_t _plays = 0;
};

} // namespace

TEST_F(Battle, TwoPlayersMeetAndEndOnTheStateThatTheyComputeThemselves)
{
    edit(makeMighty);
    const Device loser = local.seed([](Account& player) { player.rate = 12; });
    ProtocolClient other(loser);
    other.logIn();
    // Sent without waiting for the answer, which comes only when the second player searches. A
    // blocking call here would use up the wait before the other client had asked.
    const int search = client.send("battle.search");
    runtime::runFor(500);
    const Value start = other.call("battle.search");
    EXPECT_EQ(client.awaitAnswer(search)["response"], start);
    // The one who searched first stands first, which the later checks on player 0 rely on.
    EXPECT_EQ(start["players"], Value::array({device.pid(), loser.pid()}));

    call("battle.start");
    runtime::runFor(1000);
    EXPECT_TRUE(client.events.empty()) << "the other player is still loading";
    other.call("battle.start");
    EXPECT_NEAR(client.awaitEvent("battle.started")["time"].toNumber(), server::now(), 100);
    for (const int cardId : account().deckCards())
        other.call("battle.input", inputOf(battle::UseCommand(17.5, 16, cardId)));
    const Value won = playToTheEnd("battle.input");
    const Value lost = other.awaitEvent("battle.result");
    // Each client is checked with the commands that it received itself, so a command relayed to
    // just one of them would make the states differ.
    EXPECT_EQ(won["state"], simulate(start, client.eventsNamed("command")));
    EXPECT_EQ(lost["state"], simulate(start, other.eventsNamed("command")));

    // The winner goes from 0 to 31. The loser had 12 and ends on 0, so the loss is no larger than
    // what there was to lose.
    EXPECT_EQ(won["rateDiff"], 31);
    EXPECT_EQ(won["chest"]["index"], 1);
    EXPECT_EQ(lost["rateDiff"], -12);
    EXPECT_FALSE(lost.has("chest"));
    EXPECT_EQ(account().rate, 31);
    EXPECT_EQ(account().kingChestStars, 3);
    EXPECT_EQ(local.account(loser).rate, 0);

    const Value entry = other.call("replay.get.usersList")[0];
    EXPECT_EQ(entry["players"][0]["score"], 3);
    EXPECT_EQ(call("replay.get.topList")[0]["replays"][0], entry);
    const Value replay = client.call("replay.get.full", Value::object({{"replayId", entry["_id"]}}))["result"];
    // The stored replay has to be complete: its initial state and inputs, simulated anew, lead to
    // the same final state as the live battle.
    EXPECT_EQ(simulate(replay["initialState"], replay["inputs"].items()), won["state"]);
}

TEST_F(Battle, ALonePlayerCanCancelOrGetsABotThatAttacks)
{
    // The call returns after the wait has run out, and by then the player is out of the queue.
    // That is why the second player, asking next, is not matched with the first.
    EXPECT_EQ(call("battle.search").size(), 0u);
    ProtocolClient other(local.seed());
    other.logIn();
    EXPECT_EQ(other.call("battle.search").size(), 0u) << "the first player has stopped asking";
    runtime::runFor(5000);

    const std::int64_t began = runtime::getTimer();
    EXPECT_THAT(searchUntilFound()["players"][1].toString(), testing::HasSubstr("bot"));
    EXPECT_LT(runtime::getTimer() - began, 5000);
    call("battle.start");
    const Value result = client.awaitEvent("battle.result", LONGEST_BATTLE);
    // The player sends no input at all, so a score for side 1 shows that the bot attacked on its
    // own. The account's rate is still 0, hence the loss costs nothing.
    EXPECT_GT(local->battles.latestOf(account().uid)->match.score(1), 0);
    EXPECT_EQ(result["rateDiff"], 0);
}

TEST_F(Battle, APlayerMayOnlyPlayOwnCardsAndSendEmotes)
{
    using namespace battle;
    call("practice.battle.prepare");
    call("practice.battle.start");
    // Most entries differ in one respect from something accepted below: card 26 instead of 5, an
    // absurd coordinate, a command in the bot's name, a cheat, a wrapper within a wrapper, a smile
    // number or text out of bounds. A single wrapper around a valid smile is accepted.
    const Ref<BaseCommand> refused[] = {
        create<UseCommand>(12, 25, 26),
        create<UseCommand>(1e300, 25, 5),
        create<BotUseCommand>(12, 25, 5, "bot.1"),
        create<TimeCommand>(1, 1, 1),
        create<StateCommand>(Value::object()),
        create<TraceCommand>(),
        create<PlayerAbilityCommand>(Value::object({{"libId", 5}})),
        create<CheatCommand>(CheatCommand::MANA),
        CheatCommand::wrap(CheatCommand(CheatCommand::KILL_UNITS)),
        CheatCommand::wrap(*CheatCommand::wrap(SmileCommand(1, true))),
        CheatCommand::wrap(SmileCommand(5, true)),
        create<SmileCommand>(std::string(500, 'a'), false),
    };
    for (const auto& command : refused)
        EXPECT_EQ(client.refusal("practice.battle.input", inputOf(*command)), NOT_ALLOWED) << toJson(command->toJSON());
    // A refusal must also leave no trace with the clients, as a relayed command would enter their
    // simulations.
    EXPECT_TRUE(client.eventsNamed("command").empty());

    // The sender's id, timeStamp and pid are all false and "junk" is unknown. The server puts in
    // its own values for the first three and drops the last, while localId comes back unchanged.
    call("practice.battle.input", R"({"input": {"action": 3, "cardId": 5, "x": 12, "y": 25, "localId": 70,
        "id": 9, "timeStamp": 99999, "pid": "bot.1", "junk": 1}})");
    client.call("practice.battle.input", inputOf(*CheatCommand::wrap(SmileCommand("Good luck", false))));
    client.call("practice.battle.input", inputOf(SmileCommand(2, true)));
    // Any further round trip will do: once it is answered, the relayed commands have arrived as
    // well.
    call("alive");
    const std::vector<Value> relayed = client.eventsNamed("command");
    ASSERT_EQ(relayed.size(), 3u);
    Value play = relayed[0]["input"];
    EXPECT_LT(play["timeStamp"].toNumber(), 2000);
    // The stamp depends on when the call was handled, so it is bounded first and then removed to
    // compare the rest exactly.
    play.remove("timeStamp");
    EXPECT_EQ(
        play,
        Value::object(
            {{"action", 3}, {"cardId", 5}, {"x", 12}, {"y", 25}, {"localId", 70}, {"id", 0}, {"pid", device.pid()}}));
    EXPECT_EQ(relayed[1]["input"]["params"][0]["smileId"], "Good luck");
}

TEST_F(Battle, ALoginResumesARunningBattleButNotOneThatWasLeft)
{
    const Value start = call("pve.battle.prepare", R"({"type": "normal"})");
    call("pve.battle.start");
    client.call("pve.battle.input", inputOf(battle::UseCommand(12, 25, 5)));
    runtime::runFor(2000);

    const Value battle = client.logIn()["game"]["battle"];
    EXPECT_EQ(battle["finished"], false);
    EXPECT_EQ(battle["type"], 1);
    // A resuming client gets both the way from the beginning (initial state and inputs) and a
    // snapshot of about now, here 2000 ms give or take 200.
    EXPECT_EQ(battle["state"]["initialState"], start);
    EXPECT_EQ(battle["state"]["inputs"][0]["cardId"], 5);
    EXPECT_NEAR(battle["state"]["worldState"]["timeStamp"].toNumber(), 2000, 200);

    call("pve.battle.exit");
    EXPECT_FALSE(client.logIn()["game"]["battle"].has("state"));
}

TEST_F(Battle, ABattleFailsWhenAPlayerDoesNotComeOrItsSimulationBreaks)
{
    const int absentee = local.account(local.seed()).uid;
    // The battle is set up directly on the server, inside a transaction, because the absent player
    // has no connection through which to accept it.
    local->transact([&] { local->battles.prepareFriendly(account().uid, absentee, 1); });
    call("battle.start");
    runtime::advanceVirtualTime(60'000);
    client.awaitEvent("battle.started.failed");

    becomeAdministrator();
    // Without this the failure event of the first half would satisfy the second wait.
    client.events.clear();
    call("practice.battle.prepare");
    call("practice.battle.start");
    // An administrator may send a command that players are refused, and this one plays card 26 in
    // the player's own name. It gets past the check on input and makes the simulation fail
    // instead.
    client.call("practice.battle.input", inputOf(battle::BotUseCommand(12, 25, 26, device.pid())));
    client.awaitEvent("battle.started.failed");
    // An empty refusal means that the call was accepted: the failed battle does not block a new
    // one.
    EXPECT_EQ(refusal("practice.battle.prepare"), "");
}

TEST_F(Battle, AnAdministratorCheatsAndComparesStates)
{
    becomeAdministrator();
    const std::string bot = call("practice.battle.prepare")["players"][1].toString();
    call("practice.battle.start");
    client.call("practice.battle.input", inputOf(battle::CheatCommand(battle::CheatCommand::MANA)));
    runtime::runFor(2500);

    const Value state = call("battle.state", R"({"state": {"timeStamp": 2000}})");
    EXPECT_EQ(state["gameState"]["unlimitedMana"], true);
    // Three ways to the same state: asked for by time, taken from the log at index 2, and
    // recalculated at index 2.
    EXPECT_EQ(call("battle.log")[2], state);
    EXPECT_EQ(client.call("battle.recalculate", Value::object({{"key", device.pid() + "_" + bot}}))["result"][2],
              state);
    // A time far in the future is not simulated up to. The answer stays near the point that the
    // battle has reached, a little over 2500 ms.
    EXPECT_LT(call("battle.state", R"({"state": {"timeStamp": 1e15}})")["timeStamp"].toNumber(), 4000);
}

TEST_F(Battle, BeatingTheLastBossCompletesTheArenaAndOpensTheNext)
{
    edit([](Account& player) {
        makeMighty(player);
        player.pve.level = player.pve.bot = 3;
        player.gold = 500;
    });
    const Value start = call("pve.battle.prepare", R"({"type": "normal"})");
    EXPECT_EQ(start["gameState"]["players"][1]["abilities"].size(), 1u);
    call("pve.battle.start");
    EXPECT_EQ(client.awaitEvent("pve.energyUpdate")["energy"], 8);
    const Value result = playToTheEnd("pve.battle.input");
    EXPECT_EQ(result["state"], simulate(start, client.eventsNamed("command")));
    EXPECT_EQ(result["pve"],
              parseJson(R"({"arena": 1, "level": 3, "bot": 3, "isCompleted": true, "energy": 8, "energyScale": 4})"));
    // The gold began at 500, so whatever lies above that must be the chest's.
    EXPECT_EQ(result["chest"][0]["value"], account().gold - 500);

    EXPECT_EQ(refusal("pve.battle.prepare", R"({"type": "normal"})"), NOT_ALLOWED);
    EXPECT_EQ(refusal("pve.battle.prepare", R"({"type": "random"})"), "");
    // Energy is still 8 although a random battle has been prepared since: preparing alone does not
    // spend any.
    EXPECT_EQ(call("pve.unlock"),
              parseJson(R"({"arena": 2, "level": 0, "bot": 0, "isCompleted": false, "energy": 8, "energyScale": 4})"));
    // Before the unlock the gold was 500 plus the chest, now it equals the chest, so opening the
    // next arena cost exactly 500.
    EXPECT_EQ(result["chest"][0]["value"], account().gold);
}

TEST_F(Battle, EveryMainBossBringsItsAbilitiesAndBeatsAnIdlePlayer)
{
    for (const auto& arena : local->content.pveArenas.list()) {
        for (int level = 0; level < std::ssize(arena->levels); ++level) {
            SCOPED_TRACE(arena->getGeneralBossIDByLevel(level));
            // The whole pve record is replaced, with energy at 10 every time, so that no iteration
            // depends on the one before or runs short of energy.
            edit([&](Account& player) { player.pve = {.arena = arena->id, .level = level, .bot = 3, .energy = 10}; });
            call("pve.battle.prepare", R"({"type": "normal"})");
            server::Match& match = local->battles.latestOf(account().uid)->match;
            // The match is advanced directly, without a start or any input, which leaves the
            // player idle and makes winner 1 the boss.
            match.advanceTo(Infinity);
            EXPECT_FALSE(match.state().gameState->players[1]->abilities.empty());
            EXPECT_EQ(match.winner(), 1u);
        }
    }
}

TEST_F(Battle, EnergyRecoversAndEachRefillIsDearer)
{
    edit([](Account& player) { player.pve.energy = 0; });
    EXPECT_EQ(refusal("pve.battle.prepare", R"({"type": "normal"})"), NOT_ALLOWED);
    runtime::advanceVirtualTime(25 * 60'000);
    // One unit returns every 10 minutes: 25 minutes give 2, and the 5 left over count towards the
    // third, which is there after 30.
    EXPECT_EQ(client.awaitEvent("pve.energyUpdate")["energy"], 2);
    runtime::advanceVirtualTime(5 * 60'000);
    EXPECT_EQ(client.logIn()["game"]["pve"]["energy"], 3);

    EXPECT_EQ(call("pve.energy.buy", R"({"id": 4})")["pve"]["energyScale"], 5);
    // The scale has moved from 4 to 5, so the same request with id 4 is not accepted a second
    // time. A day later the scale is back at 4.
    EXPECT_EQ(refusal("pve.energy.buy", R"({"id": 4})"), NOT_ALLOWED);
    EXPECT_EQ(client.eventsNamed("pve.energyUpdate").back()["energy"], 10);
    EXPECT_EQ(account().crystals, 90);
    runtime::advanceVirtualTime(24 * 60 * 60'000);
    EXPECT_EQ(client.logIn()["game"]["pve"]["energyScale"], 4);
}

TEST_F(Battle, AnExhibitionIsShownOnTheTvAndEachViewerCountsOnce)
{
    local->transact([&] { server::replays::stageExhibition(*local, 2); });
    // Asks the server anew on every use, so each check sees the views as they are then.
    const auto shown = [&] { return Value(call("replay.get.topList")[1]["replays"][0]); };
    EXPECT_EQ(shown()["isViewed"], false);
    for (int time = 0; time < 2; ++time)
        client.call("replay.view", Value::object({{"id", shown()["_id"]}, {"from", "tv"}}));
    EXPECT_EQ(shown()["isViewed"], true);
    EXPECT_EQ(shown()["views"], 1);
    // The repeated view counts neither for the replay nor for the achievement.
    EXPECT_EQ(client.eventsNamed("achievement.process").size(), 1u);
    EXPECT_EQ(refusal("replay.get.full", R"({"replayId": "77"})"), "ReplayError.ReplayNotFound");
}

TEST_F(Battle, DelayedMessagesCanOvertakeEachOther)
{
    // The hook sets the delay of each message through its reference parameter. Holding back
    // battle.started alone lets messages sent after it arrive first.
    local->api.latency = [](const Value& message, double& delay) {
        delay = message["event"] == "battle.started" ? 900 : 0;
    };
    call("pve.battle.prepare", R"({"type": "normal"})");
    call("pve.battle.start");
    client.awaitEvent("battle.started");
    // The events are kept in order of arrival, so the front one is what came first and not what
    // was sent first.
    EXPECT_EQ(client.events.front()["response"]["__id"], 1);
}

} // namespace mq::test
