/*
 * Hands out stat rows by id and takes them back into pools, one pool per id. A request is met from
 * the pool first, then from the table of row classes, and last with a plain row. The list builders
 * load each row for the card, while a row asked for singly comes unloaded and may still show its
 * previous card. Rows given back lose their parent and their summon style, so the next user starts
 * from an ordinary row.
 */
#include "game/screens/cardInfo/statsItems/CardStatsFactory.h"

#include "game/data/CardData.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/RarityLibrary.h"
#include "game/logicServer/GameLogic.h"
#include "game/screens/cardInfo/statsItems/StatsItems.h"

#include <map>

namespace mq::game::CardStatsFactory {

using namespace CardStatType;

namespace {

// Gives every row class a function of the same type, so that the table can hold plain pointers.
// Most rows know their own id and take no arguments; the clone rows share one class and get id and
// rarity here.
template <class Row, auto... ARGUMENTS> Ref<BaseStatsItem> make()
{
    return create<Row>(ARGUMENTS...);
}

struct RowKind {
    int id;
    Ref<BaseStatsItem> (*make)();
};

// An id missing here, such as DECELERATION, still yields a row: the plain one at the end of
// getPlayerCardStat.
constexpr RowKind ROW_KINDS[] = {
    {HEALTH, make<HealthStatsItem>},
    {DAMAGE, make<DamageStatsItem>},
    {DAMAGE_PER_SECOND, make<DamagePerSecondStatsItem>},
    {HIT_SPEED, make<HitSpeedStatsItem>},
    {TARGETS, make<TargetsStatsItem>},
    {MOVEMENT_SPEED, make<MovementSpeedStatsItem>},
    {RANGE, make<RangeStatsItem>},
    {DEPLOV_TIME, make<DeplovTimeStatsItem>},
    {COUNT, make<CountStatsItem>},
    {AREA_DAMAGE, make<AreaDamageStatsItem>},
    {DEATH_DAMAGE, make<DeathDamageStatsItem>},
    {TROOP_LEVEL, make<TroopLevelStatsItem>},
    {LIFE_TIME, make<LifeTimeStatsItem>},
    {RADIUS, make<RadiusStatsItem>},
    {DAMAGE_MAIN_TOWER, make<DamageToTowerStatsItem>},
    {HASTE, make<HasteStatsItem>},
    {FREEZE_TIME, make<FreezeTimeStatsItem>},
    {CLONE_COMMON, make<CloneBaseStatsItem, CLONE_COMMON, RarityLibrary::COMMON_TYPE>},
    {CLONE_RARE, make<CloneBaseStatsItem, CLONE_RARE, RarityLibrary::RARE_TYPE>},
    {CLONE_EPIC, make<CloneBaseStatsItem, CLONE_EPIC, RarityLibrary::UNIQUE_TYPE>},
    {CLONE_LEGEND, make<CloneBaseStatsItem, CLONE_LEGEND, RarityLibrary::LEGENDARY_TYPE>},
    {MANA_REGEN_SPEED, make<ManaRegenSpeedStatsItem>},
    {UNITS_SPAWN_CD, make<SpawnCooldownStatsItem>},
    {MANA_REGEN_AMOUNT, make<ManaRegenAmountStatsItem>},
};

// The first request for an id creates its empty pool. Rows are filed under their own id, so
// whatever comes out of a pool has the class that belongs to that id.
StatsRows& freeRows(int id)
{
    static std::map<int, StatsRows> pools;
    return pools[id];
}

} // namespace

StatsRows getPlayerCardStats(bool readOnly, const Ref<CardData>& card)
{
    StatsRows rows;
    for (const int id : card->lib->stats)
        rows.emplace_back(getPlayerCardStat(id))->load(card, readOnly);
    return rows;
}

StatsRows getSummonStats(bool readOnly, const Ref<CardData>& card)
{
    const Summon summon = findSummon(*card);
    // Tests the unit and not the ability, because the ability may name a unit that the library
    // lookup does not find.
    if (!summon.unit)
        return {};

    StatsRows rows;
    for (const int id : {HEALTH, DAMAGE, DAMAGE_PER_SECOND, HIT_SPEED, MOVEMENT_SPEED, TARGETS}) {
        const auto& row = rows.emplace_back(getPlayerCardStat(id));
        // Must come before load, which decides by the style whose unit and levels to read.
        row->setSummonStyle(true, summon.unit, summon.ability);
        row->load(card, readOnly);
    }
    return rows;
}

Ref<BaseStatsItem> getPlayerCardStat(int id)
{
    if (StatsRows& pool = freeRows(id); !pool.empty()) {
        Ref<BaseStatsItem> row = std::move(pool.back());
        pool.pop_back();
        return row;
    }
    for (const RowKind& kind : ROW_KINDS) {
        if (kind.id == id)
            return kind.make();
    }
    // The plain row carries the id too, so it returns to that id's pool and is reused like the
    // others.
    return create<BaseStatsItem>(id);
}

void backCardStats(StatsRows& rows)
{
    for (const auto& row : rows)
        backCardStat(row);
    rows.clear();
}

// A row must be given back only once and not used afterwards: a second entry in the pool would let
// two screens receive the same object.
void backCardStat(const Ref<BaseStatsItem>& row)
{
    row->removeFromParent();
    row->setSummonStyle(false);
    freeRows(row->id()).push_back(row);
}

int getStatAtLevel(double value, double level)
{
    return battle::GameLogic::getStatAtLevel(value, level, BalanceAdaptedLibrary::instance()->unitStrengthPerLevel);
}

// A summon made while the unit lives wins over one made at its death. A card whose unit is not
// found gives an empty result.
Summon findSummon(const CardData& card)
{
    const auto& units = *UnitAdaptedLibrary::instance();
    const auto summoner = units.getItem(card.lib->unitId);
    if (!summoner)
        return {};
    if (const auto* summon = getSummonAbility(*summoner))
        return {units.getItem(summon->unitId), summon};
    if (const auto* summon = getAbility<battle::SummonOnDeathAbilityLibItem>(*summoner))
        return {units.getItem(summon->unitId), summon};
    return {};
}

} // namespace mq::game::CardStatsFactory
