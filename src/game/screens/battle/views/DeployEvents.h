#pragma once

#include "game/logicServer/GameLogic.h"

/// What the views of a card play read from its event.
namespace mq::game {

/// False for a spell, and for a play that was refused.
inline bool placesUnits(const battle::DeployEvent& event, const battle::GameLogic& logic)
{
    return event.deployed && logic.libraries.unit->require(event.libId).type != battle::UnitTypeLibrary::NO_TARGET;
}

/// Milliseconds until the units are ready, give or take each one's random spread.
inline int deployTimeOf(const battle::DeployEvent& event, const battle::GameLogic& logic)
{
    return logic.libraries.card->require(event.cardID).deployTime;
}

} // namespace mq::game
