#pragma once

#include "game/logicServer/math/Dot.h"
#include "platform/core/Numbers.h"

#include <string>

namespace mq::battle {

/// A shot in flight. It is its own position.
struct Projectile : Dot {
    double id = NaN;
    std::string owner;
    /// The unit kind that launched it, and which of that kind's abilities.
    double sourceUnitLibId = NaN;
    double attackLibId = NaN;

    /// The id of the unit aimed at.
    double target = NaN;
    /// The aim point of a projectile that is not homing.
    double targetX = NaN;
    double targetY = NaN;
    bool isHoming = false;
    /// It also goes off when it touches an enemy on its way.
    bool collidable = false;

    /// In field units a millisecond.
    double speed = NaN;
    double damage = NaN;
    double slowDuration = NaN;
    /// Keeps it at the shooter for the step of its launch.
    bool skipUpdate = false;

    void describe(FieldTable& table);
};

} // namespace mq::battle
