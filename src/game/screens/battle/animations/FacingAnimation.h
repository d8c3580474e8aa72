#pragma once

#include "game/screens/battle/animations/BaseUnitAnimation.h"
#include "game/screens/battle/animations/DirectionalAnimation.h"

namespace mq::game {

/// What troops and turrets share: a body that turns, and that moves as fast as the unit's slow and haste allow.
class FacingAnimation : public BaseUnitAnimation {
public:
    explicit FacingAnimation(Ref<DirectionalAnimation> body) : directionalAnimation(std::move(body)) {}

    void update(const battle::Unit* unit, int elapsed) override;
    void setDirection(double dx, double dy, bool flipped, const battle::Unit* unit) override;
    void clear() override;
    void setColorTransform(const std::optional<gpu::ColorTransform>& transform) override;
    double getAttackAnimDuration() const override { return directionalAnimation->getAnimDuration("attack0"); }

    const Ref<DirectionalAnimation> directionalAnimation;

protected:
    /// Plays the label in the present facing.
    void play(std::string_view label, const Handler<>& onLoopComplete = {}, int startOffset = 0, double speed = 1);
    /// The facing as it is drawn, in radians on screen.
    double drawnAngle() const { return DirectionalAnimation::quantizeAngle(_lastDirection, _isFlipped); }
    /// The elapsed time as the unit lives it.
    int atUnitSpeed(const battle::Unit* unit, int elapsed) const;

private:
    double _lastDirection = NaN;
    bool _isFlipped = false;
};

} // namespace mq::game
