/*
 * Turns an ability id into the shared object that holds its rules, so that callers can run
 * different kinds of ability through the virtual hooks of one base class.
 */
#include "game/logicServer/abilities/Ability.h"

#include "game/logicServer/abilities/AbilityFactory.h"
#include "game/logicServer/abilities/AttackAbility.h"
#include "game/logicServer/abilities/StrikeAbilities.h"
#include "game/logicServer/abilities/SummonAbilities.h"
#include "game/logicServer/abilities/TimerAbilities.h"

namespace mq::battle {

// The result refers to a constant that lives as long as the program, so a caller may keep the
// reference and has nothing to free.
const Ability& abilityLogicByLibId(int libId)
{
    // An id without a case gets the base class, whose hooks do nothing, so a new kind of ability
    // has no effect through them until it is given a case here.
    switch (libId) {
    case AbilityFactory::ATTACK:
        return sharedLogic<AttackAbility>;
    case AbilityFactory::SUMMON:
        return sharedLogic<SummonAbility>;
    case AbilityFactory::BLEED_OUT:
        return sharedLogic<BleedOutAbility>;
    case AbilityFactory::STUN:
        return sharedLogic<StunAbility>;
    case AbilityFactory::DAMAGE:
        return sharedLogic<DamageAbility>;
    case AbilityFactory::HASTE:
        return sharedLogic<HasteAbility>;
    case AbilityFactory::SLOW:
        return sharedLogic<SlowAbility>;
    case AbilityFactory::MANA_REGEN:
        return sharedLogic<ManaRegenAbility>;
    case AbilityFactory::SUMMON_ON_DEATH:
        return sharedLogic<SummonOnDeathAbility>;
    case AbilityFactory::TARGETED_DAMAGE:
        return sharedLogic<TargetedDamageAbility>;
    case AbilityFactory::SUICIDE:
        return sharedLogic<SuicideAbility>;
    case AbilityFactory::DAMAGE_ON_DEATH:
        return sharedLogic<DamageOnDeathAbility>;
    case AbilityFactory::DISTANT_DAMAGE:
        return sharedLogic<DistantDamageAbility>;
    default:
        // A clone has no rule in the step; the deploy reads its library item.
        return sharedLogic<Ability>;
    }
}

} // namespace mq::battle
