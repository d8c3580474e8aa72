#pragma once

#include "game/screens/battle/animations/spells/AreaSpellAnimation.h"

namespace mq::game {

/// A rock that falls once. It ends with its ground clip, whether or not its unit still lives.
class BoulderAnimation final : public AreaSpellAnimation {
public:
    BoulderAnimation(const Ref<display::MultiAtlasMC>& top, const Ref<display::MultiAtlasMC>& under)
        : AreaSpellAnimation(under, top)
    {
    }

    void update(const battle::Unit* unit, int elapsed) override
    {
        if (_stopUpdate)
            return;
        keepSoundPlaying();
        advanceClips(unit, elapsed);
    }

private:
    void onAnimDone() override { _stopUpdate = _isReadyToDie = true; }
};

} // namespace mq::game
