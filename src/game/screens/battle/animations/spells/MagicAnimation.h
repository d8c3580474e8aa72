#pragma once

#include "game/screens/battle/animations/spells/AreaSpellAnimation.h"
#include "platform/tween/DelayedCall.h"
#include "util/ShowingScope.h"

namespace mq::game {

/// An area spell, scaled to its radius, that fades in and out in real time.
class MagicAnimation : public AreaSpellAnimation {
public:
    /// `defaultRadius` is the one that the clips are drawn for, in field units. A spell that plays once does not fade:
    /// it stands still after one loop, and vanishes with its unit.
    MagicAnimation(const Ref<display::MultiAtlasMC>& under, double defaultRadius,
                   const Ref<display::MultiAtlasMC>& top = nullptr, bool playOnce = false)
        : AreaSpellAnimation(under, top), _defaultRadius(defaultRadius), _playOnce(playOnce)
    {
    }

    void update(const battle::Unit* unit, int elapsed) override;
    void onDeath() override;
    void clear() override;

protected:
    void onLoad() override;
    /// Fades out, and is then ready to die.
    void extinction();

private:
    void onAnimDone() override { _stopUpdate = _playOnce; }
    double radius() const;
    void remove();

    double _defaultRadius;
    bool _playOnce;
    bool _isFirstVisibleFrame = true;
    tween::DelayedCall _removeTween;
    /// The clips' fades, until cleared.
    ShowingScope _fades;
};

} // namespace mq::game
