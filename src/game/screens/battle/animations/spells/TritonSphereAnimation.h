#pragma once

#include "game/screens/battle/animations/spells/DistantStrikeAnimation.h"
#include "game/screens/battle/animations/spells/MisslesAnimationShellItem.h"

namespace mq::game {

/// A sphere that is lobbed in a straight line and bursts just before the strike.
class TritonSphereAnimation final : public DistantStrikeAnimation {
public:
    explicit TritonSphereAnimation(Ref<MisslesAnimationShellItem> shell) : _shell(std::move(shell)) {}

private:
    void throwAt(const Strike& strike) override;
    void updateFlight(int elapsed, double gameTime) override { _shell->update(elapsed, gameTime); }
    bool hasPlayedOut() const override { return _shell->explotionDone(); }

    Ref<MisslesAnimationShellItem> _shell;
};

} // namespace mq::game
