#pragma once

#include "game/screens/battle/views/HealthBar.h"

namespace mq::display {
class TBFastArmature;
}

namespace mq::game {

/// The level and health over a troop's head, and the alert that it would attack the card being dragged.
class UnitBar final : public HealthBar {
public:
    /// The factor on the unit kind's `hpHeight`; the console tunes it.
    static inline double UNIT_BAR_Y = 1;

    void load(const battle::Unit& unit, const Ref<RenderInfo>& renderInfo);
    void update(const battle::WorldState& state) override;
    /// The same with the bar's unit as the state holds it.
    void update(const battle::WorldState& state, const Ref<battle::Unit>& unit);

private:
    void init() override;
    void layOut(const gpu::DisplayObject& badge);
    void growIn();

    Ref<display::TBFastArmature> _agrAlert;
    Ref<gpu::Sprite> _agrSprite;
    /// The height over the unit of its kind, which a search of the library finds.
    double _heightKindId = NaN;
    double _height = 0;
};

} // namespace mq::game
