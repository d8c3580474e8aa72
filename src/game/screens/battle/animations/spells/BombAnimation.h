#pragma once

#include "game/screens/battle/animations/BaseUnitAnimation.h"
#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

/// A bomb or an egg: it appears, waits for its unit's fuse, and bursts, also when that unit is gone by then.
class BombAnimation final : public BaseUnitAnimation {
public:
    /// `explosionDelay` is added to the fuse; a negative one gives the explosion time to build up.
    BombAnimation(Ref<display::MultiAtlasMC> show, Ref<display::MultiAtlasMC> main,
                  Ref<display::MultiAtlasMC> explosion, double explosionDelay)
        : _showMC(std::move(show)), _mainMC(std::move(main)), _explosionMC(std::move(explosion)),
          _explosionDelay(explosionDelay)
    {
    }

    void update(const battle::Unit* unit, int elapsed) override;
    bool isReadyToDie() const override { return !_currenMC->visible(); }

private:
    void onLoad() override;
    void switchTo(const Ref<display::MultiAtlasMC>& clip);
    void onStartAnimDone();

    Ref<display::MultiAtlasMC> _showMC;
    Ref<display::MultiAtlasMC> _mainMC;
    Ref<display::MultiAtlasMC> _explosionMC;
    Ref<display::MultiAtlasMC> _currenMC;
    double _explosionDelay;
    /// Counts down while the bomb waits.
    double _fuseLeft = 0;
};

} // namespace mq::game
