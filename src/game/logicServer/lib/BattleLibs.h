#pragma once

#include "game/logicServer/field/FieldLibrary.h"
#include "game/logicServer/lib/BalanceLibrary.h"
#include "game/logicServer/lib/CardLibrary.h"
#include "game/logicServer/lib/SpeedClassLibrary.h"
#include "game/logicServer/lib/UnitLibrary.h"

namespace mq::battle {

/// The five libraries that one battle runs on. A copy shares them.
struct BattleLibs {
    Ref<BalanceLibrary> balance;
    Ref<UnitLibrary> unit;
    Ref<SpeedClassLibrary> speedClass;
    Ref<CardLibrary> card;
    Ref<FieldLibrary> field;

    /// New libraries from an object keyed by library name, as a replay carries it. A library whose key is missing
    /// stays empty; any other key throws.
    static BattleLibs parse(const Value& record);
    Value toJSON() const;
};

} // namespace mq::battle
