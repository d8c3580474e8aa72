#pragma once

#include "game/screens/battle/animations/FacingAnimation.h"

namespace mq::game {

/// A troop that stands, walks, charges and attacks. An attack clip always plays to its end.
class StandardUnitAnimation : public FacingAnimation {
public:
    /// The updates for which a stopped troop keeps walking, so that being jostled does not make it stutter.
    static constexpr int STOP_DELAY = 5;

    using FacingAnimation::FacingAnimation;

    void update(const battle::Unit* unit, int elapsed) override;
    void onAttackStarted() override;
    void onAttackReallyStarted(int startOffset) override;
    void onStartedMoving() override;
    void onStopped() override;
    void onDeath() override { play(_stayFrame); }

protected:
    void init() override;
    void onLoad() override;

private:
    enum State {
        STATE_ATTACK_INTO_MOVE,
        STATE_ATTACK_INTO_STAY,
        STATE_MOVING,
        STATE_STOPPING,
        STATE_STAYING,
        STATE_RUNNING
    };

    void goToMoving();
    void goToStaying();
    void onStoppedAttacking();
    void leapOverObstacle(const battle::Unit& unit);

    State _state = STATE_STAYING;
    int _framesTillStaying = 0;
    std::string_view _stayFrame;
    bool _canJump = false;
    /// A charged hit falls out of the run, without an attack clip.
    bool _skipNextAttack = false;
};

} // namespace mq::game
