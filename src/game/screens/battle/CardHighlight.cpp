/*
 * Predicts whom a card would touch if it were played at a given spot, without changing the battle.
 * A spell is judged by its first ability with a known id, which also decides whether own units or
 * enemies count. For troops and buildings, each enemy's attack ability is tested against the spots
 * where the new units would stand. Both paths read the given logic and return a new list, empty
 * when nothing applies.
 */
#include "game/screens/battle/CardHighlight.h"

#include "game/logicServer/abilities/StrikeAbilities.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/screens/battle/AnimUtil.h"

#include <algorithm>
#include <limits>

namespace mq::game::CardHighlight {

namespace {

using namespace battle;

UnitList unitsInReach(const GameLogic& logic, const BaseAbilityLibItem& ability, const Dot& place, bool own)
{
    // The cast is unchecked, so an id may join the cases of affectedBySpell() only if its library
    // item is an AreaAbilityLibItem.
    const auto& area = static_cast<const AreaAbilityLibItem&>(ability);
    const auto isReached = [&](const Unit& unit) {
        return AnimUtil::isOwn(unit.owner) == own && strikeReaches(area, logic.libByUnit(unit));
    };
    return logic.findAllTargetsInProximity(isReached, place, area.radius);
}

bool wouldAttack(const Unit& enemy, const UnitLibItem& enemyKind, const UnitLibItem& kind,
                 const std::vector<Dot>& positions)
{
    const auto* attack = enemyKind.ability<AttackAbilityLibItem>();
    if (!attack || attack->agroTypes[kind.type] == 0 || (kind.isFlying && !attack->canTargetFlying))
        return false;

    // Measured as the battle measures it: between the collision circles, unless the attack says otherwise.
    const double radii = attack->center2CenterRadius ? 0 : kind.collisionRadius + enemyKind.collisionRadius;
    double nearest = std::numeric_limits<double>::infinity();
    double farthest = -std::numeric_limits<double>::infinity();
    for (const Dot& position : positions) {
        const double distance = enemy.distanceTo(position) - radii;
        nearest = std::min(nearest, distance);
        farthest = std::max(farthest, distance);
    }
    // The nearest spot is held against the outer limit and the farthest against the inner one, so
    // a single spot between the two is enough. With collision radii of 0.5 each, spots 6 and 8
    // away give 5 and 7, which passes an agro radius of 5.5. A minRange of zero must skip its
    // test, as overlapping circles give negative distances.
    const bool isTooFar = nearest > attack->agroRadius;
    const bool isTooNear = attack->minRange > 0 && farthest < attack->minRange;
    return !isTooFar && !isTooNear;
}

} // namespace

UnitList affectedBySpell(const GameLogic& logic, const UnitLibItem& spell, const Dot& place)
{
    for (const Ref<BaseAbilityLibItem>& ability : spell.abilities) {
        switch (ability->id) {
        case AbilityFactory::DAMAGE:
        case AbilityFactory::SLOW:
        case AbilityFactory::DISTANT_DAMAGE:
        case AbilityFactory::STUN:
            return unitsInReach(logic, *ability, place, false);
        case AbilityFactory::HASTE:
            return unitsInReach(logic, *ability, place, true);
        case AbilityFactory::TARGETED_DAMAGE:
            return ability.as<TargetedDamageAbilityLibItem>()->getTargets(unitsInReach(logic, *ability, place, false));
        default:
            break;
        }
    }
    return {};
}

UnitList alertedByUnits(const GameLogic& logic, const UnitLibItem& kind, const std::vector<Dot>& positions)
{
    UnitList alerted;
    // Without spots the nearest distance would stay infinite; leaving here saves the walk over all
    // units.
    if (positions.empty())
        return alerted;
    logic.gameState->forEachUnitAndBuilding([&](const Ref<Unit>& unit) {
        if (!AnimUtil::isOwn(unit->owner) && wouldAttack(*unit, logic.libByUnit(*unit), kind, positions))
            alerted.push_back(unit);
    });
    return alerted;
}

} // namespace mq::game::CardHighlight
