#pragma once

#include "game/screens/battle/animations/troops/StandardUnitAnimation.h"

namespace mq::game {

/// A troop wrapped in two looping effects, which take no tint.
class IceMageUnitAnimation final : public StandardUnitAnimation {
public:
    IceMageUnitAnimation(Ref<DirectionalAnimation> body, Ref<display::MultiAtlasMC> front,
                         Ref<display::MultiAtlasMC> back)
        : StandardUnitAnimation(std::move(body)), _frontMC(std::move(front)), _backMC(std::move(back))
    {
    }

    void update(const battle::Unit* unit, int elapsed) override;

private:
    void onLoad() override;

    Ref<display::MultiAtlasMC> _frontMC;
    Ref<display::MultiAtlasMC> _backMC;
};

} // namespace mq::game
