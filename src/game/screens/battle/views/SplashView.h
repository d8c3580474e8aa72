#pragma once

#include "game/screens/battle/views/ICachedView.h"

namespace mq::game {

/// The fading disc, in the attacker's colour, that shows how far a splash reached.
class SplashView final : public CachedSprite {
public:
    /// Battle milliseconds.
    static constexpr int DURATION = 550;

    void load(const battle::SplashEvent& event, const Ref<RenderInfo>& renderInfo);
    void update(const battle::WorldState& state) override;
    bool isReadyToDie() const override { return _lastStamp - _startTime >= DURATION; }
    void prepareToDie(const battle::WorldState& state) override { update(state); }
    void clear() override {}

private:
    double _startTime = 0;
};

} // namespace mq::game
