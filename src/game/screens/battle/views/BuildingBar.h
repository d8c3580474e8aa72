#pragma once

#include "game/screens/battle/views/HealthBar.h"

namespace mq::gpu {
class Image;
}

namespace mq::game {

/// The level and health of a building; a tower also gets an icon and its health as a number.
class BuildingBar final : public HealthBar {
public:
    /// How far the enemy's bars are raised, before DesignHelper's scale; the console tunes it.
    static inline double TOWER_BAR_Y = 70;

    void load(const battle::Unit& building, const Ref<RenderInfo>& renderInfo);
    void update(const battle::WorldState& state) override;
    /// The same with the bar's building as the state holds it.
    void update(const battle::WorldState& state, const Ref<battle::Unit>& building);

private:
    void init() override;
    void loadTower(const battle::Unit& tower);
    void layOut();
    void growIconIn();
    void onIconGrown();
    void growBarIn();
    void onBarGrown();

    Ref<gpu::Image> _levelImg;
    Ref<gpu::TextField> _healthTF;
    double _healthBarScale = 1;
    bool _isTower = false;
    bool _isMainTower = false;
    bool _lvlAnimCompleted = false;
};

} // namespace mq::game
