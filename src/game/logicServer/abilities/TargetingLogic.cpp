#include "game/logicServer/abilities/TargetingLogic.h"

#include "game/logicServer/math/Nearest.h"

#include <algorithm>
#include <cmath>

namespace mq::battle {

namespace {

/// Larger than any sight or radius on a field.
constexpr double FIELD_SIZES = 1000;

/// A swing in progress stays with its target for as long as that makes sense. Tells the target's gap.
Unit* keptTarget(const Fighter& fighter, double& gap)
{
    if (!fighter.isSwinging() || fighter.state.agroTarget == -1)
        return nullptr;
    Unit* target = fighter.logic.findTargetById(fighter.state.agroTarget);
    if (!target)
        return nullptr;
    gap = fighter.gapTo(*target);
    const bool keep = gap <= fighter.attack.agroRadius && !target->isUntargetable &&
                      (!fighter.state.attackDamageDone || target->virtualHealth > 0);
    return keep ? target : nullptr;
}

/// Finds the best of the enemies in sight: near before far, then by type, then by the attack's `agroPriority`.
class TargetContest {
public:
    explicit TargetContest(const AttackAbilityLibItem& attack) : _attack(attack) {}

    /// Near is within half the sight.
    static double nearGapOf(const AttackAbilityLibItem& attack) { return attack.agroRadius / 2; }
    static bool isNear(const AttackAbilityLibItem& attack, double gap) { return gap <= nearGapOf(attack); }

    Unit* winner() const { return _best; }
    double winnersGap() const { return _bestGap; }
    /// Once the best is near, those that are not can change nothing.
    bool caresOnlyForNear() const { return _isBestNear; }
    /// Whether, besides, only a candidate nearer than the best can still take its place: the type that the best won by
    /// is one that no candidate's can be preferred to, and the attack breaks ties by nearness or keeps the earlier.
    /// `topPreference` is the attack's highest, or not a number when one of its preferences is not a number.
    bool caresOnlyForNearer(double topPreference) const
    {
        return _isBestNear && _preference == topPreference && _attack.agroPriority != AgroTypeLibrary::LOW &&
               _attack.agroPriority != AgroTypeLibrary::HIGH;
    }
    /// The preference that no candidate's can exceed; not a number when one of them is not a number.
    static double topPreferenceOf(const AttackAbilityLibItem& attack)
    {
        double top = -Infinity;
        for (const double preference : attack.agroTypes.values) {
            // A candidate whose preference is not a number takes the place of any best.
            if (std::isnan(preference))
                return NaN;
            top = std::max(top, preference);
        }
        return top;
    }

    /// `preference` is the attack's `agroTypes` of the candidate's type. Tells whether the candidate is the best now:
    /// nothing else changes what the contest has learnt.
    bool enter(Unit& candidate, double preference, double gap)
    {
        // Worked out at the first candidate: many searches see none.
        if (!_best)
            _nearGap = nearGapOf(_attack);
        const bool isNearNow = gap <= _nearGap;
        if (!_best) {
            _preference = preference;
        } else if (isNearNow != _isBestNear) {
            if (!isNearNow)
                return false;
        } else if (preference != _preference) {
            if (preference < _preference)
                return false;
            _preference = preference;
        } else if (!winsTie(candidate, gap)) {
            return false;
        }
        _best = &candidate;
        _bestGap = gap;
        _isBestNear = isNearNow;
        return true;
    }

private:
    bool winsTie(const Unit& candidate, double gap) const
    {
        if (_attack.agroPriority == AgroTypeLibrary::LOW)
            return candidate.virtualHealth < _best->virtualHealth;
        if (_attack.agroPriority == AgroTypeLibrary::HIGH)
            return candidate.virtualHealth > _best->virtualHealth;
        return _attack.agroPriority == AgroTypeLibrary::NONE && gap < _bestGap;
    }

    const AttackAbilityLibItem& _attack;
    /// What near is, asked of every candidate: known once there is a best.
    double _nearGap = 0;
    Unit* _best = nullptr;
    double _bestGap = 0;
    bool _isBestNear = false;
    /// Not always the best's own: a win by nearness leaves it as it was, on every peer.
    double _preference = 0;
};

/// The questions of a search for enemies in sight, answered for the contest of one fighter.
class EnemySearch {
public:
    explicit EnemySearch(const Fighter& fighter)
        : _fighter(fighter), _attack(fighter.attack), _contest(fighter.attack),
          _reach(_attack.center2CenterRadius ? _attack.agroRadius : _attack.agroRadius + fighter.kind.collisionRadius),
          _isCentreToCentre(_attack.center2CenterRadius), _ownRadius(fighter.kind.collisionRadius),
          _canTargetFlying(_attack.canTargetFlying), _minRange(_attack.minRange)
    {
    }

    Unit* winner() const { return _contest.winner(); }
    double winnersGap() const { return _contest.winnersGap(); }

    // Every candidate is an enemy. Called for a few in every search: worth its place in the walk.
    [[gnu::always_inline]] void visit(Unit& candidate, const UnitLibItem& kind, double centreDistance)
    {
        const double gap = gapTo(kind, centreDistance);
        const double preference = _attack.agroTypes[kind.type];
        if (isCandidate(candidate, kind, preference, gap) && _contest.enter(candidate, preference, gap))
            narrow();
    }

    // A crowd's search asks after every visit; it changes only with the best.
    double reachNow() const { return _reachNow; }

    // Past the first near candidate only the near ones count: it replaces a far best (or is the first), a near best
    // gives way only to near candidates, and a far candidate against a near best leaves the best and the type to
    // compare with as they were. So a search may leave out, after it, whatever is not a near candidate.
    bool settles(const Unit& candidate, const UnitLibItem& kind, double centreDistance) const
    {
        const double gap = gapTo(kind, centreDistance);
        return isCandidate(candidate, kind, _attack.agroTypes[kind.type], gap) && TargetContest::isNear(_attack, gap);
    }

    // The near ones are worth looking at first when the unit looked, in its last step, at something about as near as
    // a near enemy's centre: that only saves time, the choice is the same either way.
    double nearReach() const
    {
        const Unit& unit = _fighter.unit;
        const double nearReach = nearReachOf();
        const bool lookedNear =
            unit.distanceTo(Dot(unit.targetX, unit.targetY)) <= nearReach + _fighter.kind.collisionRadius;
        return hasFieldSizes() && lookedNear ? nearReach : NaN;
    }

private:
    /// `Fighter::gapTo`, from what the search keeps of the fighter.
    double gapTo(const UnitLibItem& kind, double centreDistance) const
    {
        return _isCentreToCentre ? centreDistance : centreDistance - _ownRadius - kind.collisionRadius;
    }
    /// Whether the attack may choose an enemy in sight at that gap, whose kind's type it gives that preference.
    bool isCandidate(const Unit& candidate, const UnitLibItem& kind, double preference, double gap) const
    {
        return (_canTargetFlying || !kind.isFlying) && preference != 0 && (_minRange == 0 || gap > _minRange) &&
               candidate.virtualHealth > 0;
    }
    /// Leaves out what can no longer take the new best's place.
    void narrow()
    {
        if (!_contest.caresOnlyForNear())
            return;
        // It depends only on the attack and the fighter.
        if (std::isnan(_reachOnceNear)) {
            _reachOnceNear = hasFieldSizes() ? nearReachOf() : _reach;
            _topPreference = hasFieldSizes() ? TargetContest::topPreferenceOf(_attack) : NaN;
        }
        // Those whose gap is not less than the best's can change nothing then: the room that the search leaves for
        // rounding grows with the reach and the radii, and so covers the gaps' own. The best is near, so this is no
        // more than the near reach, and it only shrinks as nearer ones win.
        _reachNow = _contest.caresOnlyForNearer(_topPreference) ? reachOfGap(_contest.winnersGap()) : _reachOnceNear;
    }
    // Worked out when asked: most searches end before a near candidate makes them ask.
    // Near is within half the sight, less the fighter's own radius unless it measures from centre to centre.
    double nearReachOf() const { return reachOfGap(TargetContest::nearGapOf(_attack)); }
    /// How far the collision circle of a candidate at that gap is from the fighter's centre.
    double reachOfGap(double gap) const
    {
        return _attack.center2CenterRadius ? gap : gap + _fighter.kind.collisionRadius;
    }
    // The search leaves out what is surely farther, with room for the rounding of sizes such as a field's.
    bool hasFieldSizes() const
    {
        return std::abs(_attack.agroRadius) < FIELD_SIZES && std::abs(_fighter.kind.collisionRadius) < FIELD_SIZES;
    }

    const Fighter& _fighter;
    const AttackAbilityLibItem& _attack;
    TargetContest _contest;
    /// Sight, plus the fighter's own radius unless it measures from centre to centre.
    double _reach;
    /// What `reachNow` answers.
    double _reachNow = _reach;
    /// What every visit asks of the fighter and its attack, kept beside the contest.
    bool _isCentreToCentre;
    double _ownRadius;
    bool _canTargetFlying;
    double _minRange;
    /// What `reachNow` answers once the best is near; not a number until then.
    double _reachOnceNear = NaN;
    /// The attack's highest preference, known from then on; not a number when it cannot bound the search.
    double _topPreference = NaN;
};

/// Tells the winner's gap, which a search takes as `Fighter::gapTo` does.
Unit* bestNewTarget(const Fighter& fighter, double& gap)
{
    EnemySearch search(fighter);
    const Unit& unit = fighter.unit;
    fighter.logic.forEachEnemyInProximity(search, fighter.seat(), unit.owner, unit, fighter.attack.agroRadius,
                                          fighter.kind.collisionRadius, fighter.attack.center2CenterRadius);
    gap = search.winnersGap();
    return search.winner();
}

const Dot* nextWaypoint(const Fighter& fighter)
{
    if (fighter.goesStraight())
        return nullptr;
    const Unit& unit = fighter.unit;
    const DerivedFieldData& field = fighter.logic.field;
    const bool movesUp = fighter.seat() == 0;

    Nearest<const WayPoint*> next;
    for (const WayPoint& waypoint : movesUp ? field.wayPoints1 : field.wayPoints2) {
        const bool isBehind = movesUp ? waypoint.y > unit.y : waypoint.y < unit.y;
        if (isBehind || waypoint.isLeft != field.isOnLeftLane(unit) || unit.distanceTo(waypoint) < waypoint.radius)
            continue;
        next.offer(&waypoint, std::abs(unit.y - waypoint.y));
    }
    if (!next.best)
        return nullptr;

    Nearest<const Dot*> nearestPoint;
    for (const Dot& point : (*next.best)->points)
        nearestPoint.offer(&point, unit.distanceTo(point));
    return nearestPoint.best.value_or(nullptr);
}

Unit* enemyTower(const Fighter& fighter)
{
    const TowerSlots& towers = fighter.logic.enemyTowersOf(fighter.seat(), fighter.unit.owner);
    const Ref<Unit>& laneTower = fighter.logic.field.isOnLeftLane(fighter.unit) ? towers.left : towers.right;
    return (laneTower && laneTower->virtualHealth > 0 ? laneTower : towers.center).get();
}

} // namespace

void TargetingLogic::updateTarget(const Fighter& fighter)
{
    // The target's gap, from the choice that found it: the range is measured as the sight was.
    double gap = NaN;
    targetUnit = keptTarget(fighter, gap);
    if (!targetUnit)
        targetUnit = bestNewTarget(fighter, gap);
    target = targetUnit;
    if (!target && !fighter.kind.isBuildingOrTower) {
        target = nextWaypoint(fighter);
        if (!target) {
            target = targetUnit = enemyTower(fighter);
            if (targetUnit)
                gap = fighter.gapTo(*targetUnit);
        }
    }
    targetUnitId = targetUnit ? targetUnit->id : -1;
    targetIsWithinRange = targetUnit && gap < fighter.attack.range;
}

} // namespace mq::battle
