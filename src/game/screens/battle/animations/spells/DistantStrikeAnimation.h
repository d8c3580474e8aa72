#pragma once

#include "game/screens/battle/animations/BaseUnitAnimation.h"

namespace mq::game {

/// A spell that is thrown from the caster's main tower and timed to land with the battle's strike. The flight follows
/// the game time and goes on when the unit is gone. Without that tower nothing is drawn.
class DistantStrikeAnimation : public BaseUnitAnimation {
public:
    void update(const battle::Unit* unit, int elapsed) final;
    bool isReadyToDie() const final { return !_isThrown || hasPlayedOut(); }

protected:
    struct Strike {
        /// In field units.
        battle::Dot tower;
        battle::Dot target;
        double radius;
        /// From the tower's place on screen to its top.
        Point muzzle;
        /// The game time of the strike, and how long the battle takes the flight to be.
        double time;
        double flightTime;
    };

    virtual void throwAt(const Strike& strike) = 0;
    virtual void updateFlight(int elapsed, double gameTime) = 0;
    virtual bool hasPlayedOut() const = 0;

private:
    void onLoad() final;

    bool _isThrown = false;
};

} // namespace mq::game
