/*
 * Reads the battle constants from the "client" branch of the data into plain fields, and keeps the
 * branch itself beside them. Most keys bind to a field of the same name, while two nested objects
 * are unpacked by hand. Writing back uses the kept branch and not the fields.
 */
#include "game/logicServer/lib/BalanceLibrary.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

void BalanceLibrary::loadData(const Value& raw)
{
    FieldTable::read(raw["client"], *this);
    // Assigned after the read, so when the read throws, `data` still holds the earlier branch.
    // toJSON returns this value: a field changed after loading does not show there, while keys
    // without a field survive.
    data = raw["client"];
}

void BalanceLibrary::describe(FieldTable& table)
{
    table.ignoreOtherKeys();
    table("stepSize", stepSize);
    table("commandBuffer", commandBuffer);
    table("battleTime", battleTime);
    table("additionalTime", additionalTime);
    table("startingMana", startingMana);
    table("maxMana", maxMana);
    table("manaRegen", manaRegen);
    table("lateManaRegenStartTime", lateManaRegenStartTime);
    table("lateManaRegenMultiplier", lateManaRegenMultiplier);
    table("scheduleWhenNotEnoghManaLimit", scheduleWhenNotEnoghManaLimit);
    table("unitStrengthPerLevel", unitStrengthPerLevel);
    table("towerHealthPerLevel", towerHealthPerLevel);
    table("restitution", restitution);
    table("randomCollisionAngle", randomCollisionAngle);
    table("heavyUnitsCollisionMulti", heavyUnitsCollisionMulti);
    table("circlingSpeedMulti", circlingSpeedMulti);
    table("nudgeAngle", nudgeAngle);
    table("nudgeMulti", nudgeMulti);
    table("minSpeed", minSpeed);
    table("slowMulti", slowMulti);
    table("hasteMulti", hasteMulti);
    table("bleedOutPeriod", bleedOutPeriod);
    table("unitSnapping", unitSnapping);
    table("buildingSnappingOdd", buildingSnappingOdd);
    table("buildingSnappingEven", buildingSnappingEven);
    table("maxZoneBuffer", maxZoneBuffer);
    table("deployYScale", deployYScale);
    table("buildingInsideOutsideRatio", buildingInsideOutsideRatio);
    table("randomDeployTime", randomDeployTime);
    table("maxCardsInDeck", maxCardsInDeck);
    table("buildingsBufferZoneSize", buildingsBufferZoneSize);
    table("maxUnitWidth", maxUnitWidth);
    // One object feeds both tables, told apart by the suffix: "commonBase" goes to the first and
    // "commonIncrease" to the second. With a base of 1 and an increase of 0.5, a player of level 5
    // gets floor(1 + 5 × 0.5) = 3.
    table.input("cardLevelByPlayerLevel", [&](const Value& levels) {
        cardLevelByPlayerLevel_Base = RarityTable::parse(levels, "Base");
        cardLevelByPlayerLevel_Increase = RarityTable::parse(levels, "Increase");
    });
    // Bound for input only; toJSON needs no counterpart because it returns the branch as loaded.
    table.input("pveEnergy", [&](const Value& energy) {
        energyMax = energy["max"].toInt();
        oneEnergyRecoveryTime = energy["recovery"].toInt();
    });
}

} // namespace mq::battle
