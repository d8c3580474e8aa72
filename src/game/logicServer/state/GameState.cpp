/*
 * Finds the records of a battle by id and makes deep copies of the whole state. Both ways of
 * copying first copy the struct, which shares its records by reference, and then give the copy its
 * own players, units, buildings and projectiles. snapshotOver() reuses the records of an earlier
 * copy for this and falls back to snapshot() when that copy is held elsewhere.
 */
#include "game/logicServer/state/GameState.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

template <> struct Codec<ClientLogger> {
    static void read(const Value& value, ClientLogger& log) { log = ClientLogger::parse(value); }
    static Value write(const ClientLogger& log) { return FieldTable::write(log); }
};

namespace {

// Walks the list, so the first of two equal ids wins. A NaN id finds nothing, since NaN equals
// nothing.
template <class Record, class Id> Ref<Record> findById(const std::vector<Ref<Record>>& list, Id id)
{
    for (const Ref<Record>& record : list) {
        if (record->id == id)
            return record;
    }
    return nullptr;
}

// Overload resolution prefers this plain function to the template below, so projectiles are copied
// by their constructor and other records by their own clone().
Ref<Projectile> cloneOf(const Projectile& projectile)
{
    return create<Projectile>(projectile);
}

template <class Record> Ref<Record> cloneOf(const Record& record)
{
    return record.clone();
}

void copyOver(Projectile& spare, const Projectile& projectile)
{
    spare = projectile;
}

template <class Record> void copyOver(Record& spare, const Record& record)
{
    spare.copyFrom(record);
}

template <class Record> void cloneEach(std::vector<Ref<Record>>& list)
{
    for (Ref<Record>& record : list)
        record = cloneOf(*record);
}

/// cloneEach, into those of the spare records that nobody else holds, in their order.
template <class Record> void cloneEachOver(std::vector<Ref<Record>>& list, std::vector<Ref<Record>>& spares)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A count of one means that only the spare list holds the record; one held elsewhere would
        // change under its holder. With five units and three free spares, the first three are
        // written over and the last two cloned.
        if (i < spares.size() && spares[i].useCount() == 1) {
            // `list[i]` still refers to the source's record here, so the copy has to come before
            // the spare takes its place.
            copyOver(*spares[i], *list[i]);
            list[i] = std::move(spares[i]);
        } else {
            list[i] = cloneOf(*list[i]);
        }
    }
}

} // namespace

Ref<PlayerData> GameState::playerById(std::string_view id) const
{
    return findById(players, id);
}

Ref<Unit> GameState::unitById(double id) const
{
    return findById(units, id);
}

Ref<Unit> GameState::buildingById(double id) const
{
    return findById(buildings, id);
}

Ref<Projectile> GameState::projectileById(double id) const
{
    return findById(projectiles, id);
}

PlayerData& GameState::requirePlayer(std::string_view id) const
{
    const Ref<PlayerData> player = playerById(id);
    if (!player)
        throw Error("Unknown player id=" + std::string(id));
    // The reference outlives the local `player` because the `players` list holds the record too;
    // it is good only as long as something does.
    return *player;
}

Ref<GameState> GameState::snapshotOver(Ref<GameState> spare) const
{
    // The parameter counts as a holder itself, so a caller has to move its reference in; if it
    // keeps one, the count is two and a new snapshot is made.
    if (!spare || spare.useCount() != 1 || spare.get() == this)
        return snapshot();
    // The lists are moved out before the assignment below, which would otherwise release the
    // records that are to be reused.
    std::vector<Ref<PlayerData>> sparePlayers = std::move(spare->players);
    UnitList spareUnits = std::move(spare->units);
    UnitList spareBuildings = std::move(spare->buildings);
    std::vector<Ref<Projectile>> spareProjectiles = std::move(spare->projectiles);
    // The rest as snapshot() makes it.
    *spare = *this;
    spare->clientLogger = {};
    cloneEachOver(spare->players, sparePlayers);
    cloneEachOver(spare->units, spareUnits);
    cloneEachOver(spare->buildings, spareBuildings);
    cloneEachOver(spare->projectiles, spareProjectiles);
    return spare;
}

Ref<GameState> GameState::snapshot() const
{
    // The queued commands stay shared: nothing changes a command once the world has it.
    Ref<GameState> copy = create<GameState>(*this);
    copy->clientLogger = {};
    cloneEach(copy->players);
    cloneEach(copy->units);
    cloneEach(copy->buildings);
    cloneEach(copy->projectiles);
    return copy;
}

void GameState::describe(FieldTable& table)
{
    table.ignoreMarks();
    table("gameEnded", gameEnded);
    table("idCounter", idCounter);
    table("ghostIdCounter", ghostIdCounter);
    table("isDisjoined", isDisjoined);
    table("handsAreFixed", handsAreFixed);
    table("unlimitedMana", unlimitedMana);
    table("noZone", noZone);
    table("timeLeft", timeLeft);
    table("timeAdded", timeAdded);
    table("fieldId", fieldId);
    table("arenaId", arenaId);
    table("players", players);
    table("units", units);
    table("buildings", buildings);
    table("projectiles", projectiles);
    table("random", random);
    table("commandQueue", commandQueue);
    table("clientLogger", clientLogger);
}

} // namespace mq::battle
