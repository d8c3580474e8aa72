#include "game/logicServer/rules/Collisions.h"

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/math/ExactMath.h"
#include "game/logicServer/math/ExactMathWide.h"
#include "game/logicServer/math/FieldMath.h"
#include "game/logicServer/math/Nearest.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numbers>
#include <numeric>
#include <optional>
#include <span>

namespace mq::battle {

namespace {

constexpr double LARGEST_SEED = 2147483647;

using Body = CollisionBody;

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

/// Whether the remainder of the number divided by 2 is 0, as `std::fmod` gives it, without its call for the ids
/// that are whole numbers of an ordinary size.
bool isEven(double number)
{
    static constexpr double EXACT_INTEGERS = 9007199254740992; // 2 to the 53rd
    if (std::abs(number) < EXACT_INTEGERS) {
        const auto whole = static_cast<std::int64_t>(number);
        // A number with a fraction leaves that fraction as its remainder.
        return static_cast<double>(whole) == number && whole % 2 == 0;
    }
    return std::fmod(number, 2) == 0;
}

class CollisionPhase {
public:
    CollisionPhase(GameLogic& logic, double restitution, CollisionScratch& scratch)
        : _logic(logic), _restitution(restitution), _scratch(scratch), _hasWideLanes(exact::wide::isAvailable())
    {
    }

    void run()
    {
        std::vector<Body>& bodies = collectBodies();
        // The pairs in the order of the units list, as though every pair were tried: that order decides the draws.
        if (bodies.size() <= VERY_FEW_BODIES) {
            for (std::size_t a = 0; a < bodies.size(); ++a) {
                for (std::size_t b = a + 1; b < bodies.size(); ++b) {
                    if (mayCollide(bodies[a], bodies[b]))
                        touch(bodies, a, b);
                }
            }
        } else {
            gatherContacts(bodies);
        }
        // Settled together, since the trigonometry of several contacts costs little more than that of one.
        settleContacts(bodies);
        for (Body& body : bodies)
            applyPush(body);
    }

private:
    /// Up to the first so many bodies, trying every pair one by one costs least; up to the second, one word of them,
    /// trying each body against the later ones in the cells around its own; up to the third, sorting them by x and
    /// trying only those near in x; beyond it, placing them on a grid.
    static constexpr std::size_t VERY_FEW_BODIES = 32;
    static constexpr std::size_t SCANNED_BODIES = 64;
    static constexpr std::size_t FEW_BODIES = 1000;
    /// A grid of more cells than this costs more to fill than it saves, on a field of any size; and narrower cells
    /// than the smallest would be too many on any field.
    static constexpr double MOST_CELLS = 2048;
    static constexpr double SMALLEST_CELL = 0.25;
    /// Far more than the rounding of a square can come to.
    static constexpr double SQUARE_ROUNDING = 1e-9;
    /// The most places that are tried at once.
    static constexpr std::size_t LANES = 4;
    /// The most strips of `touchNeighbours` along either side of the field; how many of them the farthest reach
    /// spans, so that the cells around a body's are a little wider than its reach; and the room that they leave for
    /// the rounding, far more than that of a square and of a product.
    static constexpr std::size_t STRIPS = 128;
    static constexpr std::size_t STRIPS_A_SIDE = 2;
    static constexpr std::size_t STRIP_ENTRIES = STRIPS + 2 * STRIPS_A_SIDE + 1;
    static constexpr double STRIP_ROOM = 1e-6;

    static bool mayCollide(const Body& a, const Body& b)
    {
        const Dot offset = a.position.subtract(b.position);
        return !(offset.dotProduct(offset) > MAX_SQ_COLLISION_DISTANCE) && a.isFlying == b.isFlying;
    }

    /// The test of `mayCollide` with the reach of body `a` in place of the largest distance of a pair.
    bool mayReach(std::size_t a, const Body& b) const
    {
        const Dot offset = _scratch.bodies[a].position.subtract(b.position);
        return !(offset.dotProduct(offset) > _scratch.reaches[a]) && _scratch.bodies[a].isFlying == b.isFlying;
    }

    /// The half side of the square around body `a` that holds every body within its reach, with room for the
    /// rounding: a body at a distance whose square is within the reach is within its root, give or take a few units
    /// in the last place.
    double halfSideOf(std::size_t a) const { return std::sqrt(_scratch.reaches[a]) * (1 + SQUARE_ROUNDING); }

    void gatherContacts(std::vector<Body>& bodies)
    {
        if (bodies.size() <= SCANNED_BODIES) {
            touchNeighbours(bodies);
        } else if (bodies.size() <= FEW_BODIES) {
            sweepByX(bodies, widestReach(bodies));
            takePartners(bodies);
        } else {
            placeBodies(bodies);
            for (std::size_t a = 0; a < bodies.size(); ++a) {
                findPartners(bodies, a);
                _scratch.partners.takeEach([&](std::size_t b) { touch(bodies, a, b); });
            }
        }
    }

    void settleContacts(std::vector<Body>& bodies)
    {
        if (_scratch.contacts.empty())
            return;
        findDirections();
        findTurns(bodies);
        // The cosines and sines of the directions and the turns in one list, which pads its last few only once.
        std::vector<double>& ways = _scratch.ways;
        _scratch.cosines.resize(ways.size());
        _scratch.sines.resize(ways.size());
        exact::cosAndSinOfEach(ways, _scratch.cosines, _scratch.sines);
        // Each push and each circling that goes somewhere takes the next of its kind's directions or turns, which
        // come after the directions.
        std::size_t push = 0;
        std::size_t turn = _scratch.offsetYs.size() * 2;
        for (const Contact& contact : _scratch.contacts) {
            if (contact.kind == Contact::PUSH)
                pushApart(bodies[contact.a], bodies[contact.b], contact, push++);
            else if (contact.kind == Contact::B_CIRCLES)
                circle(bodies[contact.b], bodies[contact.a], contact, turn++);
            else if (contact.kind == Contact::A_CIRCLES)
                circle(bodies[contact.a], bodies[contact.b], contact, turn++);
        }
        _scratch.contacts.clear();
        _scratch.offsetYs.clear();
        _scratch.offsetXs.clear();
    }

    /// Touches each pair of one word of bodies that may overlap, in the order of the units list, looking for a body's
    /// partners only among those that stand in its cell of the strips or in the cells around it.
    void touchNeighbours(std::vector<Body>& bodies)
    {
        const std::size_t count = bodies.size();
        // One reach for every pair: the bodies' own would turn a few more pairs down before `touch`, for less than
        // they cost to work out.
        const double reach = widestReach(bodies);
        // Strips of a part of the reach, with room to spare, and wider where the field would take more of them. A
        // pair within reach is no farther apart in x, or in y, than the root of the reach, give or take a few units
        // in the last place, since the square of either difference is never above the sum of both; so the later body
        // stands no more than that many strips from the earlier one's, each way.
        const double side = std::sqrt(reach) * (1 + STRIP_ROOM);
        const double perColumn = stripsPerUnit(side, _logic.field.sizeX);
        const double perRow = stripsPerUnit(side, _logic.field.sizeY);
        // By strip, the bodies that stand in it or near enough to it; with room for those near the first and the
        // last strip, and after that room one entry that holds every body, for those without a finite place.
        std::array<std::uint64_t, STRIP_ENTRIES> columns{};
        std::array<std::uint64_t, STRIP_ENTRIES> rows{};
        columns.back() = ~std::uint64_t{0};
        rows.back() = ~std::uint64_t{0};
        std::array<std::uint8_t, SCANNED_BODIES> columnOf{};
        std::array<std::uint8_t, SCANNED_BODIES> rowOf{};
        std::uint64_t placeless = 0;
        std::uint64_t flying = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Dot& at = bodies[i].position;
            const std::uint64_t bit = std::uint64_t{1} << i;
            flying |= std::uint64_t{bodies[i].isFlying} << i;
            if (std::isfinite(at.x) && std::isfinite(at.y)) {
                const std::size_t column = stripOf(at.x * perColumn);
                const std::size_t row = stripOf(at.y * perRow);
                for (std::size_t near = 0; near <= 2 * STRIPS_A_SIDE; ++near) {
                    columns[column + near] |= bit;
                    rows[row + near] |= bit;
                }
                columnOf[i] = static_cast<std::uint8_t>(column + STRIPS_A_SIDE);
                rowOf[i] = static_cast<std::uint8_t>(row + STRIPS_A_SIDE);
            } else {
                // Its distances are not numbers: it may collide with any other.
                placeless |= bit;
                columnOf[i] = STRIP_ENTRIES - 1;
                rowOf[i] = STRIP_ENTRIES - 1;
            }
        }
        const std::uint64_t present = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        for (std::size_t a = 0; a < count; ++a) {
            // Shifted in two, as a shift by 64 is undefined.
            const std::uint64_t later = ~((std::uint64_t{2} << a) - 1);
            const std::uint64_t sameKind = bodies[a].isFlying ? flying : ~flying;
            std::uint64_t candidates =
                ((columns[columnOf[a]] & rows[rowOf[a]]) | placeless) & later & sameKind & present;
            // Those within reach, without a branch on each, which would be hard to foresee.
            std::uint64_t near = 0;
            for (; candidates != 0; candidates &= candidates - 1) {
                const auto b = static_cast<std::size_t>(std::countr_zero(candidates));
                const Dot offset = bodies[a].position.subtract(bodies[b].position);
                near |= std::uint64_t{!(offset.dotProduct(offset) > reach)} << b;
            }
            for (; near != 0; near &= near - 1)
                touch(bodies, a, static_cast<std::size_t>(std::countr_zero(near)));
        }
    }

    /// How many strips of `touchNeighbours` a unit of the field takes: so many a side, or fewer where the field would
    /// take more than there are. Fewer, and so wider, strips hold at least the bodies that narrower ones would.
    static double stripsPerUnit(double side, double fieldSize)
    {
        const double perUnit = STRIPS_A_SIDE / side;
        return fieldSize > 0 ? std::min(perUnit, static_cast<double>(STRIPS) / fieldSize) : perUnit;
    }

    /// The strip of a coordinate already scaled to strips: never less for a greater one, and never more than n apart
    /// for two less than n strips apart; those beyond the field belong to the strips at its borders.
    static std::size_t stripOf(double scaled)
    {
        // Without a branch: a scaled coordinate may be infinite, but never not a number.
        return static_cast<std::size_t>(static_cast<int>(std::min(std::max(0.0, scaled), STRIPS - 1.0)));
    }

    /// Lines up the bodies with a finite place by x, starting from the order of the last step, by insertion: in a
    /// step units move little, so few of them change places and the sort is nearly linear. Their places and kinds
    /// go along, so that the sweep reads them in its order. Those without a finite place are set apart.
    void sortByX(const std::vector<Body>& bodies)
    {
        std::vector<std::uint32_t>& byX = _scratch.byX;
        if (byX.size() != bodies.size()) {
            byX.resize(bodies.size());
            std::iota(byX.begin(), byX.end(), 0);
        }
        std::vector<std::uint32_t>& sweep = _scratch.sweep;
        std::vector<double>& xs = _scratch.sweepXs;
        std::vector<double>& ys = _scratch.sweepYs;
        std::vector<std::uint8_t>& flies = _scratch.sweepFlies;
        // With room for the lanes beyond the last, which are read but never count.
        sweep.resize(bodies.size());
        xs.resize(bodies.size() + LANES);
        ys.resize(bodies.size() + LANES);
        flies.resize(bodies.size());
        _scratch.placeless.clear();
        std::size_t count = 0;
        for (const std::uint32_t body : byX) {
            const Dot& at = bodies[body].position;
            if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
                _scratch.placeless.push_back(body);
                continue;
            }
            std::size_t to = count++;
            for (; to > 0 && xs[to - 1] > at.x; --to) {
                xs[to] = xs[to - 1];
                ys[to] = ys[to - 1];
                flies[to] = flies[to - 1];
                sweep[to] = sweep[to - 1];
            }
            xs[to] = at.x;
            ys[to] = at.y;
            flies[to] = bodies[body].isFlying;
            sweep[to] = body;
        }
        sweep.resize(count);
        std::ranges::copy(sweep, byX.begin());
        std::ranges::copy(_scratch.placeless, byX.begin() + static_cast<std::ptrdiff_t>(count));
    }

    /// The square of distance beyond which no pair overlaps: that of the sum of the two widest radii, with room for
    /// the rounding as in `reachOf`. It is the widest of the bodies' reaches, as `findReaches` finds them.
    static double widestReach(const std::vector<Body>& bodies)
    {
        double widest = 0;
        double second = 0;
        // A negative radius makes the least one negative, and an infinite or not-a-number one makes the sum no finite
        // number: a minimum and a sum cost less than asking each radius what kind of number it is.
        double least = 0;
        double sum = 0;
        for (const Body& body : bodies) {
            const double radius = body.radius;
            least = std::min(least, radius);
            sum += radius;
            second = std::max(second, std::min(widest, radius));
            widest = std::max(widest, radius);
        }
        // Negative, infinite or not-a-number radii break the reasoning: the plain bound holds for them. So it does
        // for radii so large that their sum is not finite, whose reach comes to the plain bound anyway.
        return least == 0 && sum < Infinity ? reachOf(widest, second) : MAX_SQ_COLLISION_DISTANCE;
    }

    /// Marks the pairs of one kind, flying or not, whose squared distance is within the widest reach, trying only
    /// bodies near each other in x: a pair farther apart in x than that is farther apart still. The widest reach
    /// holds every pair that `touch` finds overlapping, and is within the largest distance of a pair, so `touch`
    /// finds the same contacts among these as among all pairs within the largest distance. A body without a finite
    /// place is tried against every other, since its distances are not numbers.
    void sweepByX(const std::vector<Body>& bodies, double widest)
    {
        const std::size_t count = bodies.size();
        const std::size_t words = (count + 63) / 64;
        _scratch.partnerRows.assign(count * words, 0);
        sortByX(bodies);
        const std::vector<std::uint32_t>& sweep = _scratch.sweep;
        const double* xs = _scratch.sweepXs.data();
        const double* ys = _scratch.sweepYs.data();
        const std::uint8_t* flies = _scratch.sweepFlies.data();
        std::uint64_t* rows = _scratch.partnerRows.data();
        std::size_t end = 0;
        for (std::size_t i = 0; i < sweep.size(); ++i) {
            // In x order the distance in x only grows, so the first body too far in x ends the window, and the
            // window's end only moves on. The squares are those of the same differences as the test's, which the
            // square of the distance is never below, so no pair that passes lies beyond the end.
            end = std::max(end, i + 1);
            while (end < sweep.size() && !((xs[end] - xs[i]) * (xs[end] - xs[i]) > widest))
                ++end;
            const std::size_t self = sweep[i];
            const std::uint8_t kind = flies[i];
            for (std::size_t first = i + 1; first < end; first += 64) {
                const std::size_t to = std::min<std::size_t>(end - first, 64);
                const std::uint64_t inWindow = to == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
                for (std::uint64_t bits = notFartherThan(xs[i], ys[i], xs + first, ys + first, to, widest) & inWindow;
                     bits != 0; bits &= bits - 1) {
                    const std::size_t j = first + static_cast<std::size_t>(std::countr_zero(bits));
                    const std::size_t a = std::min<std::size_t>(self, sweep[j]);
                    const std::size_t b = std::max<std::size_t>(self, sweep[j]);
                    rows[a * words + b / 64] |= std::uint64_t{kind == flies[j]} << (b % 64);
                }
            }
        }
        for (const std::uint32_t body : _scratch.placeless) {
            for (std::size_t other = 0; other < count; ++other) {
                if (other != body)
                    markIfNear(body, static_cast<std::uint32_t>(other), words);
            }
        }
    }

    /// Sets the bit of the later of the two in the row of the earlier when they pass its test, without a branch that
    /// the processor would have to guess.
    void markIfNear(std::uint32_t one, std::uint32_t other, std::size_t words)
    {
        const std::size_t a = std::min(one, other);
        const std::size_t b = std::max(one, other);
        const bool isNear = mayCollide(_scratch.bodies[a], _scratch.bodies[b]);
        _scratch.partnerRows[a * words + b / 64] |= std::uint64_t{isNear} << (b % 64);
    }

    /// Touches the marked pairs in the order of the units list.
    void takePartners(std::vector<Body>& bodies)
    {
        const std::size_t words = (bodies.size() + 63) / 64;
        const std::uint64_t* row = _scratch.partnerRows.data();
        for (std::size_t a = 0; a < bodies.size(); ++a, row += words) {
            for (std::size_t word = a / 64; word < words; ++word) {
                for (std::uint64_t bits = row[word]; bits != 0; bits &= bits - 1)
                    touch(bodies, a, word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
            }
        }
    }

    /// For each body, a square of distance beyond which `touch` turns every later body down, no greater than the
    /// square of the largest distance of a pair: so a pair that cannot overlap is passed over before it is looked at.
    void findReaches(const std::vector<Body>& bodies)
    {
        std::vector<double>& reaches = _scratch.reaches;
        reaches.assign(bodies.size(), MAX_SQ_COLLISION_DISTANCE);
        // Only the later bodies matter to a body, so the widest of their radii is kept from the end of the list.
        double widest = 0;
        for (std::size_t i = bodies.size(); i-- > 0;) {
            const double radius = bodies[i].radius;
            // Negative, infinite or not-a-number radii break the reasoning below: the plain bound holds for them.
            if (!(radius >= 0 && radius < Infinity)) {
                std::fill(reaches.begin(), reaches.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          MAX_SQ_COLLISION_DISTANCE);
                return;
            }
            reaches[i] = reachOf(radius, widest);
            widest = std::max(widest, radius);
        }
    }

    /// `touch` finds an overlap only where the root of the square of a distance is below r + s, so where the square
    /// is below (r + s)², give or take a few units in the last place. With s at most `widest`, this bound is no
    /// smaller, with room for the rounding; the floor lets through the squares too small for the product to be
    /// trusted.
    static double reachOf(double radius, double widest)
    {
        static constexpr double FLOOR = 1e-300;
        const double contactDistance = radius + widest;
        const double bound = contactDistance * contactDistance * (1 + SQUARE_ROUNDING);
        return std::min(std::max(bound, FLOOR), MAX_SQ_COLLISION_DISTANCE);
    }

    /// Bit i tells whether (x − xs[i])² + (y − ys[i])² is not greater than the limit, for i from 0 to before `to`
    /// (at most 64); the others may be anything. Four at a time where the processor can: the values are read up to a
    /// multiple of four, which the caller leaves room for.
    std::uint64_t notFartherThan(double x, double y, const double* xs, const double* ys, std::size_t to,
                                 double limit) const
    {
        if (_hasWideLanes)
            return exact::wide::notFartherThan(x, y, xs, ys, 0, to, limit);
        return exact::notFartherThan(x, y, xs, ys, 0, to, limit);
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
        findReaches(bodies);
        // Cells as wide as the widest square, so that each square touches few of them. A size that is not a number
        // is passed over by std::max.
        double cellSize = std::max(SMALLEST_CELL, std::sqrt(_logic.field.sizeX * _logic.field.sizeY / MOST_CELLS));
        for (std::size_t a = 0; a < bodies.size(); ++a)
            cellSize = std::max(cellSize, halfSideOf(a));
        _scratch.grid.build(_logic.field.sizeX, _logic.field.sizeY, cellSize, _scratch.places);
        _scratch.partners.reset(bodies.size());
    }

    /// The later bodies that may collide with body `a`. One without a finite place may collide with any other,
    /// since its distances are not numbers.
    void findPartners(const std::vector<Body>& bodies, std::size_t a)
    {
        const auto offer = [&](std::size_t b) { _scratch.partners.addIf(b, mayReach(a, bodies[b])); };
        const Dot& at = bodies[a].position;
        if (std::isfinite(at.x) && std::isfinite(at.y)) {
            _scratch.grid.forEachCellInSquare(at, halfSideOf(a), [&](std::span<const std::uint32_t> cell) {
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

    std::vector<Body>& collectBodies()
    {
        std::vector<Body>& bodies = _scratch.bodies;
        bodies.clear();
        const UnitList& units = _logic.gameState->units;
        if (units.empty())
            return bodies;
        // The same for both loops below, so that neither asks on each unit whether the units are a crowd.
        const UnitLibrary& library = *_logic.libraries.unit;
        const auto collect = [&](Unit& unit) {
            const UnitLibItem& kind = library.require(unit.libId);
            if (!(unit.noclipLeft > 0) && kind.type != UnitTypeLibrary::NO_TARGET)
                // Made in its place, as a contact is.
                bodies.emplace_back(&unit, unit, kind.collisionRadius, kind.isFlying, unit.isHeavy);
        };
        if (units.size() <= VERY_FEW_BODIES) {
            for (const Ref<Unit>& unit : units)
                collect(*unit);
            return bodies;
        }
        // In a crowd some pair nearly always overlaps, and the draws for its push wait for the hash of their seed: a
        // long chain of rounds, each waiting for the last, which is worked out beside the bodies, a round a unit.
        RandomInstance::Hash seedHash(_logic.gameState->random, _logic.gameTime());
        for (const Ref<Unit>& unit : units) {
            seedHash.round();
            collect(*unit);
        }
        seedRandom(seedHash.result());
        return bodies;
    }

    // Called from both ways of finding pairs, but worth its place in each.
    /// Notes a contact when the two bodies overlap, and says whether they do.
    [[gnu::always_inline]] bool touch(std::vector<Body>& bodies, std::size_t indexA, std::size_t indexB)
    {
        Body& a = bodies[indexA];
        Body& b = bodies[indexB];
        const Dot offset = a.position.subtract(b.position);
        const double contactDistance = a.radius + b.radius;
        // The length as `Dot::getLength` takes it. Most of the pairs that get here overlap, so the root is taken
        // for all of them rather than first asking whether they are surely apart.
        const double squared = offset.x * offset.x + offset.y * offset.y;
        const double overlap = contactDistance - std::sqrt(squared);
        if (overlap <= 0)
            return false;
        a.isPushed = true;
        b.isPushed = true;
        Contact::Kind kind = Contact::PUSH;
        if (a.isHeavy != b.isHeavy && isSamePlayer(a.unit->owner, b.unit->owner)) {
            kind = a.isHeavy ? Contact::B_CIRCLES : Contact::A_CIRCLES;
        } else {
            // Lined up for the angles, which are worked out several at a time.
            _scratch.offsetYs.push_back(offset.y);
            _scratch.offsetXs.push_back(offset.x);
        }
        // Made in its place: a copy of a contact just built would be read back before its parts had been written.
        _scratch.contacts.emplace_back(indexA, indexB, overlap, kind);
        return true;
    }

    /// The directions of the pushes, two for each, in the order of the contacts: the angle from b to a turned by a
    /// random spread, and the opposite angle turned by another. The functions give the same bits several at a time,
    /// for little more than the price of one.
    void findDirections()
    {
        const std::size_t pushes = _scratch.offsetYs.size();
        std::vector<double>& angles = _scratch.angles;
        angles.resize(pushes);
        exact::atan2OfEach(_scratch.offsetYs, _scratch.offsetXs, angles);
        // Two draws for each push, in the order of the pairs, as the pushes are applied.
        const std::span<const double> draws = drawNumbers(2 * pushes);
        const double widest = _logic.balance().randomCollisionAngle;
        std::vector<double>& ways = _scratch.ways;
        ways.resize(2 * pushes);
        for (std::size_t k = 0; k < pushes; ++k) {
            ways[2 * k] = angles[k] + spreadOf(draws[2 * k], widest);
            ways[2 * k + 1] = angles[k] + std::numbers::pi + spreadOf(draws[2 * k + 1], widest);
        }
    }

    /// A random turn of the direction of a push, from a draw.
    static double spreadOf(double draw, double widest) { return (draw - 0.5) * widest; }

    /// The turn of each circling, in the order of the contacts, after the directions; a circling that goes nowhere
    /// becomes nothing.
    void findTurns(const std::vector<Body>& bodies)
    {
        std::vector<double>& ways = _scratch.ways;
        for (Contact& contact : _scratch.contacts) {
            if (contact.kind == Contact::PUSH)
                continue;
            if (const auto turn = turnOf(bodies, contact))
                ways.push_back(*turn);
            else
                contact.kind = Contact::NOTHING;
        }
    }

    /// The angle by which the light unit of a contact turns around the heavy one; nothing for one that goes nowhere.
    std::optional<double> turnOf(const std::vector<Body>& bodies, const Contact& contact) const
    {
        const bool aIsLight = contact.kind == Contact::A_CIRCLES;
        const Body& light = bodies[aIsLight ? contact.a : contact.b];
        const Body& heavy = bodies[aIsLight ? contact.b : contact.a];
        if (std::isnan(light.unit->targetX))
            return std::nullopt;
        const double turn = contact.overlap / (light.radius + heavy.radius) * _logic.balance().circlingSpeedMulti;
        return isEven(light.unit->id) ? -turn : turn;
    }

    /// With the directions of the push that `findDirections` worked out at that place.
    void pushApart(Body& a, Body& b, const Contact& contact, std::size_t push) const
    {
        const double weights = b.unit->collisionWeight + a.unit->collisionWeight;
        double share = weights == 0 ? 1 : _restitution * contact.overlap / weights;
        // Only the earlier unit of the pair is asked, on every peer.
        if (a.unit->isHeavy)
            share *= _logic.balance().heavyUnitsCollisionMulti;
        const Dot directionA(_scratch.cosines[2 * push], _scratch.sines[2 * push]);
        const Dot directionB(_scratch.cosines[2 * push + 1], _scratch.sines[2 * push + 1]);
        a.push.moveBy(directionA.multiply(b.unit->collisionWeight).multiply(share));
        b.push.moveBy(directionB.multiply(a.unit->collisionWeight).multiply(share));
    }

    /// With the turn that `findTurns` worked out at that place.
    void circle(Body& light, Body& heavy, const Contact& contact, std::size_t turn) const
    {
        const double contactDistance = light.radius + heavy.radius;
        const Dot orbit = light.position.subtract(heavy.position)
                              .rotate(_scratch.cosines[turn], _scratch.sines[turn])
                              .scaleToLength(contactDistance);
        light.push.moveBy(heavy.position.add(orbit).subtract(light.position));

        if (heavy.unit->collisionWeight != 0) {
            const double recoil =
                contact.overlap * _restitution * light.unit->collisionWeight / heavy.unit->collisionWeight;
            heavy.push.moveBy(heavy.position.subtract(light.position).scaleToLength(recoil));
        }
        heavy.unit->isNudged = true;
    }

    /// The next so many random numbers, from a generator of the phase's own, so that collisions leave the battle's
    /// generator where it is. Outside a crowd it is seeded on first use, because the hash is dear.
    std::span<const double> drawNumbers(std::size_t count)
    {
        std::vector<double>& draws = _scratch.draws;
        draws.resize(count);
        if (count == 0)
            return draws;
        RandomInstance& random = _random ? *_random : seedRandom(_logic.gameState->random.hash(_logic.gameTime()));
        random.getNumbers(draws);
        return draws;
    }

    /// With the hash of the battle's generator at the step's time, which nothing in the phase changes.
    RandomInstance& seedRandom(double hash)
    {
        RandomInstance& random = _random.emplace();
        random.seed = trunc32(hash * LARGEST_SEED);
        return random;
    }

    void applyPush(Body& body) const
    {
        if (!body.isPushed || body.unit->isInObstacle)
            return;
        if (!body.isFlying)
            preventObstacleCollision(_logic.field, body.position, body.push);
        body.unit->moveBy(body.push);
    }

    GameLogic& _logic;
    double _restitution;
    CollisionScratch& _scratch;
    bool _hasWideLanes;
    std::optional<RandomInstance> _random;
};

} // namespace

void resolveUnitCollisions(GameLogic& logic, double restitution, CollisionScratch& scratch)
{
    CollisionPhase(logic, restitution, scratch).run();
}

} // namespace mq::battle
