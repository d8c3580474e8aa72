#pragma once

#include "game/screens/battle/animations/troops/StandardUnitAnimation.h"

namespace mq::game {

/// A troop that crumbles in a clip of its own instead of the common death blow.
class EarthElementalUnitAnimation final : public StandardUnitAnimation {
public:
    EarthElementalUnitAnimation(Ref<DirectionalAnimation> body, Ref<display::MultiAtlasMC> death)
        : StandardUnitAnimation(std::move(body)), _death(std::move(death))
    {
    }

    void update(const battle::Unit* unit, int elapsed) override;
    void onDeath() override;
    bool isReadyToDie() const override { return _startDeath && !_death->visible(); }
    bool isUsualDeathAnim() const override { return false; }

private:
    void onLoad() override;

    Ref<display::MultiAtlasMC> _death;
    bool _startDeath = false;
};

} // namespace mq::game
