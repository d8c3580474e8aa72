#pragma once

#include "game/screens/battle/views/ColorCalculator.h"
#include "game/screens/battle/views/ICachedView.h"

namespace mq::battle {
struct AttackState;
}

namespace mq::display {
class TBFastArmature;
}

namespace mq::game {

class Audio;
class BaseUnitAnimation;
class UnitDeathAnimation;

/// A troop, building or spell on the arena. It follows the unit's state, tells its animation what the unit does, and
/// adds the sounds, tints, shield and death blow that all units share. Times are battle milliseconds.
class UnitView final : public CachedSprite {
public:
    double id = NaN;

    void load(const battle::Unit& unit, const Ref<RenderInfo>& renderInfo);
    void update(const battle::WorldState& state) override;
    /// The same with the view's unit as the state holds it.
    void update(const battle::WorldState& state, const Ref<battle::Unit>& unit);
    bool isReadyToDie() const override;
    void prepareToDie(const battle::WorldState& state) override;
    void clear() override;

    /// The animation reports the time that the unit walks, for its footsteps.
    void updateStepSoundTimer(int elapsed);
    void resetStepSoundTimer() { _stepSoundTimer = 0; }
    void playAttackSound();
    const Ref<Audio>& attackSound() const { return _attackSound; }

    /// May be empty.
    const Ref<BaseUnitAnimation>& animation() const { return _anim; }
    /// The attack time left at which the attack clip starts.
    int playAttackAt() const { return _playAttackAt; }

private:
    void loadAnimation(const battle::Unit& unit);
    void loadSounds(const battle::UnitLibItem& kind);
    int attackClipStart(const battle::Unit& unit) const;
    void noteReads(const battle::Unit& unit) const;
    void face(const battle::Unit& unit, const battle::AttackState* attack);
    void signalAttack(const battle::Unit& unit, const battle::AttackState& attack);
    bool startAttackClipIfDue(double left);
    void updateTint(const battle::Unit& unit, double gameTime);
    void updateShield(bool isShown, int elapsed);
    void startDeathSequence();
    void endDeathBlow();

    Ref<RenderInfo> _renderInfo;
    int _libId = 0;
    bool _isBuilding = false;
    std::string _owner;
    Ref<BaseUnitAnimation> _anim;

    double _lastAttackLeft = 0;
    int _playAttackAt = 0;
    /// An attack has begun whose clip has not started yet.
    bool _attackStarted = false;
    bool _wasMoving = false;

    ColorCalculator _colorCalc;
    bool _isHightlighted = false;
    bool _lastShieldValue = false;
    Ref<display::TBFastArmature> _shieldArm;

    Ref<Audio> _attackSound;
    Ref<Audio> _deploySound;
    Ref<Audio> _stepSound;
    int _stepSoundTimer = 0;
    bool _deploySoundPlayed = false;

    Ref<UnitDeathAnimation> _deathAnim;
    bool _deathSequenceStarted = false;
};

} // namespace mq::game
