/*
 * Keeps a short history of a battle in rings of fixed capacity, each with a number that tells
 * where the newest record went. The event methods build a record and pass it to writeAfter, which
 * fills the ring, then overwrites the oldest record, and returns the slot to store. Ring and
 * number must change together, because the ring alone does not show which record is newest. Both
 * are saved and parsed, so a parsed log carries on where it stopped.
 */
#include "game/logicServer/log/ClientLogger.h"

#include "game/logicServer/FieldTable.h"

#include <algorithm>

namespace mq::battle {

namespace {

// The capacities of the rings. A ring must be written with the same capacity each time, as
// writeAfter takes the slot modulo this number.
constexpr unsigned DEATHS_KEPT = 20;
constexpr unsigned LAUNCHES_KEPT = 20;
constexpr unsigned EVENTS_KEPT = 5;
constexpr unsigned SPLASHES_KEPT = 4;
constexpr unsigned HITS_KEPT = 8;
constexpr unsigned DEPLOYS_KEPT = 5;
constexpr unsigned ABILITY_EVENTS_KEPT = 4;
constexpr unsigned SMILES_KEPT = 3;

template <class Record> double nextId()
{
    // Each record type has its own counter, starting at 0 and shared by all loggers of the
    // process. It is not part of the saved log.
    static double counter = 0;
    return counter++;
}

/// Returns the slot written. `newest` may come from a parsed log, so it is not trusted to lie within the ring.
template <class Record> int writeAfter(int newest, std::vector<Record>& ring, unsigned capacity, Record record)
{
    // Unsigned arithmetic wraps, so a `newest` of -1 gives slot 0. With a capacity of 20, 4 leads
    // to slot 5 and 19 back to slot 0.
    const std::size_t slot = (static_cast<unsigned>(newest) + 1) % capacity;
    if (slot < ring.size()) {
        ring[slot] = std::move(record);
        return static_cast<int>(slot);
    }
    // Reached only while the ring is shorter than its capacity. The record goes to the end even if
    // `newest` pointed further: with 3 records and a `newest` of 9, slot 10 does not exist, so
    // slot 3 is written and returned.
    ring.push_back(std::move(record));
    return static_cast<int>(ring.size() - 1);
}

} // namespace

bool ClientLogger::hasDeath(double id) const
{
    // Reaches back only as far as the ring: in a full ring, the twentieth later death overwrites
    // this one and the answer becomes false.
    return std::ranges::find(recentDeaths, id) != recentDeaths.end();
}

std::optional<ProjectileLaunchData> ClientLogger::getProjectileLauchData(double projectileId) const
{
    const auto launch = std::ranges::find(recentProjectiles, projectileId, &ProjectileLaunchData::id);
    // Returned as a copy, since later launches reuse the slot. A launch already overwritten gives
    // the same empty result as one that never happened.
    return launch == recentProjectiles.end() ? std::nullopt : std::optional(*launch);
}

void ClientLogger::onDeath(double id)
{
    mostRecentDeathIndex = writeAfter(mostRecentDeathIndex, recentDeaths, DEATHS_KEPT, id);
}

void ClientLogger::onProjectileLaunch(double projectileId, const Unit& shooter, const Unit& target, double time)
{
    // Both places are copied as numbers, so the record keeps the positions at launch however the
    // units move afterwards.
    const ProjectileLaunchData launch{projectileId, shooter.libId, shooter.x, shooter.y, target.x, target.y, time};
    mostRecentProjectileIndex = writeAfter(mostRecentProjectileIndex, recentProjectiles, LAUNCHES_KEPT, launch);
}

void ClientLogger::onProjectileHit(double projectileId, double x, double y, double time)
{
    const ProjectileHitData hit{projectileId, x, y, time};
    mostRecentProjectileHitIndex = writeAfter(mostRecentProjectileHitIndex, projectileHits, HITS_KEPT, hit);
}

void ClientLogger::onSplash(double x, double y, double radius, double damage, const std::string& owner, double time)
{
    const SplashEvent splash{nextId<SplashEvent>(), x, y, radius, damage, owner, time};
    mostRecentSplashIndex = writeAfter(mostRecentSplashIndex, splashEvents, SPLASHES_KEPT, splash);
}

void ClientLogger::onTargetedDamage(UnitList victims)
{
    // No ring here: each call replaces the victims of the one before.
    targetedDamageTargets = std::move(victims);
}

void ClientLogger::addEvent(const std::string& type, double time)
{
    const ClientEvent event{nextId<ClientEvent>(), type, time};
    mostRecentEventIndex = writeAfter(mostRecentEventIndex, events, EVENTS_KEPT, event);
}

void ClientLogger::onDeploy(double x, double y, double unitLibId, int cardId, const std::string& owner, double time,
                            bool deployed)
{
    const DeployEvent deploy{nextId<DeployEvent>(), x, y, owner, unitLibId, cardId, time, deployed};
    mostRecentDeployIndex = writeAfter(mostRecentDeployIndex, deployEvents, DEPLOYS_KEPT, deploy);
}

void ClientLogger::onPlayerAbilityUsed(const std::string& playerId, int abilityId, double time,
                                       PlayerAbilityEvent::Data data)
{
    const PlayerAbilityEvent event{nextId<PlayerAbilityEvent>(), playerId, abilityId, time, std::move(data)};
    mostRecentAbilityEvent = writeAfter(mostRecentAbilityEvent, abilityEvents, ABILITY_EVENTS_KEPT, event);
}

void ClientLogger::onSmileUsed(const SmileCommand& smile)
{
    // The returned slot is dropped because `mostRecentSmile` is a running count, not a slot. The
    // write comes first, as writeAfter adds the 1 itself: at 7, the smile goes to slot 8 % 3 = 2
    // of a full ring, and then the count becomes 8.
    writeAfter(mostRecentSmile, smiles, SMILES_KEPT, smile);
    // Adding in double keeps the largest int from overflowing before trunc32 makes it an int
    // again.
    mostRecentSmile = trunc32(mostRecentSmile + 1.0);
}

ClientLogger ClientLogger::parse(const Value& record)
{
    ClientLogger log;
    // This one key stands for the whole log: a record without it gives a new, empty log, whatever
    // else it holds.
    if (record.has("recentDeaths"))
        FieldTable::read(record, log);
    return log;
}

void ClientLogger::describe(FieldTable& table)
{
    table.ignoreOtherKeys();
    table("recentDeaths", recentDeaths);
    table("mostRecentDeathIndex", mostRecentDeathIndex);
    table("recentProjectiles", recentProjectiles);
    table("mostRecentProjectileIndex", mostRecentProjectileIndex);
    table("events", events);
    table("mostRecentEventIndex", mostRecentEventIndex);
    table("splashEvents", splashEvents);
    table("mostRecentSplashIndex", mostRecentSplashIndex);
    table("projectileHits", projectileHits);
    table("mostRecentProjectileHitIndex", mostRecentProjectileHitIndex);
    table("deployEvents", deployEvents);
    table("mostRecentDeployIndex", mostRecentDeployIndex);
    table("abilityEvents", abilityEvents);
    table("mostRecentAbilityEvent", mostRecentAbilityEvent);
    table("smiles", smiles);
    table("mostRecentSmile", mostRecentSmile);
    // Bound for output only, so a parsed log does not get these victims back.
    table.output("targetedDamageTargets", Codec<std::optional<UnitList>>::write(targetedDamageTargets));
}

} // namespace mq::battle
