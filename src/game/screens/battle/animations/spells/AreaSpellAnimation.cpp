/*
 * Sets up one or two clips for a spell and leaves it to the subclass to decide when the animation
 * ends. Loading hides the clips and prepares their playback; the subclass's update then places,
 * shows and advances them, and the end of the ground clip comes back through its onAnimDone.
 */
#include "game/screens/battle/animations/spells/AreaSpellAnimation.h"

#include "game/audio/Audio.h"
#include "game/screens/battle/views/UnitView.h"
#include "platform/core/Error.h"

namespace mq::game {

AreaSpellAnimation::AreaSpellAnimation(const Ref<display::MultiAtlasMC>& under, const Ref<display::MultiAtlasMC>& top)
    : _mcs{under}
{
    if (!under)
        throw Error("_underMC = null");
    if (top)
        _mcs.push_back(top);
}

void AreaSpellAnimation::onLoad()
{
    _stopUpdate = false;
    _isReadyToDie = false;
    for (const Ref<display::MultiAtlasMC>& clip : _mcs) {
        const bool isUnder = clip == _mcs.front();
        addToLayer(isUnder ? renderInfo->groundLayer : renderInfo->topLayer, clip);
        clip->setVisible(false);
        clip->setupPlayback(EFFECT_LABEL, 0, isUnder ? Handler<>(this, &AreaSpellAnimation::onAnimDone) : Handler<>());
    }
}

void AreaSpellAnimation::advanceClips(const battle::Unit* unit, int elapsed)
{
    for (const Ref<display::MultiAtlasMC>& clip : _mcs) {
        // A missing unit counts as deployed, so the clips stay visible and run on after it has
        // gone.
        clip->setVisible(!isDeploying(unit));
        clip->setPosition(viewPosition());
        advanceIfVisible(*clip, elapsed);
    }
}

void AreaSpellAnimation::keepSoundPlaying()
{
    if (!view->attackSound()->isPlaying())
        view->playAttackSound();
}

} // namespace mq::game
