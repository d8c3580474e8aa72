/*
 * Runs three clips one after another in the unit layer. The end of the first starts the second,
 * update counts down the fuse only while the second is current, and the third ends the animation
 * by hiding itself.
 */
#include "game/screens/battle/animations/spells/BombAnimation.h"

#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/screens/battle/views/UnitView.h"

namespace mq::game {

void BombAnimation::onLoad()
{
    // With a delay of 3000 and an explosion delay of -500, the burst starts after 2500 of waiting.
    _fuseLeft = unitLib->requireAbility<battle::SuicideAbilityLibItem>().delay + _explosionDelay;
    switchTo(_showMC);
    _showMC->setupPlayback(EFFECT_LABEL, 0, {this, &BombAnimation::onStartAnimDone});
}

void BombAnimation::switchTo(const Ref<display::MultiAtlasMC>& clip)
{
    removeFromLayers();
    addToLayer(renderInfo->unitLayer, clip);
    _currenMC = clip;
}

void BombAnimation::onStartAnimDone()
{
    switchTo(_mainMC);
    _mainMC->setupPlayback(EFFECT_LABEL);
}

void BombAnimation::update(const battle::Unit*, int elapsed)
{
    advanceIfVisible(*_currenMC, elapsed);
    // No longer true once the explosion is current, so the burst and its sound start only once.
    if (_currenMC == _mainMC) {
        _fuseLeft -= elapsed;
        if (_fuseLeft <= 0) {
            switchTo(_explosionMC);
            playOnceAndHide(_explosionMC);
            view->playAttackSound();
        }
    }
    _currenMC->setPosition(viewPosition());
}

} // namespace mq::game
