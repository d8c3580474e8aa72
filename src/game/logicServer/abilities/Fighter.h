#pragma once

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/lib/AttackAbilityLibItem.h"
#include "game/logicServer/state/UnitAbilityStates.h"

namespace mq::battle {

/// Everything about one unit that its fighting step needs, looked up once for that step.
struct Fighter {
    Unit& unit;
    const UnitLibItem& kind;
    const AttackAbilityLibItem& attack;
    AttackState& state;
    GameLogic& logic;
    double dt;
    /// The seat of the unit's owner, once asked: most turns never need it.
    mutable std::size_t ownerSeat = UNKNOWN_SEAT;

    static constexpr std::size_t UNKNOWN_SEAT = ~std::size_t{0};
    /// `GameLogic::seatOf` the unit's owner.
    std::size_t seat() const
    {
        if (ownerSeat == UNKNOWN_SEAT)
            ownerSeat = logic.seatOf(unit.owner);
        return ownerSeat;
    }

    bool isSwinging() const { return state.attackLeft > 0; }
    bool isRunning() const { return state.runTime > attack.runMoveTimeNeeded && attack.runMoveTimeNeeded > 0; }
    bool canCross(const Obstacle& obstacle) const { return attack.canJump && obstacle.isSkippable; }
    /// Flyers and jumpers ignore the lanes and the bridges.
    bool goesStraight() const { return kind.isFlying || attack.canJump; }

    /// Whether the other unit is an enemy of a kind that this attack is for.
    bool canAttack(const Unit& other, const UnitLibItem& otherKind) const
    {
        return !isSamePlayer(other.owner, unit.owner) && isAttackedKind(otherKind);
    }
    /// Whether this attack is for units of that kind.
    bool isAttackedKind(const UnitLibItem& otherKind) const
    {
        return (attack.canTargetFlying || !otherKind.isFlying) && attack.agroTypes[otherKind.type] != 0;
    }

    /// The distance that range and sight are compared with.
    double gapTo(const UnitLibItem& otherKind, double centreDistance) const
    {
        return attack.center2CenterRadius ? centreDistance
                                          : centreDistance - kind.collisionRadius - otherKind.collisionRadius;
    }
    // Asked of every target at every step: worth its place in each caller. From centre to centre the other's kind
    // is not needed; every unit on the field has had its kind looked up by then.
    [[gnu::always_inline]] double gapTo(const Unit& other) const
    {
        const double centreDistance = unit.distanceTo(other);
        return attack.center2CenterRadius ? centreDistance : gapTo(logic.libByUnit(other), centreDistance);
    }
};

} // namespace mq::battle
