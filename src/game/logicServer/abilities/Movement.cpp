/*
 * Moves a unit for one step: toward its target, out of an obstacle, or aside when nudged. Walking
 * picks an intermediate goal from the navigation areas, then bends the step around an obstacle in
 * its way. The goal and the mark of having moved stay in the attack state, where the heading memo
 * reads them to guess the next step's ways.
 */
#include "game/logicServer/abilities/Movement.h"

#include "game/logicServer/math/FieldMath.h"
#include "game/logicServer/math/Nearest.h"

#include <algorithm>

namespace mq::battle {

namespace {

/// In field units a millisecond, before slow and haste.
double getSpeed(const Fighter& fighter)
{
    const double speed = fighter.logic.libraries.speedClass->require(fighter.attack.speedClass).speed;
    return fighter.isRunning() ? speed * fighter.attack.runSpeedMulti : speed;
}

// A speed of 0.05 over 100 ms with a multiplier of 1.5 gives 7.5 field units.
double fullStepLength(const Fighter& fighter)
{
    return getSpeed(fighter) * fighter.dt * fighter.logic.getUnitSpeedMulti(fighter.unit);
}

/// The target itself, or the middle of the neighbouring area through which the way to it is shortest.
Dot navigateThroughtMeshes(const Fighter& fighter, const Dot& target, std::size_t placeCell)
{
    if (fighter.goesStraight())
        return target;
    const DerivedFieldData& field = fighter.logic.field;
    const NavRect* from = field.navRectByDot(fighter.unit, placeCell);
    if (!from)
        return target;
    const NavRect* to = field.navRectByDot(target);
    // In the same area, or below in a neighbouring one, the way is straight. Farther off, only the
    // next area is chosen, as the question is asked again at each step.
    if (from == to)
        return target;

    Nearest<Dot> cheapest;
    for (const std::size_t link : from->links) {
        const NavRect& neighbour = field.fieldLibItem->navRects[link];
        if (&neighbour == to)
            return target;
        // The cost is the two straight legs through the neighbour's middle: 5 + 5 is preferred to
        // 3 + 9.
        cheapest.offer(neighbour.center,
                       neighbour.center.distanceTo(fighter.unit) + neighbour.center.distanceTo(target));
    }
    return cheapest.best.value_or(target);
}

/// By way of the angle, not by scaling the vector: the two differ in the last bit.
Dot stepToward(const Fighter& fighter, const Dot& to, double length)
{
    const GameLogic& logic = fighter.logic;
    return logic.headings().headingOf(to.subtract(fighter.unit), logic, fighter.unit).multiply(length);
}

/// The step toward the goal; or, when that would end in an obstacle, toward the obstacle's nearest corner on the side
/// of the way that its middle is not on.
std::optional<Dot> performLookAhead(const Fighter& fighter, const Dot& goal, double length)
{
    const Unit& unit = fighter.unit;
    const Dot straight = stepToward(fighter, goal, length);
    const Obstacle* obstacle = fighter.kind.isFlying ? nullptr : fighter.logic.field.findObstacle(unit.add(straight));
    if (!obstacle || fighter.canCross(*obstacle))
        return straight;

    // The sign of the cross product tells the side of the way. If the obstacle's middle gives 5,
    // the corners with 0 or less are considered, and the nearest of them is taken.
    const bool freeSide = -FieldMath::crossProduct(unit, goal, obstacle->polygon.center) > 0;
    Nearest<Dot> corner;
    for (const Dot& vertex : obstacle->polygon.vertices) {
        if ((FieldMath::crossProduct(unit, goal, vertex) > 0) == freeSide)
            corner.offer(vertex, unit.distanceTo(vertex));
    }
    // No corner on that side: the unit stays where it is for this step.
    if (!corner.best)
        return std::nullopt;
    fighter.logic.headings().steppedToCorner(fighter.logic, unit, *corner.best);
    return stepToward(fighter, *corner.best, length);
}

} // namespace

void moveUnitToTarget(const Fighter& fighter, const Dot& target, std::size_t placeCell)
{
    fighter.state.hasMoved = true;
    // Capped by the distance to the target, so the last step does not overshoot it.
    const double length = std::min(fighter.unit.distanceTo(target), fullStepLength(fighter));
    if (length < fighter.logic.balance().minSpeed)
        return;
    const Dot goal = navigateThroughtMeshes(fighter, target, placeCell);
    // Kept so that the heading memo can guess the same goal in the next step.
    fighter.state.moveTargetX = goal.x;
    fighter.state.moveTargetY = goal.y;
    if (const std::optional<Dot> step = performLookAhead(fighter, goal, length))
        fighter.unit.moveBy(*step);
}

void resolveUnitInObstacle(const Fighter& fighter, const Obstacle& obstacle)
{
    Unit& unit = fighter.unit;
    const Dot fieldCentre(fighter.logic.field.sizeX / 2, fighter.logic.field.sizeY / 2);
    Dot step = obstacle.escapeToCenter ? fieldCentre.subtract(unit) : unit.subtract(obstacle.polygon.center);
    // Exactly on the centre there is no direction to leave by, so one is drawn from the game
    // state's own generator.
    if (step.getLength() == 0) {
        RandomInstance& random = fighter.logic.gameState->random;
        step.x = random.getNumber() - 0.5;
        step.y = random.getNumber() - 0.5;
    }
    step.scaleToLength(fullStepLength(fighter));
    // Two steps ahead, so the target still lies one step in front after the move below.
    unit.targetX = unit.x + 2 * step.x;
    unit.targetY = unit.y + 2 * step.y;
    fighter.state.hasMoved = true;
    unit.moveBy(step);
}

void sideStep(const Fighter& fighter, const Dot& target)
{
    Unit& unit = fighter.unit;
    const BalanceLibrary& balance = fighter.logic.balance();
    // The nudge is used up even if an obstacle then prevents the step.
    unit.isNudged = false;
    const Dot toTarget = target.subtract(unit);
    const Dot forward(0, fighter.logic.directionYByPlayer(unit.owner));
    // A target straight ahead gives 0 and is treated like a positive product, so there is always a
    // side to turn to.
    const Dot& turn = fighter.logic.nudgeTurn(!(FieldMath::crossProduct({}, forward, toTarget) < 0));
    // Slow and haste play no part here: a speed of 0.05, 100 ms and a nudge multiplier of 0.5 give
    // 2.5.
    const Dot step = toTarget.rotate(turn.x, turn.y).scaleToLength(getSpeed(fighter) * fighter.dt * balance.nudgeMulti);
    if (!fighter.logic.field.findObstacle(unit.add(step)))
        unit.moveBy(step);
}

} // namespace mq::battle
