#pragma once

#include "game/model/IServerManager.h"
#include "game/model/LogicCoreClient.h"

namespace mq::game {

/// Serves the states of a recorded battle. All its commands are known in advance, so it never rolls back.
class ReplayManager final : public IServerManager {
public:
    void init(Ref<ReplayData> replay);

    Ref<battle::WorldState> getState(int ms) override;
    Ref<battle::WorldState> getInitialState() const override { return _initialState; }
    Ref<battle::WorldLogic> getWorldLogic() const override { return _core.world; }
    Ref<ReplayData> getReplay() const override { return _replay; }

private:
    Ref<ReplayData> _replay;
    LogicCoreClient _core;
    Ref<battle::WorldState> _initialState;
};

} // namespace mq::game
