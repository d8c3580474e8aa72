#pragma once

#include "game/logicServer/commands/BaseCommand.h"
#include "game/logicServer/log/ClientLogger.h"
#include "game/logicServer/math/RandomInstance.h"
#include "game/logicServer/state/PlayerData.h"
#include "game/logicServer/state/Projectile.h"
#include "game/logicServer/state/Unit.h"

namespace mq::battle {

/// Everything that the rules of a battle read and change.
struct GameState {
    bool gameEnded = false;
    /// Milliseconds; extended once for the overtime, which sets `timeAdded`.
    double timeLeft = 0;
    bool timeAdded = false;
    /// A state command replaced the game state in the last advance.
    bool isDisjoined = false;

    /// Switches that cheats toggle.
    bool handsAreFixed = false;
    bool unlimitedMana = false;
    bool noZone = false;

    double fieldId = NaN;
    /// Chooses the arena's look; no rule reads it.
    double arenaId = NaN;
    /// The next id of a unit, building or projectile.
    double idCounter = 1;
    /// Carried for the server.
    double ghostIdCounter = 1;

    std::vector<Ref<PlayerData>> players;
    /// Troops and spells, in the order of their creation.
    UnitList units;
    /// The towers, then the other buildings.
    UnitList buildings;
    std::vector<Ref<Projectile>> projectiles;
    RandomInstance random;
    /// Commands that the world has received and that have not fallen due yet.
    CommandList commandQueue;
    /// Recent events, for the views. It may be emptied at any time: no rule reads it.
    ClientLogger clientLogger;

    /// Each is empty when nothing has that id.
    Ref<PlayerData> playerById(std::string_view id) const;
    Ref<Unit> unitById(double id) const;
    Ref<Unit> buildingById(double id) const;
    Ref<Projectile> projectileById(double id) const;
    /// Throws when the id names neither player.
    PlayerData& requirePlayer(std::string_view id) const;

    /// Visits the units and then the buildings; the visitor must not add any.
    template <class Visitor> void forEachUnitAndBuilding(Visitor visit) const
    {
        for (const UnitList* list : {&units, &buildings}) {
            for (const Ref<Unit>& unit : *list)
                visit(unit);
        }
    }

    /// See WorldState::snapshot().
    Ref<GameState> snapshot() const;
    /// The same, written over an earlier snapshot that nobody else holds, whose units it takes again: a copy made
    /// at every few steps costs far less so. Any other spare is left alone.
    Ref<GameState> snapshotOver(Ref<GameState> spare) const;
    void describe(FieldTable& table);
};

} // namespace mq::battle
