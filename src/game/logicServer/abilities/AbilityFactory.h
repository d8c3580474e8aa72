#pragma once

#include "platform/core/Ref.h"

namespace mq::battle {

class AbilityState;
class BaseAbilityLibItem;
class PlayerAbilityState;

/// The ability ids, and the library items and states that belong to each. An unknown id throws.
struct AbilityFactory {
    static constexpr int ATTACK = 1;
    static constexpr int SUMMON = 2;
    static constexpr int BLEED_OUT = 3;
    static constexpr int STUN = 4;
    static constexpr int DAMAGE = 5;
    static constexpr int HASTE = 6;
    static constexpr int SLOW = 7;
    static constexpr int MANA_REGEN = 8;
    static constexpr int SUMMON_ON_DEATH = 9;
    static constexpr int TARGETED_DAMAGE = 10;
    static constexpr int SUICIDE = 11;
    static constexpr int DAMAGE_ON_DEATH = 13;
    static constexpr int DISTANT_DAMAGE = 14;
    static constexpr int CLONE = 15;
    /// The size of a table indexed by unit ability id.
    static constexpr int ID_LIMIT = CLONE + 1;

    static constexpr int P_CREATE_IMMORTALS = 1;
    static constexpr int P_MANA_RETALIATION = 2;
    static constexpr int P_UNIT_PUNISHMENT = 3;
    static constexpr int P_KILL_ALL = 4;
    static constexpr int P_CUSTOM_MANAREGEN = 5;
    static constexpr int P_ID_LIMIT = P_CUSTOM_MANAREGEN + 1;

    static Ref<BaseAbilityLibItem> getLibById(double id);
    static Ref<AbilityState> getAbilityStateById(double id);
    static Ref<PlayerAbilityState> getPlayerAbilityStateById(double id);
};

} // namespace mq::battle
