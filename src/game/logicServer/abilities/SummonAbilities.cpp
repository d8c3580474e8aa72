#include "game/logicServer/abilities/SummonAbilities.h"

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/logicServer/math/ExactMath.h"
#include "game/logicServer/math/FieldMath.h"
#include "game/logicServer/state/UnitAbilityStates.h"

namespace mq::battle {

namespace {

/// A group forms a wedge: this wide to either side, with its tip ahead and passing through others for longer.
constexpr double WEDGE_HALF_WIDTH = 0.4;
constexpr double WEDGE_BASE_AHEAD = 0.05;
constexpr double WEDGE_TIP_FACTOR = 5;
constexpr double WEDGE_EXTRA_NOCLIP = 150;

void summonGroup(const Unit& summoner, const SummonAbilityLibItem& item, GameLogic& logic)
{
    const double count = item.count;
    const double level = item.levelDelta + summoner.level;
    for (int index = 0; index < count; ++index) {
        // The unit's place in the wedge, from 0 on its left.
        const double i = index;
        const Ref<Unit> unit = logic.libraries.unit->getUnit(item.unitId);
        unit->owner = summoner.owner;
        unit->x = summoner.x;
        if (count > 1)
            unit->x += FieldMath::lerp(0, -WEDGE_HALF_WIDTH, count - 1, WEDGE_HALF_WIDTH, i);
        const double centrality = count == 1 ? 0 : 1 - std::abs((count - 1) / 2 - i) / (count - 1) * 2;
        unit->y = summoner.y +
                  WEDGE_BASE_AHEAD * logic.directionYByPlayer(summoner.owner) * (centrality * WEDGE_TIP_FACTOR + 1);
        unit->noclipLeft = item.noclipTime + FieldMath::lerp(0, 0, count, WEDGE_EXTRA_NOCLIP, centrality);
        // One level more health than a card's unit of this level has; the data is tuned for it.
        unit->setStrength(level, trunc32(unit->health * exact::pow(logic.balance().unitStrengthPerLevel, level)));
        logic.addUnit(unit);
    }
}

} // namespace

void SummonAbility::update(double dt, Unit& unit, AbilityState& abilityState, GameLogic& logic) const
{
    if (unit.isStunnedOrDeploying())
        return;
    const auto& item = getLibrary<SummonAbilityLibItem>(unit, logic);
    auto& state = static_cast<SummonState&>(abilityState);
    if (!std::exchange(state.isCooldownSet, true)) {
        state.cooldownLeft = item.startWithCooldown ? item.cooldown : 0;
        state.totalSummoned = 0;
    }
    if (state.cooldownLeft > 0) {
        state.cooldownLeft -= dt * logic.getUnitSpeedMulti(unit);
    } else if (item.maxSummons == 0 || state.totalSummoned < item.maxSummons) {
        state.cooldownLeft += item.cooldown;
        summonGroup(unit, item, logic);
        ++state.totalSummoned;
    }
}

void SummonOnDeathAbility::onDeath(Unit& unit, GameLogic& logic) const
{
    const auto& item = getLibrary<SummonOnDeathAbilityLibItem>(unit, logic);
    for (const Dot& offset : item.grid) {
        const Ref<Unit> spawn = logic.libraries.unit->getUnit(item.unitId);
        spawn->owner = unit.owner;
        spawn->level = unit.level;
        // The offset's x serves both axes, for either player, and the health is not scaled: peers and data rely on it.
        spawn->setTo(unit.x + offset.x, unit.y + offset.x);
        logic.addUnit(spawn);
    }
}

} // namespace mq::battle
