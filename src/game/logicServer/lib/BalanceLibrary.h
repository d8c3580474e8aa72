#pragma once

#include "game/logicServer/field/SnappingController.h"
#include "game/logicServer/lib/RarityTable.h"

namespace mq::battle {

/// The constants of the battle. None is built in: one that the data lacks is NaN. Times are in milliseconds.
class BalanceLibrary {
public:
    double stepSize = NaN;
    /// How long after its stamp a buffered command takes effect.
    double commandBuffer = NaN;
    double battleTime = NaN;
    /// The length of the overtime.
    double additionalTime = NaN;

    double startingMana = NaN;
    double maxMana = NaN;
    /// Mana a millisecond.
    double manaRegen = NaN;
    double lateManaRegenStartTime = NaN;
    double lateManaRegenMultiplier = NaN;
    /// A play that is short of no more mana than this waits for it.
    double scheduleWhenNotEnoghManaLimit = NaN;

    double unitStrengthPerLevel = NaN;
    double towerHealthPerLevel = NaN;
    /// The level of units that no card of the deck brings is floor(Base + the player's level × Increase).
    RarityTable cardLevelByPlayerLevel_Base;
    RarityTable cardLevelByPlayerLevel_Increase;

    /// The share of an overlap that one step resolves.
    double restitution = NaN;
    /// The width, in radians, of the spread of push directions.
    double randomCollisionAngle = NaN;
    double heavyUnitsCollisionMulti = NaN;
    double circlingSpeedMulti = NaN;
    double nudgeAngle = NaN;
    double nudgeMulti = NaN;
    /// A unit whose step would be shorter than this, in field units, stands still.
    double minSpeed = NaN;
    double slowMulti = NaN;
    double hasteMulti = NaN;
    double bleedOutPeriod = NaN;

    SnappingController unitSnapping;
    /// Serves the buildings of even diameter, and `buildingSnappingEven` those of odd: the data is tuned for it.
    SnappingController buildingSnappingOdd;
    SnappingController buildingSnappingEven;
    /// How far outside the allowed zones a card may be dropped.
    double maxZoneBuffer = NaN;
    double deployYScale = NaN;
    /// 0 inscribes a building's square in its circle, 1 draws it around the circle.
    double buildingInsideOutsideRatio = NaN;
    /// A unit's deploy time varies by up to this much either way.
    double randomDeployTime = NaN;

    /// No battle rule reads the rest.
    double maxCardsInDeck = NaN;
    int energyMax = 0;
    int oneEnergyRecoveryTime = 0;
    double buildingsBufferZoneSize = NaN;
    double maxUnitWidth = NaN;
    /// The branch "client" as it was loaded, for the keys that have no field.
    Value data = Value::object();

    explicit BalanceLibrary(std::string name = "balance") : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    /// Reads the branch "client".
    void loadData(const Value& raw);
    Value toJSON() const { return Value::object({{"client", data}}); }
    void describe(FieldTable& table);

private:
    std::string _name;
};

} // namespace mq::battle
