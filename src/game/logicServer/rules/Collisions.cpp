#include "game/logicServer/rules/Collisions.h"

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/math/ExactMath.h"
#include "game/logicServer/math/FieldMath.h"
#include "game/logicServer/math/Nearest.h"

#include <algorithm>
#include <numbers>

namespace mq::battle {

namespace {

constexpr double LARGEST_SEED = 2147483647;

/// A unit that takes part in collisions.
struct Body {
    Unit& unit;
    Dot position;
    double radius;
    bool isFlying;
    std::optional<Dot> push;
};

/// Turns a move that would end in an obstacle along the obstacle's border, toward the corner ahead.
void preventObstacleCollision(const DerivedFieldData& field, const Dot& from, Dot& move)
{
    const Dot destination = from.add(move);
    const Obstacle* obstacle = field.findObstacle(destination);
    if (!obstacle)
        return;
    Nearest<Segment> crossed;
    for (const Segment& side : obstacle->polygon.sides) {
        if (const auto crossing = FieldMath::segmentIntersection(from, destination, side.p1, side.p2))
            crossed.offer(side, crossing->distanceTo(from));
    }
    if (!crossed.best)
        return;
    const auto& [a, b] = *crossed.best;
    const bool aLiesAhead = a.x == b.x ? (a.y > b.y) == (move.y > 0) : (a.x > b.x) == (move.x > 0);
    move = (aLiesAhead ? a : b).subtract(from).scaleToLength(move.getLength());
}

class CollisionPhase {
public:
    CollisionPhase(GameLogic& logic, double restitution, CollisionScratch& scratch)
        : _logic(logic), _restitution(restitution), _scratch(scratch)
    {
    }

    void run()
    {
        std::vector<Body> bodies = collectBodies();
        // The pairs in the order of the units list, as though every pair were tried: that order decides the draws.
        if (bodies.size() <= FEW_BODIES) {
            for (std::size_t a = 0; a < bodies.size(); ++a) {
                for (std::size_t b = a + 1; b < bodies.size(); ++b) {
                    if (mayCollide(bodies[a], bodies[b]))
                        collide(bodies[a], bodies[b]);
                }
            }
        } else {
            placeBodies(bodies);
            for (std::size_t a = 0; a < bodies.size(); ++a) {
                findPartners(bodies, a);
                _scratch.partners.takeEach([&](std::size_t b) { collide(bodies[a], bodies[b]); });
            }
        }
        for (Body& body : bodies)
            applyPush(body);
    }

private:
    /// Up to so many, trying every pair costs less than placing them on a grid.
    static constexpr std::size_t FEW_BODIES = 100;
    /// Cells wider than the largest distance of a pair, so that a pair stands in neighbouring cells.
    static constexpr double CELL_SIZE = 2.5;
    /// The half side of the square around a body that holds every partner, with room for the rounding.
    static constexpr double PARTNER_HALF_SIDE = 2.001;
    static_assert(PARTNER_HALF_SIDE * PARTNER_HALF_SIDE > MAX_SQ_COLLISION_DISTANCE);

    static bool mayCollide(const Body& a, const Body& b)
    {
        const Dot offset = a.position.subtract(b.position);
        return !(offset.dotProduct(offset) > MAX_SQ_COLLISION_DISTANCE) && a.isFlying == b.isFlying;
    }

    void placeBodies(const std::vector<Body>& bodies)
    {
        _scratch.places.clear();
        _scratch.unplaced.clear();
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const Dot& at = bodies[i].position;
            _scratch.places.push_back(at);
            if (!std::isfinite(at.x) || !std::isfinite(at.y))
                _scratch.unplaced.push_back(i);
        }
        _scratch.grid.build(_logic.field.sizeX, _logic.field.sizeY, CELL_SIZE, _scratch.places);
        _scratch.partners.reset(bodies.size());
    }

    /// The later bodies that may collide with body `a`. One without a finite place may collide with any other,
    /// since its distances are not numbers.
    void findPartners(const std::vector<Body>& bodies, std::size_t a)
    {
        const auto offer = [&](std::size_t b) { _scratch.partners.addIf(b, mayCollide(bodies[a], bodies[b])); };
        const Dot& at = bodies[a].position;
        if (std::isfinite(at.x) && std::isfinite(at.y)) {
            _scratch.grid.forEachCellInSquare(at, PARTNER_HALF_SIDE, [&](std::span<const std::uint32_t> cell) {
                for (auto b = std::ranges::upper_bound(cell, a); b != cell.end(); ++b)
                    offer(*b);
            });
            for (const std::size_t b : _scratch.unplaced) {
                if (b > a)
                    offer(b);
            }
        } else {
            for (std::size_t b = a + 1; b < bodies.size(); ++b)
                offer(b);
        }
    }

    std::vector<Body> collectBodies() const
    {
        std::vector<Body> bodies;
        bodies.reserve(_logic.gameState->units.size());
        for (const Ref<Unit>& unit : _logic.gameState->units) {
            const UnitLibItem& kind = _logic.libByUnit(*unit);
            if (!(unit->noclipLeft > 0) && kind.type != UnitTypeLibrary::NO_TARGET)
                bodies.push_back({*unit, *unit, kind.collisionRadius, kind.isFlying});
        }
        return bodies;
    }

    // Called from both ways of finding pairs, but worth its place in each.
    [[gnu::always_inline]] void collide(Body& a, Body& b)
    {
        const Dot offset = a.position.subtract(b.position);
        const double overlap = a.radius + b.radius - offset.getLength();
        if (overlap <= 0)
            return;
        a.push = a.push.value_or(Dot());
        b.push = b.push.value_or(Dot());
        if (a.unit.isHeavy == b.unit.isHeavy || a.unit.owner != b.unit.owner)
            pushApart(a, b, offset.angle(), overlap);
        else if (a.unit.isHeavy)
            circle(b, a, overlap);
        else
            circle(a, b, overlap);
    }

    void pushApart(Body& a, Body& b, double angleToA, double overlap)
    {
        const double angleA = angleToA + drawSpread();
        const double angleB = angleToA + std::numbers::pi + drawSpread();
        const double weights = b.unit.collisionWeight + a.unit.collisionWeight;
        double share = weights == 0 ? 1 : _restitution * overlap / weights;
        // Only the earlier unit of the pair is asked, on every peer.
        if (a.unit.isHeavy)
            share *= _logic.balance().heavyUnitsCollisionMulti;
        const auto [cosineA, cosineB] = exact::cosOfBoth(angleA, angleB);
        const auto [sineA, sineB] = exact::sinOfBoth(angleA, angleB);
        // collide() has given both a push.
        a.push->moveBy(Dot(cosineA, sineA).multiply(b.unit.collisionWeight).multiply(share)); // NOLINT
        b.push->moveBy(Dot(cosineB, sineB).multiply(a.unit.collisionWeight).multiply(share)); // NOLINT
    }

    void circle(Body& light, Body& heavy, double overlap) const
    {
        if (std::isnan(light.unit.targetX))
            return;
        const double contactDistance = light.radius + heavy.radius;
        const double turn = overlap / contactDistance * _logic.balance().circlingSpeedMulti;
        const bool hasEvenId = std::fmod(light.unit.id, 2) == 0;
        const Dot orbit =
            light.position.subtract(heavy.position).rotate(hasEvenId ? -turn : turn).scaleToLength(contactDistance);
        light.push->moveBy(heavy.position.add(orbit).subtract(light.position)); // NOLINT: collide() gave it one

        if (heavy.unit.collisionWeight != 0) {
            const double recoil = overlap * _restitution * light.unit.collisionWeight / heavy.unit.collisionWeight;
            heavy.push->moveBy(heavy.position.subtract(light.position).scaleToLength(recoil)); // NOLINT: as above
        }
        heavy.unit.isNudged = true;
    }

    /// From a generator of the phase's own, so that collisions leave the battle's generator where it is. It is seeded
    /// on first use because the hash is dear.
    double drawSpread()
    {
        if (!_random) {
            _random.emplace();
            _random->seed = trunc32(_logic.gameState->random.hash(_logic.gameTime()) * LARGEST_SEED);
        }
        return (_random->getNumber() - 0.5) * _logic.balance().randomCollisionAngle;
    }

    void applyPush(Body& body) const
    {
        if (!body.push || body.unit.isInObstacle)
            return;
        if (!body.isFlying)
            preventObstacleCollision(_logic.field, body.position, *body.push);
        body.unit.moveBy(*body.push);
    }

    GameLogic& _logic;
    double _restitution;
    CollisionScratch& _scratch;
    std::optional<RandomInstance> _random;
};

} // namespace

void resolveUnitCollisions(GameLogic& logic, double restitution, CollisionScratch& scratch)
{
    CollisionPhase(logic, restitution, scratch).run();
}

} // namespace mq::battle
