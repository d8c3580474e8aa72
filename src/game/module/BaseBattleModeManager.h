#pragma once

#include "game/module/IModeManager.h"

namespace mq::game {

class BattleScreen;
struct EnterFrameEvent;
class IServerManager;

/// What the online battle, the tutorial battle and the replay have in common.
class BaseBattleModeManager : public Object, public virtual IModeManager {
public:
    const Ref<IServerManager>& server() const { return _server; }

    void prepare(const Handler<>& callback) override;
    void activate() override {}
    void deactivate() override {}

protected:
    /// For the ticker, while the battle runs.
    void onFrame(const EnterFrameEvent& event);

    Ref<IServerManager> _server;
    Ref<BattleScreen> _screen;
};

} // namespace mq::game
