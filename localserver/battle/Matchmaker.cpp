/*
 * Keeps one entry for each searching player, turns two of them, or one and a simulated player,
 * into a battle, and pays out when it ends. search() holds the request, then looks for an
 * opponent; begin() prepares the battle, subscribes settle() and answers the held requests with
 * the initial state. The entries are shared with update() and the release timer, and a filled
 * reply is the sign that a player can be paired.
 */
#include "localserver/battle/Matchmaker.h"

#include "game/logicServer/commands/Commands.h"
#include "localserver/battle/Replays.h"
#include "localserver/methods/Methods.h"
#include "localserver/model/Roster.h"

#include <algorithm>

namespace mq::server {

namespace {

constexpr double HOLD_TIME = 1000;
/// A player who has not asked again this long after the last request has stopped searching.
constexpr double SEARCH_EXPIRY = 3 * HOLD_TIME;

constexpr int EVEN_STAKE = 30;
/// The stake moves by a point for this much difference in rating, up to half of the even stake.
constexpr int RATE_PER_POINT = 12;
/// Each chest of an arena's list is won this many times as often as the next.
constexpr double CHEST_RARITY_STEP = 3;

double elapsed()
{
    return static_cast<double>(runtime::getTimer());
}

// Ranges from 15 to 45. A winner at 1060 against a loser at 1000 gets 30 - 5 = 25; a winner at
// 1000 against 1240 would get 20 extra, cut to 15, so 45. The integer division ignores a
// difference below 12.
int stakeOf(const Seat& winner, const Seat& loser)
{
    return EVEN_STAKE + std::clamp((loser.rate - winner.rate) / RATE_PER_POINT, -EVEN_STAKE / 2, EVEN_STAKE / 2);
}

// Moves on to the next chest with a chance of 1 in 4, and the last one takes what is left: three
// chests come at 12, 3 and 1 in 16. Returns 0 when the arena has no chest of the default type.
int drawChest(const Content& content, Random& random, int arenaId)
{
    int chestId = 0;
    for (const auto& chest : content.chests.getChestsByArena(arenaId)) {
        if (chest->type != game::ChestLibrary::TYPE_DEFAULT)
            continue;
        chestId = chest->id;
        if (!random.getBool(1 / (CHEST_RARITY_STEP + 1)))
            break;
    }
    return chestId;
}

void countPlays(const Match& match, const Seat& seat, Account::Statistics& statistics)
{
    for (const auto& command : match.commands()) {
        if (const auto play = command.as<battle::UseCommand>(); play && play->pid == seat.pid)
            ++statistics.plays[trunc32(play->cardId)];
    }
}

} // namespace

void Matchmaker::search(int uid, const Call::Reply& reply)
{
    // An entry that exists keeps its first time, so the wait for a bot adds up over repeated
    // requests.
    Search& search = _searches.try_emplace(uid, Search{.firstAsked = elapsed()}).first->second;
    hold(uid, search, reply);

    const Account& player = _server.accounts.get(uid);
    // An entry without a reply is passed over: its player is between two requests or has stopped
    // asking.
    const auto other =
        std::ranges::find_if(_searches, [&](const auto& entry) { return entry.first != uid && entry.second.reply; });
    if (other != _searches.end())
        begin({Seat::of(_server.accounts.get(other->first)), Seat::of(player)});
    else if (elapsed() - search.firstAsked >= _server.options.botWait)
        begin({Seat::of(player),
               Seat::of(pickSimulatedPlayer(_server.random, _server.accounts, player.rate)).evenWith(player)});
}

void Matchmaker::update()
{
    for (auto& [uid, search] : _searches) {
        if (!_server.sessions.isOnline(uid))
            answer(search, Value());
    }
    // Expiry counts from the last request, so an entry survives the short gap before the client
    // asks again.
    std::erase_if(_searches, [](const auto& entry) { return elapsed() - entry.second.lastAsked >= SEARCH_EXPIRY; });
}

void Matchmaker::hold(int uid, Search& search, const Call::Reply& reply)
{
    // An earlier request of the same player must be answered first, or its reply would be
    // overwritten and its timer would release the new one too soon.
    answer(search, Value());
    search.reply = reply;
    search.lastAsked = elapsed();
    // The timer keeps the uid and not the entry, which may be gone when it fires; release() looks
    // it up again.
    search.release = runtime::setPeerTimeout(HOLD_TIME, {this, [this, uid] { release(uid); }});
}

void Matchmaker::release(int uid)
{
    _server.transact([&] {
        if (const auto found = _searches.find(uid); found != _searches.end())
            answer(found->second, Value());
    });
}

void Matchmaker::answer(Search& search, const Value& response)
{
    runtime::cancel(std::exchange(search.release, 0));
    // The reply is taken out before it is called, so the entry no longer counts as held while the
    // call runs.
    std::exchange(search.reply, {})(response);
}

void Matchmaker::begin(Seats seats)
{
    // A bot's rating does not count: a player at 900 against a bot at 1300 fights in the arena for
    // 900, but two players at 900 and 1300 in the one for 1300. Must be read before the seats are
    // moved.
    const int rate = std::max(seats[0].rate, seats[1].isBot ? 0 : seats[1].rate);
    const Ref<Battle> battle = _server.battles.prepare(BattleKind::Matchmaking, std::move(seats),
                                                       _server.content.arenas.getCurrentArena(rate)->id);
    battle->onEnded.addHandler({this, &Matchmaker::settle});
    for (const Seat& seat : battle->seats) {
        // Extracting ends the search, so the player cannot be paired again, and keeps the entry
        // alive until it is answered. A seat with no search is skipped.
        if (auto search = _searches.extract(seat.uid))
            answer(search.mapped(), battle->match.initialState());
    }
}

void Matchmaker::settle(Battle& battle)
{
    // Both rewards come before the replay is saved, because the summary copies the "rateDiff" that
    // they set.
    reward(battle, 0);
    reward(battle, 1);
    replays::putOnTv(_server, battle.arenaId, replays::addToJournals(_server, battle));
}

void Matchmaker::reward(Battle& battle, std::size_t side)
{
    constexpr int FULL_SCORE = 3;
    Account& account = _server.accounts.edit(battle.seats[side].uid);
    Value& result = battle.results[side];
    const int score = battle.match.score(side);
    const std::optional<std::size_t> winner = battle.match.winner();

    if (winner == side) {
        ++account.statistics.win;
        account.statistics.win3 += score == FULL_SCORE ? 1 : 0;
        countAction(_server, account, "battleWin");
        if (const Value chest = account.awardChest(drawChest(_server.content, _server.random, account.arenaId()));
            chest.isObject())
            result.set("chest", chest);
    }
    account.kingChestStars += score;
    countPlays(battle.match, battle.seats[side], account.statistics);

    // Computed from the seats, not the accounts, so the first side's reward does not shift the
    // second's stake. A draw moves nothing.
    const int stake = winner ? stakeOf(battle.seats[*winner], battle.seats[1 - *winner]) : 0;
    // The loser gives up no more than they have: at a stake of 30 a rating of 12 drops by 12,
    // while the winner still gains 30.
    const int rateDiff = winner == side ? stake : -std::min(stake, account.rate);
    account.addRate(rateDiff);
    account.statistics.lastRateDiff = rateDiff;
    result.set("rateDiff", rateDiff);
}

} // namespace mq::server
