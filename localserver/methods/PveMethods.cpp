// Boss fights and the energy that they cost.

#include "localserver/methods/Methods.h"
#include "localserver/model/Lists.h"
#include "localserver/model/Loot.h"

#include <fmt/format.h>

#include <algorithm>

namespace mq::server {

namespace {

// Runs the boss fights, the arenas that they lead through and the energy that they cost. Energy is
// stored as an amount and a stamp from which recovery is reckoned; recoverEnergy books what has
// come back, and addEnergy does so before each change. prepareFight chooses the boss and checks
// the energy, but the cost is taken when the battle starts, and the reward and progress follow
// when it ends. Refills are sold one at a time along a list of rising prices, with the player's
// place in it kept in `energyScale`.
constexpr int ENERGY_OFFER_TYPE = 2;
constexpr double ENERGY_CHECK_PERIOD = 1000;
constexpr const char* NO_ENERGY = "The player lacks the energy";

/// The client shows this chest for every boss, and each kind of boss drops a share of what it holds.
constexpr int BOSS_CHEST_ID = 4;
constexpr double USUAL_BOSS_SHARE = 0.1;
constexpr double RANDOM_BOSS_SHARE = 0.2;
constexpr double MAIN_BOSS_SHARE = 0.4;

// What was settled when the battle was prepared. The battle's handlers hold a copy, so cost and
// reward stay the same whatever the account does meanwhile.
struct Fight {
    int bossId = 0;
    int energy = 0;
    double rewardShare = 0;
    /// Winning leads on to the next boss.
    bool isChallenge = false;
};

const game::PVEArenaLibItem& arenaOf(const Content& content, const Account& account)
{
    return *content.pveArenas.getItem(account.pve.arena);
}

/// The ids of the refills, cheapest first.
std::vector<int> energyOffers(const Content& content)
{
    std::vector<int> ids;
    for (const auto& offer : content.market.list()) {
        if (offer->type == ENERGY_OFFER_TYPE)
            ids.push_back(offer->id);
    }
    // Ids of equal price keep the market's order. buyEnergy relies on this order to find the next
    // refill.
    std::ranges::stable_sort(ids, {}, [&](int id) { return content.market.getItem(id)->currency->count; });
    return ids;
}

int recoveredEnergy(const Content& content, const Account::Pve& pve)
{
    const battle::BalanceLibrary& balance = *content.battle.balance;
    const double points = (now() - pve.energyStamp) / balance.oneEnergyRecoveryTime;
    // Just whole points count: 2.5 recovery periods give 2, or 1 if a single point is missing. A
    // stamp in the future gives 0. The inner max keeps the upper bound from falling below 0 when
    // the energy exceeds the maximum, as std::clamp needs ordered bounds.
    return trunc32(std::clamp<double>(points, 0, std::max(0, balance.energyMax - pve.energy)));
}

void recoverEnergy(const Content& content, Account::Pve& pve)
{
    const battle::BalanceLibrary& balance = *content.battle.balance;
    const int points = recoveredEnergy(content, pve);
    pve.energy += points;
    // The stamp moves on by the points booked, not to the present, so the half period left over
    // from 2.5 counts towards the next point. At full energy it moves to now, because time spent
    // full earns nothing.
    pve.energyStamp =
        pve.energy < balance.energyMax ? pve.energyStamp + 1.0 * points * balance.oneEnergyRecoveryTime : now();
}

void addEnergy(Server& server, Account& account, int amount)
{
    // Recovery must be booked before the amount changes. Otherwise a player who had been full for
    // hours would spend energy against an old stamp and get it back at once.
    recoverEnergy(server.content, account.pve);
    // Energy beyond the maximum is lost, including what a refill adds over it.
    account.pve.energy = std::clamp(account.pve.energy + amount, 0, server.content.battle.balance->energyMax);
    server.sessions.push(account.uid, "pve.energyUpdate", Value::object({{"energy", account.pve.energy}}));
}

void announceRecoveredEnergy(Server& server)
{
    for (const int uid : server.sessions.onlinePlayers()) {
        // The account is read first and opened for editing only when a whole point has come back.
        // The amount of 0 then books that point and tells the client.
        if (recoveredEnergy(server.content, server.accounts.get(uid).pve) > 0)
            addEnergy(server, server.accounts.edit(uid), 0);
    }
}

/// The price falls only at a login, because no event could tell the client of it.
void catchUp(const Content& content, Account::Pve& pve)
{
    recoverEnergy(content, pve);
    if (pve.energyScaleEnd <= now())
        pve.energyScale = energyOffers(content).at(0);
}

Value buyEnergy(Call& call)
{
    const game::MarketLibItem& offer = call.item(call.server.content.market);
    Account& player = call.editPlayer();
    require(offer.id == player.pve.energyScale, "That is not the player's energy offer");
    charge(player, *offer.price);
    // Promises of other kinds in the refill's drop are passed over.
    for (const auto& promise : offer.drop->promises) {
        if (const auto energy = promise.as<game::PromiseEnergyItem>())
            addEnergy(call.server, player, energy->value);
    }

    const std::vector<int> offers = energyOffers(call.server.content);
    // The day until the price may fall starts with the cheapest refill; buying the dearer ones
    // does not prolong it.
    if (offer.id == offers.front())
        player.pve.energyScaleEnd = now() + DAY;
    // Each purchase moves the player to the next dearer refill, and the last one stays on offer:
    // with offers 7, 8 and 9, buying 7 leads to 8, while buying 9 leaves 9.
    if (const auto current = std::ranges::find(offers, offer.id); offers.end() - current > 1)
        player.pve.energyScale = current[1];
    return Value::object({{"pve", player.pveRecord()}});
}

Value unlockArena(Call& call)
{
    const Content& content = call.server.content;
    Account& player = call.editPlayer();
    // The next arena is looked up as the present id plus one, so the ids of the boss arenas must
    // follow each other without gaps.
    require(player.pve.isCompleted && content.pveArenas.getItem(player.pve.arena + 1), "No arena can be unlocked");
    // The price is that of the arena being left, so it must be charged before the arena number
    // goes up.
    charge(player, *arenaOf(content, player).priceForUnlock);
    ++player.pve.arena;
    player.pve.level = player.pve.bot = 0;
    player.pve.isCompleted = false;
    return player.pveRecord();
}

Fight nextChallenge(const Content& content, const Account& player)
{
    require(!player.pve.isCompleted, "The arena's bosses are all beaten");
    const game::PVEArenaLibItem& arena = arenaOf(content, player);
    const int bossId = arena.levels.at(player.pve.level).at(player.pve.bot);
    // The level's general boss pays the main share of 0.4, the others 0.1.
    const bool isMain = bossId == arena.getGeneralBossIDByLevel(player.pve.level);
    return {bossId, arena.energyForBoss, isMain ? MAIN_BOSS_SHARE : USUAL_BOSS_SHARE, true};
}

/// One of the main bosses of the latest arena that the player has completed.
Fight randomFight(Server& server, const Account& player)
{
    // The present arena counts once its bosses are beaten, otherwise the one before: in arena 3
    // that is 3 or 2. In the first arena, not yet completed, there is none and the request is
    // refused.
    const auto completed = server.content.pveArenas.getItem(player.pve.arena - (player.pve.isCompleted ? 0 : 1));
    require(static_cast<bool>(completed), "The player has completed no arena");
    const int level = server.random.getInt(0, static_cast<int>(completed->levels.size()) - 1);
    // The boss comes from the completed arena, but the energy cost from the present one.
    // `isChallenge` stays false, so a win does not move the player on.
    return {completed->getGeneralBossIDByLevel(level), arenaOf(server.content, player).energyForRandomBoss,
            RANDOM_BOSS_SHARE};
}

Seat bossSeat(const Value& boss)
{
    Seat seat{.pid = fmt::format("bot.boss{}", boss["id"].toInt()),
              .isBot = true,
              .name = boss["name"].toString(),
              .level = boss["level"].toInt(),
              .abilities = boss["abilities"]};
    for (const int cardId : intsOf(boss["cards"]))
        seat.cards.push_back({cardId, boss["cardLevel"].toInt()});
    return seat;
}

/// A completed arena keeps pointing at its last boss, whom the client goes on showing.
void moveToNextBoss(const game::PVEArenaLibItem& arena, Account::Pve& pve)
{
    // `bot` counts within a level and `level` within the arena. After the last of three bosses
    // (bot 2) comes bot 0 of the next level. The arena itself changes in unlockArena.
    if (pve.bot + 1 < std::ssize(arena.levels.at(pve.level))) {
        ++pve.bot;
    } else if (pve.level + 1 < std::ssize(arena.levels)) {
        ++pve.level;
        pve.bot = 0;
    } else {
        pve.isCompleted = true;
    }
}

void settleFight(Server& server, Battle& battle, const Fight& fight)
{
    const Content& content = server.content;
    // Seat 0 is the player, because prepareFight lists that seat first; the winner and the results
    // go by the same index.
    Account& player = server.accounts.edit(battle.seats[0].uid);
    Value& result = battle.results[0];
    if (battle.match.winner() == 0) {
        ++player.statistics.pveWin;
        if (fight.isChallenge) {
            ++player.statistics.pveBoss;
            // This must come before the record is written below, so that the client learns of its
            // next boss.
            moveToNextBoss(arenaOf(content, player), player.pve);
        }
        result.set("chest", grantDrop(content, server.random, player, *content.chests.getItem(BOSS_CHEST_ID)->promise,
                                      player.findableCards(player.arenaId()), fight.rewardShare));
    }
    // Set after a defeat as well, when there is no chest.
    result.set("pve", player.pveRecord());
}

Value prepareFight(Call& call)
{
    Server& server = call.server;
    Account& player = call.editPlayer();
    const Fight fight =
        call.params.getString("type") == "random" ? randomFight(server, player) : nextChallenge(server.content, player);
    // Recovered points that are not yet booked count too. Nothing is deducted here, so a battle
    // that is prepared but not started costs no energy.
    require(player.pve.energy + recoveredEnergy(server.content, player.pve) >= fight.energy, NO_ENERGY);

    const Ref<Battle> battle = server.battles.prepare(
        BattleKind::Pve, {Seat::of(player), bossSeat(server.content.bossRecord(fight.bossId))}, player.arenaId());
    // The handler keeps the uid and looks the account up when the battle starts, so it does not
    // depend on a reference from this request.
    battle->onStarted.addHandler(
        {&server, [&server, fight, uid = player.uid] { addEnergy(server, server.accounts.edit(uid), -fight.energy); }});
    battle->onEnded.addHandler({&server, [&server, fight](Battle& ended) { settleFight(server, ended, fight); }});
    return battle->match.initialState();
}

} // namespace

void installPveMethods(Server& server)
{
    server.repeat(ENERGY_CHECK_PERIOD, announceRecoveredEnergy);
    server.onLogin.addHandler({&server, [&server](Account& account) { catchUp(server.content, account.pve); }});
    server.methods.insert({
        {"pve.battle.prepare", {Access::Player, prepareFight}},
        {"pve.energy.buy", {Access::Player, buyEnergy}},
        {"pve.unlock", {Access::Player, unlockArena}},
    });
}

} // namespace mq::server
