/*
 * Fills the value of each kind of row from the abilities of its unit. CardStatsItem::load calls
 * show with the value already emptied, so a show that finds nothing may simply return and leave
 * the row blank, while some write a marker text instead. The tower methods do not pass through
 * load: they look the unit up by id and redo the layout themselves. The helpers at the top decide
 * which ability a figure comes from, and where a unit has several, the order of their tests
 * settles it.
 */
#include "game/screens/cardInfo/statsItems/StatsItems.h"

#include "game/data/CardData.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/logicServer/GameLogic.h"
#include "game/screens/cardInfo/statsItems/CardStatsFactory.h"

namespace mq::game {

using namespace battle;
using CardStatsFactory::getAbility;
using CardStatsFactory::getAttackAbility;
using CardStatsFactory::getStatAtLevel;

namespace {

// These texts tell whoever edits the card library that a card lists a stat which its unit does not have.
constexpr const char* NO_ABILITY = "### No ability :(";
constexpr const char* NO_AREA_DAMAGE = "### no ability";
constexpr const char* NO_DEATH_DAMAGE = "###Unit doesn't have such ability! Error!";
constexpr const char* NO_LIFETIME = "##can't figure out the lifetime :/";
constexpr const char* NO_RADIUS = "### No ability with radius";

const UnitLibItem& towerOf(int unitId)
{
    return UnitAdaptedLibrary::instance()->require(unitId);
}

// One hit's damage, the number of hits and the multipliers by target type. The table is a
// reference into the ability, so a source must not outlive the unit it was read from.
struct DamageSource {
    double damage;
    double strikes;
    const TypeTable& damageToTypeMulti;
};

// An attack hides any other source of damage. Only DamageAbilityLibItem can have more than one
// strike; the rest count as 1.
std::optional<DamageSource> damageSourceOf(const UnitLibItem& unit)
{
    if (const auto* attack = unit.ability<AttackAbilityLibItem>())
        return DamageSource{attack->damage, 1, attack->damageToTypeMulti};
    if (const auto* strikes = unit.ability<DamageAbilityLibItem>())
        return DamageSource{strikes->damage, strikes->count, strikes->damageToTypeMulti};
    if (const auto* distant = unit.ability<DistantDamageAbilityLibItem>())
        return DamageSource{distant->damage, 1, distant->damageToTypeMulti};
    if (const auto* targeted = unit.ability<TargetedDamageAbilityLibItem>())
        return DamageSource{targeted->damage, 1, targeted->damageToTypeMulti};
    return {};
}

std::optional<double> areaDamageOf(const UnitLibItem& unit)
{
    if (const auto* attack = getAttackAbility(unit))
        return attack->damage;
    // The total of all strikes, unlike the damage row, which shows a single one: 4 strikes of 50
    // give 200 here.
    if (const auto* strikes = getAbility<DamageAbilityLibItem>(unit))
        return strikes->damage * strikes->count;
    if (const auto* distant = getAbility<DistantDamageAbilityLibItem>(unit))
        return distant->damage;
    return {};
}

/// The blast may be that of a bomb which the unit leaves behind.
const DamageOnDeathAbilityLibItem* deathBlastOf(const UnitLibItem& unit)
{
    // The unit's own blast comes first. Otherwise the unit it leaves at death is looked up and
    // searched, one step deep; null means that neither has a blast.
    if (const auto* blast = unit.ability<DamageOnDeathAbilityLibItem>())
        return blast;
    const auto* summon = unit.ability<SummonOnDeathAbilityLibItem>();
    const auto remains = summon ? UnitAdaptedLibrary::instance()->getItem(summon->unitId) : nullptr;
    return remains ? remains->ability<DamageOnDeathAbilityLibItem>() : nullptr;
}

/// In milliseconds.
std::optional<double> lifetimeOf(const UnitLibItem& unit)
{
    // A bleed-out counts wherever it stands in the list. Without one, the first repeating effect
    // or damage ability in list order decides, as count times delay: 5 strikes 800 apart last
    // 4000.
    if (const auto* bleedOut = unit.ability<BleedOutAbilityLibItem>())
        return bleedOut->lifetime;
    for (const auto& ability : unit.abilities) {
        if (const auto effect = ability.as<RepeatingEffectLibItem>())
            return effect->count * effect->delay;
        if (const auto strikes = ability.as<DamageAbilityLibItem>())
            return strikes->count * strikes->delay;
    }
    return {};
}

} // namespace

void HealthStatsItem::show(const CardData&, const UnitLibItem& unit)
{
    showGrowing(unit.health, _levels);
}

void HealthStatsItem::towerLoad(int unitId, int level)
{
    // Uses the level it is given, so no card and no earlier load are needed.
    valueTF->setText(std::to_string(getStatAtLevel(towerOf(unitId).health, level)));
    updateContentPosition();
}

void HealthStatsItem::towerLevelUPLoad(int unitId)
{
    showLevelUp(towerOf(unitId).health);
    updateContentPosition();
}

void DamageStatsItem::show(const CardData&, const UnitLibItem& unit)
{
    // Leaves the number of strikes out: the row shows what one hit does.
    if (const auto source = damageSourceOf(unit))
        showGrowing(source->damage, _levels);
}

void DamageStatsItem::towerLoad(int unitId, int level)
{
    if (const auto* attack = getAttackAbility(towerOf(unitId)))
        valueTF->setText(std::to_string(getStatAtLevel(attack->damage, level)));
    updateContentPosition();
}

void DamageStatsItem::towerLevelUPLoad(int unitId)
{
    if (const auto* attack = getAttackAbility(towerOf(unitId)))
        showLevelUp(attack->damage);
    updateContentPosition();
}

void DamagePerSecondStatsItem::show(const CardData&, const UnitLibItem& unit)
{
    const auto* attack = getAttackAbility(unit);
    if (!attack)
        return;
    const double seconds = attack->attackDuration / 1000;
    // The damage is scaled to the level first and divided by the seconds afterwards. The value is
    // rounded but the gain is cut off: with 2000 between attacks, damage 100 shows 50, and a gain
    // of 11 shows as 5, not 5.5.
    valueTF->setText(toFixed(getStatAtLevel(attack->damage, shownLevel(_levels)) / seconds, 0));
    offerGain(trunc32(gainAfter(attack->damage, _levels.unitLevel) / seconds));
}

void HitSpeedStatsItem::show(const CardData&, const UnitLibItem& unit)
{
    showOf(unit);
}

void HitSpeedStatsItem::towerLoad(int unitId, int)
{
    showOf(towerOf(unitId));
    updateContentPosition();
}

// Shared by cards and towers. The time between attacks does not depend on a level, so there is no
// bonus.
void HitSpeedStatsItem::showOf(const UnitLibItem& unit)
{
    if (const auto* attack = getAttackAbility(unit))
        showSeconds(toFixed(attack->attackDuration / 1000, 1));
}

void TargetsStatsItem::show(const CardData&, const UnitLibItem& unit)
{
    const auto* attack = getAttackAbility(unit);
    if (!attack)
        return;
    const TypeTable& wanted = attack->agroTypes;
    // A nonzero entry for any one of the three troop classes is enough to count as fighting
    // troops.
    const bool fightsTroops = wanted[UnitTypeLibrary::WEAK] != 0 || wanted[UnitTypeLibrary::AVARAGE] != 0 ||
                              wanted[UnitTypeLibrary::STRONK] != 0;
    // Flying is tested first, so a unit that can hit flyers gets the air and ground text whatever
    // its wanted types are.
    if (attack->canTargetFlying)
        showText("stats.airAndGround");
    else
        showText(fightsTroops ? "stats.ground" : "stats.buildings");
}

void MovementSpeedStatsItem::show(const CardData&, const UnitLibItem& unit)
{
    const auto* attack = getAttackAbility(unit);
    // Both a unit without an attack and a speed class that the library does not find leave the row
    // blank.
    if (const auto speed = attack ? SpeedClassAdaptedLibrary::instance()->getItem(attack->speedClass) : nullptr)
        valueTF->setText(speed->title);
}

void RangeStatsItem::show(const CardData&, const UnitLibItem& unit)
{
    showOf(unit);
}

void RangeStatsItem::towerLoad(int unitId, int)
{
    showOf(towerOf(unitId));
    updateContentPosition();
}

void RangeStatsItem::showOf(const UnitLibItem& unit)
{
    const auto* attack = getAttackAbility(unit);
    if (!attack)
        return;
    // A building or tower counts as ranged only beyond 1, even without the isRanged flag: range 5
    // is shown as a number, range 1 as the stats.mili text.
    if (attack->isRanged || (unit.isBuildingOrTower && attack->range > 1))
        valueTF->setText(numberToString(attack->range));
    else
        showText("stats.mili");
}

void DeplovTimeStatsItem::show(const CardData& card, const UnitLibItem&)
{
    // Comes from the card, not the unit. The divisor 1000.0 keeps the fraction, so 1500 shows as
    // 1.5.
    showSeconds(numberToString(card.lib->deployTime / 1000.0));
}

void CountStatsItem::show(const CardData& card, const UnitLibItem&)
{
    // Counts the entries of the card's grid, so the unit plays no part.
    valueTF->setText(std::to_string(card.lib->grid.size()));
}

void AreaDamageStatsItem::show(const CardData& card, const UnitLibItem& unit)
{
    const auto damage = areaDamageOf(unit);
    if (!damage)
        return valueTF->setText(NO_AREA_DAMAGE);
    valueTF->setText(std::to_string(getStatAtLevel(*damage, card.level.value())));
    if (card.isReadyForUpgrade())
        showBonus(gainAfter(*damage, card.level.value()));
}

void DeathDamageStatsItem::show(const CardData& card, const UnitLibItem& unit)
{
    if (const auto* blast = deathBlastOf(unit))
        showGrowing(blast->damage, UnitLevels::ofCard(card));
    else
        valueTF->setText(NO_DEATH_DAMAGE);
}

void TroopLevelStatsItem::show(const CardData& card, const UnitLibItem& unit)
{
    // Has to be set at each load, because the base class clears it.
    isTroopStat = true;
    setVisiblyInfoBtn(true);

    const auto* summon = CardStatsFactory::getSummonAbility(unit);
    // A level difference of 0 does not count here and passes on to the test for a summon at death,
    // which shows the card's own level.
    if (summon && summon->levelDelta != 0)
        valueTF->setText(numberToString(UnitLevels::ofSummonedUnit(card, summon).unitLevel));
    else if (getAbility<SummonOnDeathAbilityLibItem>(unit))
        valueTF->setText(numberToString(card.level.value()));
    else
        valueTF->setText(NO_ABILITY);
    // One upgrade is worth one level, so the gain is fixed and needs no formula.
    offerGain(1);
}

void LifeTimeStatsItem::show(const CardData&, const UnitLibItem& unit)
{
    if (const auto lifetime = lifetimeOf(unit))
        showSeconds(toFixed(*lifetime / 1000, 1));
    else
        valueTF->setText(NO_LIFETIME);
}

void RadiusStatsItem::show(const CardData&, const UnitLibItem& unit)
{
    const auto* area = getAbility<AreaAbilityLibItem>(unit);
    valueTF->setText(area ? toFixed(area->radius, 1) : NO_RADIUS);
}

void DamageToTowerStatsItem::show(const CardData& card, const UnitLibItem& unit)
{
    if (const auto source = damageSourceOf(unit)) {
        // Multiplies before scaling to the level, so that rounding happens once, on the full
        // amount. Three strikes of 100 with a tower multiplier of 0.4 give a base of 120.
        showGrowing(source->strikes * source->damage * source->damageToTypeMulti[UnitTypeLibrary::MAIN_TOWER],
                    UnitLevels::ofCard(card));
    }
}

void HasteStatsItem::show(const CardData&, const UnitLibItem& unit)
{
    // The factor is one number for the whole game, from the balance library; the unit only decides
    // whether it is shown.
    const double factor = BalanceAdaptedLibrary::instance()->hasteMulti;
    valueTF->setText(getAbility<HasteAbilityLibItem>(unit) ? numberToString(factor) : NO_ABILITY);
}

void FreezeTimeStatsItem::show(const CardData& card, const UnitLibItem& unit)
{
    if (const auto* stun = getAbility<StunAbilityLibItem>(unit))
        valueTF->setText(
            toFixed(GameLogic::getStatAtLevel(stun->duration, card.level.value(), stun->scaling) / 1000.0, 1));
    else
        valueTF->setText(NO_ABILITY);
}

void ManaRegenSpeedStatsItem::show(const CardData&, const UnitLibItem& unit)
{
    if (const auto* regen = getAbility<ManaRegenAbilityLibItem>(unit))
        showSeconds(numberToString(regen->cooldown / 1000));
}

void SpawnCooldownStatsItem::show(const CardData&, const UnitLibItem& unit)
{
    if (const auto* summon = CardStatsFactory::getSummonAbility(unit))
        showSeconds(numberToString(summon->cooldown / 1000));
}

void ManaRegenAmountStatsItem::show(const CardData&, const UnitLibItem& unit)
{
    if (const auto* regen = getAbility<ManaRegenAbilityLibItem>(unit))
        valueTF->setText(numberToString(regen->amount));
}

// The rarity picks both the title text and, in show, the entries of the clone ability's tables.
CloneBaseStatsItem::CloneBaseStatsItem(int id, int clonedRarity)
    : CardStatsItem(id, "ico_stat_freezetime_01", "stats.CloneLevel" + std::to_string(clonedRarity)),
      rarity(clonedRarity)
{
}

void CloneBaseStatsItem::init()
{
    CardStatsItem::init();
    // Needs the background that the base init creates. Layouts measure the background, so the row
    // also takes up this height and load centres its contents in it.
    _bg->setHeight(170);
}

void CloneBaseStatsItem::show(const CardData& card, const UnitLibItem& unit)
{
    const auto* clone = getAbility<CloneAbilityLibItem>(unit);
    if (!clone)
        return valueTF->setText(NO_ABILITY);

    // Cuts the level down to a whole number. With base 1 and increase 0.5, level 5 gives 3.5 and
    // so 3, while level 6 gives 4.
    const auto copyLevelAt = [&](double level) {
        return trunc32(clone->base[rarity] + clone->increase[rarity] * level);
    };
    const UnitLevels levels = UnitLevels::ofCard(card);
    valueTF->setText(std::to_string(copyLevelAt(shownLevel(levels))));
    // The cut can swallow a step: in the same example levels 4 and 5 both give 3. Such an upgrade
    // shows no bonus and leaves the row out of the upgradeable ones.
    if (const int gain = copyLevelAt(levels.bonusUnitLevel()) - copyLevelAt(levels.unitLevel); gain > 0)
        offerGain(gain);
}

} // namespace mq::game
