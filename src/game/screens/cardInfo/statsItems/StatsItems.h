/*
 * Declares the stat rows as thin subclasses of CardStatsItem. All but the clone row fix their
 * CardStatType, icon name and caption key in the constructor, and every row overrides show()
 * privately, so code that holds a concrete row fills it through the inherited loading methods and
 * not by calling show(). Rows that also serve towers override towerLoad(), which starts from a
 * unit id and a level because a tower comes without CardData. CardLevelUpPanel asks the factory
 * for a second row by the id() of the first, so an id has to be enough to find the right class.
 */
#pragma once

#include "game/screens/cardInfo/statsItems/CardStatType.h"
#include "game/screens/cardInfo/statsItems/CardStatsItem.h"

/// One row class for each kind of card stat. Card screens take them from CardStatsFactory; a tower's rows are made
/// directly:
///
///     auto health = addChild(create<HealthStatsItem>());
///     health->towerLoad(battle::UnitLibrary::MAIN_TOWER, level);
namespace mq::game {

// Serves both sources: a card through show(), a tower through towerLoad() and towerLevelUPLoad().
class HealthStatsItem final : public CardStatsItem {
public:
    HealthStatsItem() : CardStatsItem(CardStatType::HEALTH, "ico_stat_health_01", "stats.health") {}

    // C++ takes a default argument from the static type at the call, not from the override that
    // runs, so the default level has to stay the same in each declaration of this virtual method.
    void towerLoad(int unitId, int level = 1) override;
    // Takes no level, unlike towerLoad(), so the caller cannot choose one here.
    void towerLevelUPLoad(int unitId) override;

private:
    // Both arguments are references, so the card and its unit must have been found before this is
    // called; a row has no null case to handle.
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

class DamageStatsItem final : public CardStatsItem {
public:
    // The key has a capital D where "stats.health" has a small letter; it is passed on as written,
    // so a new key has to copy the exact spelling of its text.
    DamageStatsItem() : CardStatsItem(CardStatType::DAMAGE, "ico_stat_damage_01", "stats.Damage") {}

    void towerLoad(int unitId, int level = 1) override;
    void towerLevelUPLoad(int unitId) override;

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

// Has no tower override, so towerLoad() on this row runs the inherited version.
class DamagePerSecondStatsItem final : public CardStatsItem {
public:
    DamagePerSecondStatsItem()
        : CardStatsItem(CardStatType::DAMAGE_PER_SECOND, "ico_stat_damage_per_second_01", "stats.dps")
    {
    }

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

class HitSpeedStatsItem final : public CardStatsItem {
public:
    HitSpeedStatsItem() : CardStatsItem(CardStatType::HIT_SPEED, "ico_stat_hit_speed_01", "stats.hitSpeed") {}

    void towerLoad(int unitId, int level = 1) override;

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
    // Needs the unit alone, with neither card nor level, so it suits the card path and the tower
    // path alike.
    void showOf(const battle::UnitLibItem& unit);
};

class TargetsStatsItem final : public CardStatsItem {
public:
    TargetsStatsItem() : CardStatsItem(CardStatType::TARGETS, "ico_stat_target_01", "stats.target") {}

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

// Uses the same icon as HasteStatsItem, so only the type and the caption tell the two rows apart.
class MovementSpeedStatsItem final : public CardStatsItem {
public:
    MovementSpeedStatsItem() : CardStatsItem(CardStatType::MOVEMENT_SPEED, "ico_stat_movement_speed_01", "stats.speed")
    {
    }

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

class RangeStatsItem final : public CardStatsItem {
public:
    RangeStatsItem() : CardStatsItem(CardStatType::RANGE, "ico_stat_range_01", "stats.range") {}

    void towerLoad(int unitId, int level = 1) override;

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
    // Takes no card, as in HitSpeedStatsItem, because towerLoad() has none to give.
    void showOf(const battle::UnitLibItem& unit);
};

class DeplovTimeStatsItem final : public CardStatsItem {
public:
    // The icon name and the caption key spell the word differently, and both are passed on as
    // written, so neither can be derived from the other.
    DeplovTimeStatsItem() : CardStatsItem(CardStatType::DEPLOV_TIME, "ico_stat_deplov_time_01", "stats.deployTime") {}

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

class CountStatsItem final : public CardStatsItem {
public:
    CountStatsItem() : CardStatsItem(CardStatType::COUNT, "ico_stat_count_01", "stats.count") {}

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

/// Shows the card's own level and its gain in previews too, and stays out of the upgrade show.
class AreaDamageStatsItem final : public CardStatsItem {
public:
    AreaDamageStatsItem() : CardStatsItem(CardStatType::AREA_DAMAGE, "ico_stat_damage_area_01", "stats.areaDamage") {}

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

class DeathDamageStatsItem final : public CardStatsItem {
public:
    DeathDamageStatsItem() : CardStatsItem(CardStatType::DEATH_DAMAGE, "ico_stat_damage_death_01", "stats.deathDamage")
    {
    }

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

/// The level of the unit that the card summons. Its info button opens that unit's own stats.
class TroopLevelStatsItem final : public CardStatsItem {
public:
    TroopLevelStatsItem() : CardStatsItem(CardStatType::TROOP_LEVEL, "ico_stat_troop_lvl_01", "stats.summonLevel") {}

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

class LifeTimeStatsItem final : public CardStatsItem {
public:
    LifeTimeStatsItem() : CardStatsItem(CardStatType::LIFE_TIME, "ico_stat_life_time_01", "stats.lifeTime") {}

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

// A row apart from RangeStatsItem, with its own type, icon and caption.
class RadiusStatsItem final : public CardStatsItem {
public:
    RadiusStatsItem() : CardStatsItem(CardStatType::RADIUS, "ico_stat_radius_01", "stats.radius") {}

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

// The type and the caption key both speak of the main tower, which is narrower than the class
// name.
class DamageToTowerStatsItem final : public CardStatsItem {
public:
    DamageToTowerStatsItem()
        : CardStatsItem(CardStatType::DAMAGE_MAIN_TOWER, "ico_stat_spheredam", "stats.DamageToMainTower")
    {
    }

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

class HasteStatsItem final : public CardStatsItem {
public:
    HasteStatsItem() : CardStatsItem(CardStatType::HASTE, "ico_stat_movement_speed_01", "stats.Haste") {}

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

class FreezeTimeStatsItem final : public CardStatsItem {
public:
    FreezeTimeStatsItem() : CardStatsItem(CardStatType::FREEZE_TIME, "ico_stat_freezetime_01", "stats.FreezeTime") {}

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

// Has its own type beside ManaRegenAmountStatsItem, so either row can be requested without the
// other.
class ManaRegenSpeedStatsItem final : public CardStatsItem {
public:
    ManaRegenSpeedStatsItem() : CardStatsItem(CardStatType::MANA_REGEN_SPEED, "ico_clock_01", "stats.ManaRegenSpeed") {}

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

class SpawnCooldownStatsItem final : public CardStatsItem {
public:
    SpawnCooldownStatsItem() : CardStatsItem(CardStatType::UNITS_SPAWN_CD, "ico_stat_spawn", "stats.SpawnCooldown") {}

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

class ManaRegenAmountStatsItem final : public CardStatsItem {
public:
    ManaRegenAmountStatsItem()
        : CardStatsItem(CardStatType::MANA_REGEN_AMOUNT, "ico_stat_mana", "stats.ManaRegenAmount")
    {
    }

private:
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

/// The level at which a clone card copies the cards of one rarity.
class CloneBaseStatsItem final : public CardStatsItem {
public:
    // The id comes from the caller, because one class serves several rarities and a fixed type
    // could not tell their rows apart. Where a row is requested by id alone, as in
    // CardLevelUpPanel, the id must also settle the rarity.
    CloneBaseStatsItem(int id, int clonedRarity);

    // Stays the same for the life of the row, whatever cards are loaded into it. Being const, it
    // also rules out assigning one row to another.
    const int rarity;

private:
    // The only row here with its own init(). Virtual calls do not reach this override while the
    // base is being constructed, so the rarity is already set when it runs.
    void init() override;
    void show(const CardData& card, const battle::UnitLibItem& unit) override;
};

} // namespace mq::game
