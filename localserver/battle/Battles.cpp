/*
 * Carries battles from loading through play to an end or a cancellation. A battle is held in two
 * places: `_live`, which update() walks to step it by the clock, and `_byPlayer`, through which a
 * human player's calls and events find it. update() drops a finished battle from `_live`, while
 * `_byPlayer` keeps it until the player leaves or enters another. Phase changes push their events
 * through tell(), which reaches just the players still mapped to that battle.
 */
#include "localserver/battle/Battles.h"

#include "localserver/battle/CommandFilter.h"
#include "localserver/battle/Replays.h"
#include "localserver/methods/Methods.h"
#include "platform/runtime/Runtime.h"

#include <fmt/format.h>

namespace mq::server {

namespace {

using Phase = Battle::Phase;

/// Milliseconds that the players get to load a battle.
constexpr double LOADING_LIMIT = 60'000;
/// Only an administrator's pause makes a battle last this long, and no client would resume it.
constexpr double RUNNING_LIMIT = 3'600'000;
/// Several a second throughout: more than hands can play, less than would swamp the opponent.
constexpr int MAX_COMMANDS_PER_PLAYER = 2000;

double timeInPhase(const Battle& battle)
{
    // end() does not reset `since`, so commands sent after the end are still timed from the start
    // of play.
    return static_cast<double>(runtime::getTimer() - battle.since);
}

// Anyone not in seat 0 counts as side 1, so the uid must already be known to sit in this battle.
std::size_t sideOf(const Battle& battle, int uid)
{
    return battle.seats[0].uid == uid ? 0 : 1;
}

std::string keyOf(const Battle& battle)
{
    // Sorting makes the key independent of the seats: "b" against "a" and "a" against "b" both
    // give "a_b".
    const auto [first, second] = std::minmax(battle.seats[0].pid, battle.seats[1].pid);
    return first + "_" + second;
}

} // namespace

Ref<Battle> Battles::prepare(BattleKind kind, Seats seats, int arenaId)
{
    const auto battle = create<Battle>(kind, _server.content.battle, std::move(seats), arenaId, _server.random);
    battle->since = runtime::getTimer();
    battle->match.onCommand.addHandler({battle, [this, &relayed = *battle](const battle::BaseCommand& command) {
                                            tellBoth(relayed, "command", Value::object({{"input", command.toJSON()}}));
                                        }});
    for (const Seat& seat : battle->seats) {
        if (!seat.isBot) {
            // Leaving comes before the new entry: the other way round, leave() would find the new
            // battle, still Prepared, and cancel it.
            leave(seat.uid);
            _byPlayer[seat.uid] = battle;
        }
    }
    _live.push_back(battle);
    return battle;
}

Ref<Battle> Battles::prepareFriendly(int firstUid, int secondUid, int arenaId)
{
    const Ref<Battle> battle =
        prepare(BattleKind::Friendly,
                {Seat::of(_server.accounts.get(firstUid)), Seat::of(_server.accounts.get(secondUid))}, arenaId);
    // Runs inside end(), before the results are sent.
    battle->onEnded.addHandler({this, [this](const Battle& ended) {
                                    replays::addToJournals(_server, ended);
                                    for (const Seat& seat : ended.seats)
                                        countAction(_server, _server.accounts.edit(seat.uid), "friendlyBattle");
                                }});
    return battle;
}

void Battles::markReady(int uid)
{
    const Ref<Battle> battle = latestOf(uid);
    // The client may not have been listening yet when its battle was cancelled.
    if (!battle || battle->isOver())
        return _server.sessions.push(uid, "battle.started.failed");
    battle->isReady[sideOf(*battle, uid)] = true;
    // Bots are ready from construction, so one human against a bot starts at once. The phase check
    // keeps a repeated call from starting the battle again.
    if (battle->phase == Phase::Prepared && battle->isReady[0] && battle->isReady[1])
        start(*battle);
}

void Battles::submit(int uid, const Value& record, bool isAdministrator)
{
    const Ref<Battle> battle = latestOf(uid);
    // An ended battle still relays: emotes are sent from the result dialog too.
    if (!battle || (battle->phase != Phase::Running && battle->phase != Phase::Ended))
        throw ApiError(NOT_IN_BATTLE, "The player is in no battle");
    const std::size_t side = sideOf(*battle, uid);
    // Counted before the command is checked, so refused ones use up the allowance too: the 2000th
    // passes, the 2001st does not.
    require(++battle->commandsSent[side] <= MAX_COMMANDS_PER_PLAYER, "Too many commands");
    const Seat& seat = battle->seats[side];
    battle->match.submit(admitCommand(record, seat, isAdministrator), seat.pid, timeInPhase(*battle));
}

void Battles::leave(int uid)
{
    const Ref<Battle> battle = latestOf(uid);
    // Erased before any cancelling, so that the opponent hears of it but the leaver does not.
    _byPlayer.erase(uid);
    if (!battle || battle->isOver())
        return;
    if (battle->phase == Phase::Prepared || battle->kind == BattleKind::Pve || battle->kind == BattleKind::Practice)
        cancel(*battle, "a player left");
}

Value Battles::resume(const Account& account)
{
    const Ref<Battle> battle = latestOf(account.uid);
    // Another device has another player id, and would not find itself in the battle.
    if (!battle || battle->phase != Phase::Running || battle->seats[sideOf(*battle, account.uid)].pid != account.pid) {
        // This also cancels a battle that was still loading; a running rated or friendly one goes
        // on without the player.
        leave(account.uid);
        return Value::object({{"finished", true}});
    }
    return recordOf(account);
}

Value Battles::recordOf(const Account& account) const
{
    const Ref<Battle> battle = latestOf(account.uid);
    if (!battle || battle->isOver() || battle->seats[sideOf(*battle, account.uid)].pid != account.pid)
        return Value::object({{"finished", true}});
    const Value kind = static_cast<int>(battle->kind);
    // Still loading: there is no state to take up yet, but the battle is there.
    if (battle->phase != Phase::Running)
        return Value::object({{"finished", false}, {"type", kind}});
    Value state = battle->match.recording();
    state.set("worldState", battle->match.stateRecord());
    return Value::object({{"finished", false}, {"type", kind}, {"state", state}});
}

void Battles::update()
{
    // Walks a copy, because handlers of the battle's signals may prepare another battle and so
    // grow `_live`.
    for (const Ref<Battle>& battle : std::vector(_live)) {
        if (battle->phase == Phase::Running)
            step(*battle);
        else if (battle->phase == Phase::Prepared && timeInPhase(*battle) > LOADING_LIMIT)
            cancel(*battle, "a player did not come");
    }
    std::erase_if(_live, [](const Ref<Battle>& battle) { return battle->isOver(); });
}

Ref<Battle> Battles::latestOf(int uid) const
{
    const auto found = _byPlayer.find(uid);
    return found == _byPlayer.end() ? nullptr : found->second;
}

Ref<Battle> Battles::findByKey(std::string_view key) const
{
    for (const auto& [uid, battle] : _byPlayer) {
        if (keyOf(*battle) == key)
            return battle;
    }
    return nullptr;
}

void Battles::start(Battle& battle)
{
    battle.phase = Phase::Running;
    // Restarts the clock so that loading does not count as play: after 20 s of loading, a step 5 s
    // into the battle advances the match to 5000, not 25000.
    battle.since = runtime::getTimer();
    tellBoth(battle, "battle.started", Value::object({{"time", now()}}));
    battle.onStarted.send();
}

void Battles::step(Battle& battle)
{
    if (timeInPhase(battle) > RUNNING_LIMIT)
        return cancel(battle, "it did not end");
    try {
        battle.match.advanceTo(timeInPhase(battle));
    } catch (const std::exception& error) {
        // A match that throws costs its own battle alone; update() goes on to the others.
        return cancel(battle, error.what());
    }
    if (battle.match.hasEnded())
        end(battle);
}

void Battles::end(Battle& battle)
{
    battle.phase = Phase::Ended;
    // The handlers fill `results`, so they must run before the loop sends them. The phase is
    // already Ended, so a handler that makes a player leave cannot cancel this battle.
    battle.onEnded.send(battle);
    const Value state = battle.match.stateRecord();
    for (const std::size_t side : {0, 1}) {
        battle.results[side].set("state", state);
        tell(battle, side, "battle.result", battle.results[side]);
    }
    tellBoth(battle, "battle.finish");
    _server.log(fmt::format("Battle {} ended {}:{}", keyOf(battle), battle.match.score(0), battle.match.score(1)));
}

void Battles::cancel(Battle& battle, std::string_view reason)
{
    // Set first, so that a leave() from a handler finds the battle over and does not cancel it
    // twice.
    battle.phase = Phase::Cancelled;
    tellBoth(battle, "battle.started.failed");
    battle.onCancelled.send();
    _server.log(fmt::format("Battle {} was cancelled: {}", keyOf(battle), reason));
}

void Battles::tell(const Battle& battle, std::size_t side, const char* event, const Value& payload)
{
    // A player who has moved on would take the event for one of the new battle.
    const int uid = battle.seats[side].uid;
    // Bots are not entered in `_byPlayer`, so nothing is pushed for their seats.
    if (latestOf(uid) == &battle)
        _server.sessions.push(uid, event, payload);
}

void Battles::tellBoth(const Battle& battle, const char* event, const Value& payload)
{
    tell(battle, 0, event, payload);
    tell(battle, 1, event, payload);
}

} // namespace mq::server
