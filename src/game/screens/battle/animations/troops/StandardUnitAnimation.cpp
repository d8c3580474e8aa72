/*
 * Chooses a troop's clips with a state machine that is fed from two sides: battle events change
 * the state at once, while update() sees to the delayed stop and the switch to a run. An attack
 * state also holds what comes after the clip, so starting or stopping during an attack changes
 * only that and leaves the clip alone.
 */
#include "game/screens/battle/animations/troops/StandardUnitAnimation.h"

#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/views/UnitView.h"

namespace mq::game {

void StandardUnitAnimation::init()
{
    _stayFrame = directionalAnimation->hasLabel("stay0") ? "stay" : "move";
    addChild(directionalAnimation->display());
}

void StandardUnitAnimation::onLoad()
{
    const auto* attack = unitLib->ability<battle::AttackAbilityLibItem>();
    _canJump = attack && attack->canJump;
    _skipNextAttack = false;
    goToStaying();
}

void StandardUnitAnimation::update(const battle::Unit* unit, int elapsed)
{
    if (!unit)
        return;
    FacingAnimation::update(unit, elapsed);

    const Ref<battle::AttackState> attack = AnimUtil::attackState(unit);
    const bool damageIsCharged = attack && attack->damageIsCharged;
    // The flag outlasts the charge itself and stays set until the next attack start uses it up.
    _skipNextAttack |= damageIsCharged;

    if (_state == STATE_STOPPING) {
        // onStopped() sets 5, so the fifth update after it makes the troop stand.
        if (--_framesTillStaying <= 0)
            goToStaying();
    } else if (_state == STATE_MOVING && damageIsCharged) {
        _state = STATE_RUNNING;
        play("run");
    }

    if (_state == STATE_MOVING && _canJump)
        leapOverObstacle(*unit);
    if (_state == STATE_MOVING || _state == STATE_RUNNING)
        view->updateStepSoundTimer(elapsed);
}

void StandardUnitAnimation::leapOverObstacle(const battle::Unit& unit)
{
    constexpr int LEAP_POSE_TIME = 400;
    const battle::Obstacle* obstacle = renderInfo->gameLogic->field.findObstacle(unit);
    if (obstacle && obstacle->isSkippable) {
        // Starting the walk anew at 400 on each update holds the troop in one pose for as long as
        // it is over the obstacle.
        play("move", {}, LEAP_POSE_TIME);
        directionalAnimation->update(0);
    }
}

void StandardUnitAnimation::onAttackStarted()
{
    if (_state == STATE_RUNNING)
        goToMoving();
}

void StandardUnitAnimation::onAttackReallyStarted(int startOffset)
{
    if (std::exchange(_skipNextAttack, false))
        return;
    // Has to be read before the state is overwritten. An attack that arrives during the clip does
    // not restart it.
    const bool isAttacking = _state == STATE_ATTACK_INTO_MOVE || _state == STATE_ATTACK_INTO_STAY;
    // The state comes first: a clip that starts beyond its end calls back from within play().
    _state = _state == STATE_MOVING ? STATE_ATTACK_INTO_MOVE : STATE_ATTACK_INTO_STAY;
    if (!isAttacking)
        play("attack", {this, &StandardUnitAnimation::onStoppedAttacking}, startOffset);
}

void StandardUnitAnimation::onStoppedAttacking()
{
    if (_state == STATE_ATTACK_INTO_STAY)
        goToStaying();
    else if (_state == STATE_ATTACK_INTO_MOVE)
        goToMoving();
}

void StandardUnitAnimation::onStartedMoving()
{
    if (_state == STATE_ATTACK_INTO_STAY)
        _state = STATE_ATTACK_INTO_MOVE;
    else if (_state == STATE_STOPPING || _state == STATE_STAYING)
        goToMoving();
}

void StandardUnitAnimation::onStopped()
{
    if (_state == STATE_ATTACK_INTO_MOVE) {
        _state = STATE_ATTACK_INTO_STAY;
    } else if (_state == STATE_MOVING || _state == STATE_RUNNING) {
        _state = STATE_STOPPING;
        _framesTillStaying = STOP_DELAY;
    }
}

void StandardUnitAnimation::goToMoving()
{
    // A stopping troop still plays the clip it moved with, so one that sets off again within the
    // delay goes on without a jump back to the first frame.
    if (std::exchange(_state, STATE_MOVING) != STATE_STOPPING)
        play("move", {}, 0, unitLib->animationSpeed);
}

void StandardUnitAnimation::goToStaying()
{
    _state = STATE_STAYING;
    play(_stayFrame);
}

} // namespace mq::game
