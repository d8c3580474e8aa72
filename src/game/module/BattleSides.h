#pragma once

#include <string>

namespace mq::battle {
struct WorldState;
}

namespace mq::game {

/// The id by which battles know the local player.
std::string ownBattleId();
/// Sets `GameSYS::playerId` and `opponentId` for a battle that the local player fights.
void takeOwnSide(const battle::WorldState& initialState);

} // namespace mq::game
