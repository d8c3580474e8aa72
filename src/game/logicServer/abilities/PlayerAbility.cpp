/*
 * Maps an ability's library id to the shared object that holds its rules.
 */
#include "game/logicServer/abilities/PlayerAbility.h"

#include "game/logicServer/abilities/Ability.h"
#include "game/logicServer/abilities/AbilityFactory.h"
#include "game/logicServer/abilities/PlayerAbilities.h"

namespace mq::battle {

const PlayerAbility& playerAbilityLogicByLibId(int libId)
{
    switch (libId) {
    case AbilityFactory::P_CREATE_IMMORTALS:
        return sharedLogic<CreateImmortalsAbility>;
    case AbilityFactory::P_MANA_RETALIATION:
        return sharedLogic<ManaRetaliationAbility>;
    case AbilityFactory::P_UNIT_PUNISHMENT:
        return sharedLogic<UnitPunishmentAbility>;
    case AbilityFactory::P_KILL_ALL:
        return sharedLogic<KillAllAbility>;
    case AbilityFactory::P_CUSTOM_MANAREGEN:
        return sharedLogic<CustomManaregenAbility>;
    // An id without a case gets the base class, whose `update` and `onUnitKilled` do nothing, so
    // callers need no test for a missing ability.
    default:
        return sharedLogic<PlayerAbility>;
    }
}

} // namespace mq::battle
