/*
 * Stores finished battles and keeps the lists that lead to them: the journals of accounts and the
 * TV list of each arena. save() writes a summary and a recording under one number, and the lists
 * hold just that number. A summary can thus be read, or its views counted, without loading the
 * inputs of the battle.
 */
#include "localserver/battle/Replays.h"

#include "localserver/Server.h"
#include "localserver/model/Lists.h"
#include "localserver/model/Roster.h"

namespace mq::server::replays {

namespace {

constexpr const char* SUMMARIES = "replay";
constexpr const char* RECORDINGS = "recording";
/// By arena id.
constexpr const char* TV_LISTS = "tv";
constexpr std::size_t JOURNAL_LENGTH = 25;
/// How far above an arena's threshold its exhibitions are fought.
constexpr int EXHIBITION_RATE_MARGIN = 100;

// Turns a missing document into an error the client can be told, so the callers can rely on having
// a record.
Value load(const Server& server, const char* collection, int replayId)
{
    const Value document = server.store.get(collection, std::to_string(replayId));
    if (!document.hasValue())
        throw ApiError("ReplayError.ReplayNotFound", "There is no such replay");
    return document;
}

int save(Server& server, const Battle& battle)
{
    Value players = Value::array();
    for (const std::size_t side : {0, 1}) {
        Value player = battle.seats[side].replayRecord();
        player.set("score", battle.match.score(side));
        // Matchmaker::reward() sets this, so a rated battle has to be settled before it is saved.
        player.set("rateDiff", battle.results[side]["rateDiff"].toInt());
        players.push(player);
    }
    // One counter numbers both collections, so that the same key finds the summary and its
    // recording.
    const int replayId = server.store.nextNumber(SUMMARIES);
    const std::string key = std::to_string(replayId);
    server.store.put(
        SUMMARIES, key,
        Value::object({{"_id", key}, {"creation", std::floor(now() / 1000)}, {"views", 0}, {"players", players}}));
    server.store.put(RECORDINGS, key, battle.match.recording());
    return replayId;
}

} // namespace

int addToJournals(Server& server, const Battle& battle)
{
    const int replayId = save(server, battle);
    // The battle is saved once and both journals refer to it. Simulated players get an entry as
    // well.
    for (const Seat& seat : battle.seats)
        pushKeepingLast(server.accounts.edit(seat.uid).journal, replayId, JOURNAL_LENGTH);
    return replayId;
}

void putOnTv(Server& server, int arenaId, int replayId)
{
    std::vector<int> replayIds = onTv(server, arenaId);
    // Just the number is dropped from a full list; the documents stay, since journals may still
    // refer to them.
    pushKeepingLast(replayIds, replayId, server.content.control.maxReplaysOnArena);
    server.store.put(TV_LISTS, std::to_string(arenaId), Value::arrayOf(replayIds));
}

// Fights a whole battle at once, without journals, rewards or a change of rating; its replay goes
// straight to the arena's list.
void stageExhibition(Server& server, int arenaId)
{
    const int rate = server.content.arenas.getItem(arenaId)->rate + EXHIBITION_RATE_MARGIN;
    const Account& first = pickSimulatedPlayer(server.random, server.accounts, rate);
    const Account& second = pickSimulatedPlayer(server.random, server.accounts, rate, first.uid);
    Battle battle(BattleKind::Friendly, server.content.battle, {Seat::of(first), Seat::of(second)}, arenaId,
                  server.random);
    // An infinite time means that the loop stops when the simulation reports the end.
    battle.match.advanceTo(Infinity);
    putOnTv(server, arenaId, save(server, battle));
}

std::vector<int> onTv(const Server& server, int arenaId)
{
    return intsOf(server.store.get(TV_LISTS, std::to_string(arenaId)));
}

Value summary(const Server& server, int replayId)
{
    const Value record = load(server, SUMMARIES, replayId);
    // The client finds its own side by the player id, which changes with the device.
    for (Value player : record["players"].items())
        player.set("pid", server.accounts.get(player["uid"].toInt()).pid);
    // The loop sets the pids through handles on the record's own items, so they show in what is
    // returned; nothing is put back into the store here.
    return record;
}

Value recording(const Server& server, int replayId)
{
    return load(server, RECORDINGS, replayId);
}

void countView(Server& server, int replayId)
{
    // Loading first makes an unknown number fail before anything is written.
    Value record = load(server, SUMMARIES, replayId);
    record.set("views", record["views"].toInt() + 1);
    server.store.put(SUMMARIES, std::to_string(replayId), record);
}

} // namespace mq::server::replays
