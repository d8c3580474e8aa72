#pragma once

#include "game/screens/battle/animations/BaseUnitAnimation.h"
#include "game/screens/battle/animations/Clips.h"
#include "platform/tween/DelayedCall.h"

namespace mq::game {

/// A storm cloud that, when its unit has struck and gone, sends a chain of bolts down through the victims.
/// The clips follow the battle's time; when each appears and goes follows real time.
class ChainLightingAnimation final : public BaseUnitAnimation {
public:
    using Clips = std::vector<Ref<display::MultiAtlasMC>>;

    /// Takes one bolt and one explosion for each possible victim, and at least one.
    ChainLightingAnimation(Clips bolts, Clips explosions, Ref<display::MultiAtlasMC> cloud)
        : _maxTailsMC(std::move(bolts)), _maxExplosionsMC(std::move(explosions)), _cloudMC(std::move(cloud))
    {
    }

    void update(const battle::Unit* unit, int elapsed) override;
    void onDeath() override;
    void clear() override;
    bool isReadyToDie() const override { return _isReadyToDie; }

private:
    void onLoad() override;
    void showCloud();
    void readTargets();
    void showBolts();
    void showBolt(std::size_t index, Point from, Point to);
    void show(const Ref<display::MultiAtlasMC>& clip, Point place);
    void onExplosionShowStart();
    void onShowExplosionComplete();
    void after(double seconds, const Handler<>& handler);

    /// A clip is on show, and is advanced, while it has a parent.
    Clips _maxTailsMC;
    Clips _maxExplosionsMC;
    Ref<display::MultiAtlasMC> _cloudMC;
    /// Topmost on the screen first.
    battle::UnitList _targets;
    /// The spell's place in the view.
    Point _centre;
    std::vector<tween::DelayedCall> _pendingCalls;
    bool _firstStrike = true;
    bool _canUpdateCloud = false;
    bool _isReadyToDie = false;
};

} // namespace mq::game
