/*
 * Plays a recorded battle by stepping one core forward on request.
 */
#include "game/model/ReplayManager.h"

#include "game/model/ReplayData.h"

namespace mq::game {

void ReplayManager::init(Ref<ReplayData> replay)
{
    _replay = std::move(replay);
    _core.load(_replay->initialState, _replay->libs, _replay->inputs);
    _initialState = _core.world->state->snapshot();
}

Ref<battle::WorldState> ReplayManager::getState(int ms)
{
    // Whole steps may overshoot ms, and an earlier ms leaves the state where it is.
    _core.advanceTo(ms);
    return _core.world->state;
}

} // namespace mq::game
