/*
 * Keeps a unit's animation, sounds, shield and tint in step with the battle state. update()
 * compares the state with what it remembered from the call before, such as _lastAttackLeft and
 * _wasMoving, and passes the changes to _anim as events. After the unit's death prepareToDie()
 * takes over, first to start the death sequence and then to advance it until isReadyToDie() holds.
 * clear() gives the animation back for use by other views. _anim can be null in the release
 * profile, so code that uses it must be reached only when it is set.
 */
#include "game/screens/battle/views/UnitView.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/audio/Audio.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/animations/FakeUnitAnimation.h"
#include "game/screens/battle/views/SelectionPulse.h"
#include "game/screens/battle/views/UnitDeathAnimation.h"

namespace mq::game {

namespace {

constexpr int HIT_FLASH_DURATION = 300;
constexpr int STEP_SOUND_PERIOD = 400;
constexpr SelectionPulse SELECTION_PULSE{.period = 250, .lowestAlpha = 0.6};
/// Of an animation, what its updates read: about the size of the largest kind.
constexpr std::size_t ANIMATION_BYTES_READ = 576;

} // namespace

void UnitView::load(const battle::Unit& unit, const Ref<RenderInfo>& renderInfo)
{
    const battle::UnitLibItem& kind = renderInfo->gameLogic->libByUnit(unit);
    _renderInfo = renderInfo;
    id = unit.id;
    _libId = kind.id;
    _owner = unit.owner;
    _isBuilding = kind.isBuildingOrTower;
    _lastStamp = renderInfo->gameTime();
    _colorCalc.load(AnimUtil::colorByOwner(_owner), HIT_FLASH_DURATION);
    setPosition(renderInfo->viewPort->dotToPoint(unit));

    loadSounds(kind);
    loadAnimation(unit);
    // Must follow loadAnimation(), because the result depends on the animation's
    // `animationOffset`.
    _playAttackAt = attackClipStart(unit);
}

void UnitView::loadSounds(const battle::UnitLibItem& kind)
{
    _attackSound = create<Audio>(kind.hit);
    _stepSound = create<Audio>(kind.footsteps);
    _deploySound = create<Audio>(kind.deploy);
    // The units of one card become ready within this spread, and are heard once.
    _deploySound->minimumMilisecondsDelay = trunc32(2 * _renderInfo->gameLogic->balance().randomDeployTime);
}

void UnitView::loadAnimation(const battle::Unit& unit)
{
    const char* color = AnimUtil::colorByOwner(_owner);
    _anim = AssetsByUnit::getAnimationByUnit(_libId, color);
    if (!_anim && !RenderInfo::releaseProfile)
        _anim = create<FakeUnitAnimation>();
    if (!_anim)
        return;
    _anim->load(this, trunc32(id), _renderInfo->gameLogic->libraries.unit->getItem(_libId), _renderInfo, color);
    addChild(_anim);
    face(unit, AnimUtil::attackState(&unit).get());
}

/// The clip leads the hit by the kind's `animationOffset`, but never starts within an attack's first step.
int UnitView::attackClipStart(const battle::Unit& unit) const
{
    const battle::AttackAbilityLibItem* attack = AnimUtil::attackAbilityLib(&unit);
    if (!attack)
        return 0;
    if (!_anim)
        return trunc32(attack->attackDuration);
    // Counted in time left of the attack. With a duration of 1000, an attack point of 0.4 and an
    // offset of 100, the hit falls at 600 left and the clip starts at 700 left. With a step of 50
    // the start is capped at 950, so an offset of 500 would give 950 and not 1100.
    const double ideal = trunc32(attack->attackDuration * (1 - attack->attackPoint) + _anim->unitLib->animationOffset);
    return trunc32(std::min(ideal, attack->attackDuration - _renderInfo->gameLogic->balance().stepSize));
}

void UnitView::update(const battle::WorldState& state)
{
    update(state, _isBuilding ? state.gameState->buildingById(id) : state.gameState->unitById(id));
}

void UnitView::update(const battle::WorldState& state, const Ref<battle::Unit>& unit)
{
    const double gameTime = state.timeManager.gameTime;
    const int elapsed = trunc32(gameTime - _lastStamp);
    noteReads(*unit);

    if (!_deploySoundPlayed && unit->deployLeft <= 0) {
        _deploySoundPlayed = true;
        _deploySound->play();
    }
    updateShield(unit->invulnerabilityLeft > 0, elapsed);
    setPosition(_renderInfo->viewPort->dotToPoint(*unit));

    if (_anim) {
        const Ref<battle::AttackState> attack = AnimUtil::attackState(unit.get());
        // Without a target point the unit keeps the direction it had.
        if (!std::isnan(unit->targetY))
            face(*unit, attack.get());
        if (attack)
            signalAttack(*unit, *attack);
        // Comes after signalAttack(), so the animation hears of this frame's events before it is
        // advanced.
        _anim->update(unit.get(), elapsed);
        updateTint(*unit, gameTime);
    }
    _lastStamp = gameTime;
    setAlpha(SELECTION_PULSE.alpha(_renderInfo->isSelected(id)));
}

/// In the order of the reads: the unit's abilities as far as its attack, which the view looks for, then the animation.
void UnitView::noteReads(const battle::Unit& unit) const
{
    ReadAhead& reads = _renderInfo->reads;
    reads.note(unit.abilities.data(), unit.abilities.size() * sizeof(unit.abilities[0]));
    for (const Ref<battle::AbilityState>& ability : unit.abilities) {
        reads.note(ability.get(), sizeof(battle::AttackState));
        if (ability->libId == battle::AttackState::ID)
            break;
    }
    if (_anim)
        reads.note(_anim.get(), ANIMATION_BYTES_READ);
}

/// A walking unit faces the next point of its route, any other its target.
void UnitView::face(const battle::Unit& unit, const battle::AttackState* attack)
{
    battle::Dot aim(unit.targetX, unit.targetY);
    // The route counts only between swings: while `attackLeft` is above zero, the unit looks at
    // its target even if it has a point to move to.
    if (attack && !std::isnan(attack->moveTargetX) && attack->attackLeft <= 0)
        aim.setTo(attack->moveTargetX, attack->moveTargetY);
    _anim->setDirection(aim.x - unit.x, aim.y - unit.y, _renderInfo->viewPort->isFlipped(), &unit);
}

void UnitView::signalAttack(const battle::Unit& unit, const battle::AttackState& attack)
{
    // The first-attack delay is also wound up while no target is in range; it counts only once a swing has begun.
    const bool isWindingUp = attack.attackDelay > 0 && attack.attackLeft > 0;
    // While winding up, the delay is added to a whole attack: a delay of 300 and a duration of
    // 1000 give 1300. That is above any value of _playAttackAt, so the clip waits until the delay
    // has run out.
    const double left =
        isWindingUp ? attack.attackDelay + AnimUtil::attackAbilityLib(&unit)->attackDuration : attack.attackLeft;
    // The time left runs down during a swing, so a value above the last one, say 1000 after 50,
    // means that a new swing has begun.
    if (_lastAttackLeft < left) {
        _attackStarted = true;
        _anim->onAttackStarted();
    } else if (attack.hasMoved && !_wasMoving) {
        // A clip that is due goes to the animation before the news of the movement. It also clears
        // _attackStarted, so the check at the end does not start it again.
        startAttackClipIfDue(left);
        _wasMoving = true;
        _anim->onStartedMoving();
    } else if (!attack.hasMoved && _wasMoving) {
        _wasMoving = false;
        _anim->onStopped();
    }

    // True only in the update in which the swing runs out, since _lastAttackLeft is no longer
    // above zero in the next one.
    if (_lastAttackLeft > 0 && left <= 0)
        _anim->doneAttack();
    _lastAttackLeft = attack.attackLeft;
    if (startAttackClipIfDue(left))
        playAttackSound();
}

bool UnitView::startAttackClipIfDue(double left)
{
    if (!_attackStarted || left > _playAttackAt)
        return false;
    _attackStarted = false;
    // Tells the animation how far the swing is already past the clip's start: with a start at 700
    // and 680 left, it passes 20.
    _anim->onAttackReallyStarted(trunc32(_playAttackAt - left));
    return true;
}

void UnitView::updateTint(const battle::Unit& unit, double gameTime)
{
    // The transform is touched only when the highlight changes. While it is on, it takes
    // precedence over the hit flash.
    if (_renderInfo->isHighlighted(unit) != _isHightlighted) {
        _isHightlighted = !_isHightlighted;
        _anim->setColorTransform(_isHightlighted ? std::optional(ColorCalculator::getHighlightTransform())
                                                 : std::nullopt);
    }
    // Comes after the switch above, so a unit that loses its highlight during a hit flash gets the
    // flash back in the same call.
    if (unit.lastDamageStamp > 0 && !_isHightlighted)
        _anim->setColorTransform(_colorCalc.getTransform(trunc32(gameTime - unit.lastDamageStamp)));
}

// The shield's armature is made when first needed and then kept, hidden between uses.
// _lastShieldValue is true only after a call that showed the shield, so the armature exists
// wherever that flag is checked. Each new showing restarts the clip from its beginning.
void UnitView::updateShield(bool isShown, int elapsed)
{
    if (isShown && _lastShieldValue) {
        _shieldArm->advanceTime(elapsed / 1000.0);
    } else if (isShown) {
        if (!_shieldArm) {
            _shieldArm = AssetsByUnit::getAsset("pve test asset")->createFastArmature("defence");
            addChild(_shieldArm->display());
        }
        _shieldArm->display()->setVisible(true);
        _shieldArm->animation().gotoAndPlay("0");
        _shieldArm->advanceTime(0);
    } else if (_lastShieldValue) {
        _shieldArm->resetAnimation();
        _shieldArm->display()->setVisible(false);
    }
    _lastShieldValue = isShown;
}

void UnitView::updateStepSoundTimer(int elapsed)
{
    _stepSoundTimer += elapsed;
    if (_stepSoundTimer >= STEP_SOUND_PERIOD) {
        // Subtracting the period instead of zeroing the timer keeps the rhythm: 390 plus 33 makes
        // 423, which plays a step and carries 23 over.
        _stepSoundTimer -= STEP_SOUND_PERIOD;
        _stepSound->play();
    }
}

void UnitView::playAttackSound()
{
    _attackSound->play();
}

bool UnitView::isReadyToDie() const
{
    // False until prepareToDie() has run once, so a death sequence is started even if the
    // animation itself has nothing to play. After that both the blow and the animation must have
    // finished.
    return _deathSequenceStarted && !_deathAnim && (!_anim || _anim->isReadyToDie());
}

void UnitView::prepareToDie(const battle::WorldState& state)
{
    const int elapsed = trunc32(state.timeManager.gameTime - _lastStamp);
    _lastStamp = state.timeManager.gameTime;
    // The first call only starts the sequence. The time since the last update is dropped, so the
    // blow begins at its first frame.
    if (!_deathSequenceStarted) {
        startDeathSequence();
        return;
    }
    // The unit is no longer in the state, so the animation is updated with null in its place.
    if (_anim && !_anim->isReadyToDie())
        _anim->update(nullptr, elapsed);
    if (_deathAnim && !_deathAnim->update(elapsed))
        endDeathBlow();
}

void UnitView::startDeathSequence()
{
    _deathSequenceStarted = true;
    if (!_anim)
        return;
    _anim->onDeath();
    if (AssetsByUnit::hasDeathAnim(_libId) && _anim->isUsualDeathAnim()) {
        _deathAnim = create<UnitDeathAnimation>();
        _deathAnim->load(_anim, _owner, AnimUtil::artLib(_libId));
        addChild(_deathAnim->display());
    }
}

void UnitView::endDeathBlow()
{
    // The member is emptied as the blow is cleared, which is what lets isReadyToDie() become true.
    std::exchange(_deathAnim, nullptr)->clear();
}

void UnitView::clear()
{
    // The view may be cleared in the middle of its death, and the clip must still go back to its
    // pool.
    if (_deathAnim)
        endDeathBlow();
    if (const Ref<BaseUnitAnimation> animation = std::exchange(_anim, nullptr)) {
        // The animation will serve another unit, so the tint and the transparency that the death
        // fade left on it are undone before it is handed back.
        animation->setColorTransform(std::nullopt);
        animation->setAlpha(1);
        animation->clear();
        removeChild(animation);
        AssetsByUnit::pushUnitAnimation(animation);
    }
    for (const Ref<Audio>& sound : {_attackSound, _deploySound, _stepSound})
        sound->stop();
    dispose();
}

} // namespace mq::game
