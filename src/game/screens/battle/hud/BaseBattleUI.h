#pragma once

#include "game/model/BattleType.h"
#include "game/screens/BaseScreenUI.h"

namespace mq::battle {
class WorldLogic;
struct WorldState;
} // namespace mq::battle

namespace mq::game {

class BattleScreen;

/// What the HUDs of a live battle and of a replay share. A rollback clears a HUD and loads it again.
class BaseBattleUI : public BaseScreenUI {
public:
    void initialize(BaseScreen& owner) override;

    /// Once a frame, after the field has been drawn.
    virtual void renderState(const battle::WorldState& state, battle::WorldLogic& logic) = 0;
    /// Follows every renderState().
    virtual void setType(BattleType) {}
    /// The next state is the first of its battle.
    void setStateFirst(bool first) { _firstState = first; }

protected:
    Weak<BattleScreen> screen;
    bool _firstState = false;
};

} // namespace mq::game
