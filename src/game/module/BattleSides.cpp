/*
 * Works out the ids of both sides: the platform code and player id joined by a dot, such as
 * "ab.42", and the first different id among the state's players.
 */
#include "game/module/BattleSides.h"

#include "app/AppSYS.h"
#include "game/GameSYS.h"
#include "game/logicServer/state/WorldState.h"
#include "root/RootSYS.h"
#include "util/IBaseCorePAPI.h"

#include <algorithm>

namespace mq::game {

std::string ownBattleId()
{
    return RootSYS::platformCode + "." + AppSYS::corePAPI->playerID();
}

void takeOwnSide(const battle::WorldState& initialState)
{
    GameSYS::playerId = ownBattleId();
    // The own id must be set by now, as the search compares with it. With no other player the
    // opponent's id becomes empty.
    const auto opponent = std::ranges::find_if(initialState.players, [](auto& id) { return id != GameSYS::playerId; });
    GameSYS::opponentId = opponent != initialState.players.end() ? *opponent : std::string();
}

} // namespace mq::game
