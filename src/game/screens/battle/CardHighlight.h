#pragma once

#include "game/logicServer/GameLogic.h"

/// The units to mark while the player drags a card.
namespace mq::game::CardHighlight {

/// Those that a spell cast there would strike or help.
battle::UnitList affectedBySpell(const battle::GameLogic& logic, const battle::UnitLibItem& spell,
                                 const battle::Dot& place);
/// The enemies that would turn on units of that kind, were they put at those positions.
battle::UnitList alertedByUnits(const battle::GameLogic& logic, const battle::UnitLibItem& kind,
                                const std::vector<battle::Dot>& positions);

} // namespace mq::game::CardHighlight
