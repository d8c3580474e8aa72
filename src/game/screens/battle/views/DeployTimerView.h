#pragma once

#include "game/screens/battle/views/ICachedView.h"

namespace mq::display {
class TBFastArmature;
}

namespace mq::game {

/// The clock over a played card until its troops are ready. A spell and a refused play get none.
class DeployTimerView final : public CachedSprite {
public:
    void load(const battle::DeployEvent& event, const Ref<RenderInfo>& renderInfo);
    void update(const battle::WorldState& state) override;
    bool isReadyToDie() const override { return !visible(); }
    void prepareToDie(const battle::WorldState& state) override { update(state); }
    void clear() override {}

private:
    Ref<display::TBFastArmature> _clock;
    double _startTime = 0;
    double _deployTime = 0;
};

} // namespace mq::game
