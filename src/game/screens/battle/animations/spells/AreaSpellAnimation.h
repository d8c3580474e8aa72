#pragma once

#include "game/screens/battle/animations/BaseUnitAnimation.h"
#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

/// A spell drawn as a clip under the units and, for most, one above them. Both wait for the end of its deploy time.
class AreaSpellAnimation : public BaseUnitAnimation {
public:
    /// `top` may be empty; `under` may not.
    AreaSpellAnimation(const Ref<display::MultiAtlasMC>& under, const Ref<display::MultiAtlasMC>& top);

    bool isReadyToDie() const override { return _isReadyToDie; }

protected:
    void onLoad() override;
    /// The ground clip has finished a loop.
    virtual void onAnimDone() = 0;

    static bool isDeploying(const battle::Unit* unit) { return unit && unit->deployLeft > 0; }
    void advanceClips(const battle::Unit* unit, int elapsed);
    void keepSoundPlaying();

    /// The ground clip first.
    std::vector<Ref<display::MultiAtlasMC>> _mcs;
    bool _stopUpdate = false;
    bool _isReadyToDie = false;
};

} // namespace mq::game
