#pragma once

#include "game/logicServer/lib/UnitLibrary.h"
#include "game/logicServer/math/ExactMathWide.h"
#include "game/logicServer/rules/UnitGrid.h"
#include "game/logicServer/state/Unit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace mq::battle {

class GameLogic;

/// The units and buildings of a logic step with their kinds, in the order of the game state's lists, and for each
/// player those that the player does not own, with what a search reads of them side by side and on a grid. Every
/// fighter looks for enemies at every step; this spares it the allies, the kind lookups, a walk through scattered units
/// and the far side of the field. The game logic calls `invalidate` whenever a unit joins or leaves the lists, so no
/// entry outlives its unit, and `changed` after each unit's turn: in a logic step a unit moves, and becomes targetable
/// or not, only in its own turn, until the collisions, which come after every search. What was learnt in one step is
/// checked against the lists at the first question of the next, and kept where they still hold the same units in the
/// same places with the same owners and ids: most steps add and remove nobody.
class TargetRoster {
public:
    struct Entry {
        Unit* unit;
        const UnitLibItem* kind;
    };

    /// Between steps the lists may change in any way, so what the roster learnt in a step is checked before it is used
    /// in the next.
    void beginStep();
    void endStep();
    bool isActive() const { return _isActive; }
    void invalidate();
    /// The unit that stands at that position of the units and then the buildings may have moved.
    void changed(const Unit& unit, std::size_t position)
    {
        // Without places kept, the searches read the units themselves.
        if (_isValid && _isPlaced)
            replace(unit, position);
    }

    /// Calls `search.visit(Unit&, const UnitLibItem&, double centreDistance)`, in list order, for each targetable
    /// entry that `owner` does not own whose collision circle is within `reach` of the centre (whose centre is, with
    /// `centreToCentre`): the test of `GameLogic::forEachTargetInProximity`. The search answers these questions, each
    /// of which only lets the roster leave out entries that would change nothing:
    ///
    /// - `reachNow()` may answer less than `reach` when the search no longer cares about those farther away, and then
    ///   never cares about them again in that search.
    /// - `settles(const Unit&, const UnitLibItem&, double centreDistance)`, asked of entries in reach, says that the
    ///   search takes that one, and that once it has, it takes no entry for which `settles` is false. `nearReach()`
    ///   bounds the reach of those that settle (NaN: no bound). In a crowd, the few near the centre are searched
    ///   first, and if one settles, the search sees in list order those in reach before the first that settles and
    ///   then only those that settle.
    template <class Search>
    void forEachEnemy(const GameLogic& logic, std::string_view owner, const Dot& centre, double reach,
                      bool centreToCentre, Search& search)
    {
        forEachEnemy(logic, seatOf(logic, owner), owner, centre, reach, centreToCentre, search);
    }
    /// The same, told the seat of the owner among the world state's players (`GameLogic::seatOf`).
    template <class Search>
    void forEachEnemy(const GameLogic& logic, std::size_t seat, std::string_view owner, const Dot& centre, double reach,
                      bool centreToCentre, Search& search)
    {
        // Between steps nothing says what changed; within one, the game logic does.
        if (!_isValid || !_isActive) {
            if (!(_isActive && _isKept && refresh(logic)))
                build(logic);
        }
        checkPlaces();
        const Reach within{centre, reach, centreToCentre};
        const auto offer = [&](const Place& place, double squared) {
            if (const std::optional<double> distance = within.distanceOf(squared, place))
                search.visit(*_entries[place.entry].unit, *_entries[place.entry].kind, *distance);
        };
        if (seat == NO_SEAT) {
            for (std::size_t entry = 0; entry < _entries.size(); ++entry) {
                const Unit& unit = *_entries[entry].unit;
                const Place place = placeOf(unit, _entries[entry].kind->collisionRadius, entry);
                if (unit.owner != owner && !place.isUntargetable)
                    offer(place, within.squaredTo(place));
            }
            return;
        }
        Enemies& enemies = _enemiesOf[seat];
        if (!_isPlaced) {
            walkUnits(enemies, within, search);
            return;
        }
        if (!enemies.isOnGrid) {
            walk(enemies, within, search);
            return;
        }
        const double halfSide = within.halfSide(enemies.largestRadius, reach);
        if (!std::isfinite(halfSide) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) {
            for (const Place& place : enemies.places) {
                if (!place.isUntargetable)
                    offer(place, within.squaredTo(place));
            }
            return;
        }
        if (visitSettled(enemies, within, search.nearReach(), search))
            return;
        // First those that may be within reach, whatever the order; then, in list order, the exact test.
        const double farthest = within.farthestLessPad(reach);
        enemies.grid.forEachInSquare(centre, halfSide, [&](std::size_t index) {
            const Place& place = enemies.places[index];
            const double squared = within.squaredTo(place);
            enemies.squared[index] = squared;
            enemies.found.addIf(index, !enemies.isDisplaced[index] && !place.isUntargetable &&
                                           within.mayBeWithin(squared, place, farthest));
        });
        for (const std::uint32_t index : enemies.displaced) {
            const Place& place = enemies.places[index];
            enemies.squared[index] = within.squaredTo(place);
            enemies.found.addIf(index, !place.isUntargetable);
        }
        // Only a visit can change how far the search still looks.
        double farthestNow = within.farthestLessPad(search.reachNow());
        enemies.found.takeEach([&](std::size_t index) {
            const Place& place = enemies.places[index];
            if (within.mayBeWithin(enemies.squared[index], place, farthestNow)) {
                offer(place, enemies.squared[index]);
                farthestNow = within.farthestLessPad(search.reachNow());
            }
        });
    }

    /// Whether the searches may work out distances four at a time where the processor can: they find the same either
    /// way, which the tests check.
    void allowWideLanes(bool allow)
    {
        _hasWideLanes = allow && exact::wide::isAvailable();
        invalidate();
    }

    /// The first unit, else the first building, with that id; null when there is none.
    [[gnu::always_inline]] const Ref<Unit>* byId(const GameLogic& logic, double id)
    {
        // Asked at many turns: once the ids are checked for the step, the table answers at once.
        if (!_idsToCheck && _byId.value_or(false))
            return _idTable.find(id);
        return byIdFirstInStep(logic, id);
    }

private:
    /// What a search reads of an entry.
    struct Place {
        double x;
        double y;
        double radius;
        /// The radius with room for rounding, for the quick test of a search.
        double pad;
        std::uint32_t entry;
        bool isUntargetable;
    };

    /// The test of a search.
    struct Reach {
        const Dot& centre;
        double reach;
        bool centreToCentre;

        double squaredTo(const Place& place) const
        {
            const double dx = place.x - centre.x;
            const double dy = place.y - centre.y;
            return dx * dx + dy * dy;
        }
        /// The centre distance of a place within reach, else nothing.
        std::optional<double> distanceOf(double squared, const Place& place) const
        {
            const double distance = std::sqrt(squared);
            if (!((centreToCentre ? distance : distance - place.radius) <= reach))
                return std::nullopt;
            return distance;
        }
        /// Farther than this along any axis, a centre is beyond `limit` for a body of that radius.
        double halfSide(double radius, double limit) const
        {
            if (centreToCentre)
                return limit + SLACK * (1 + std::abs(limit));
            return limit + radius + SLACK * (1 + std::abs(limit) + std::abs(radius));
        }
        /// What `halfSide` is for every radius, less the radius's `pad`: a centre farther than both together is beyond
        /// `limit`, since neither is less than its part.
        double farthestLessPad(double limit) const { return limit + SLACK * (1 + std::abs(limit)); }
        /// False only when a place at that squared distance is surely beyond the limit that `farthestLessPad` was
        /// given: most are, and their root need not be taken to know it.
        bool mayBeWithin(double squared, const Place& place, double farthestLessPad) const
        {
            const double farthest = centreToCentre ? farthestLessPad : farthestLessPad + place.pad;
            return !(farthest > 0 && squared > farthest * farthest);
        }
        /// What `mayBeWithin` tells apart for every place whose pad is at most `largestPad`, in one number: a place
        /// that is not within `limit` when its squared distance is not at most this. A bound from a larger pad is
        /// larger, and so leaves out only what the place's own bound would; and with a bound of zero or less,
        /// nothing that has a distance can be within `limit`. A distance that is not a number never is.
        double squaredBound(double limit, double largestPad) const
        {
            const double farthest = centreToCentre ? farthestLessPad(limit) : farthestLessPad(limit) + largestPad;
            return farthest > 0 ? farthest * farthest : Infinity;
        }
    };

    /// An enemy that settles a search, and its centre distance.
    struct Settled {
        std::uint32_t index;
        double distance;
    };

    /// What one player does not own.
    struct Enemies {
        /// Without places kept: the entries.
        std::vector<Entry> entries;
        /// With them: what a search reads of them, in the order of `_entries`.
        std::vector<Place> places;
        /// With places, what the walk four at a time reads: their x and y side by side, each padded to whole fours.
        /// The x of a place that may not be targeted is not a number there, so that its squared distance is none: the
        /// walk passes over it as it does over any place whose distance is not a number.
        std::vector<double> xs;
        std::vector<double> ys;
        /// The squared distances from the centre of the search that last read the lanes, as long as they.
        std::vector<double> squares;
        /// In either, the buildings come from here on; and the largest pad of the units', and of the buildings',
        /// leaving out those that are not numbers.
        std::size_t firstBuilding = 0;
        std::array<double, 2> largestPads{};
        /// Only for so many that a grid pays: the grid, and what its searches need.
        bool isOnGrid = false;
        double largestRadius = 0;
        UnitGrid grid;
        /// Those that left their cell on the grid during the step, and those larger than a troop: they are looked at
        /// wherever the search is.
        std::vector<char> isDisplaced;
        std::vector<std::uint32_t> displaced;
        OrderedIndices found;
        std::vector<double> squared;
        std::vector<Settled> settled;

        void clear();
        /// Writes the place there, and what the lanes hold of it.
        void put(std::size_t index, const Place& place)
        {
            places[index] = place;
            putInLanes(index, place.x, place.y, place.isUntargetable);
        }
        /// Writes where the place now is, and whether it may be targeted: its radius and entry stay.
        void move(std::size_t index, double x, double y, bool isUntargetable)
        {
            Place& place = places[index];
            place.x = x;
            place.y = y;
            place.isUntargetable = isUntargetable;
            putInLanes(index, x, y, isUntargetable);
        }
        void putInLanes(std::size_t index, double x, double y, bool isUntargetable)
        {
            xs[index] = isUntargetable ? NaN : x;
            ys[index] = y;
        }
        /// Makes the lanes anew from the places.
        void layLanes();
        /// Bit i tells whether the squared distance of place 64 × `word` + i from the centre, as the walk takes it, is
        /// not greater than the bound of its part (the units', else the buildings'), or not a number, for each i
        /// before `count`, of which those before `split` are units; the other bits are clear. The squares of the word
        /// are left in `squares`: for a place that may not be targeted, not a number.
        std::uint64_t notFartherThan(const Dot& centre, std::size_t word, std::size_t split, std::size_t count,
                                     const std::array<double, 2>& bounds)
        {
            const std::size_t first = word * LANE_WORD;
            const std::uint64_t inWord = count < LANE_WORD ? (std::uint64_t{1} << count) - 1 : ~std::uint64_t{0};
            return exact::wide::notFartherThanByPart(centre.x, centre.y, &xs[first], &ys[first], split, count,
                                                     bounds[0], bounds[1], &squares[first]) &
                   inWord;
        }
        /// Finds the largest pads, and where the buildings begin among the places.
        void measure(std::size_t unitCount);
        /// Keeps a grid when there are more than `few`.
        void placeOnGrid(const GameLogic& logic, std::size_t few);
        void moved(std::size_t index);
    };

    /// Far more than the rounding of a distance and a radius can come to, and far less than any distance on the field.
    static constexpr double SLACK = 1e-6;
    /// Up to so many units and buildings, a walk through the units themselves costs less than keeping their places.
    static constexpr std::size_t FEW_TO_PLACE = 40;
    /// Up to so many, a walk through all costs less than a grid; and up to so many when it goes four at a time.
    static constexpr std::size_t FEW_ENEMIES = 160;
    static constexpr std::size_t FEW_ENEMIES_IN_FOURS = 1000;
    /// About a third of a fighter's sight.
    static constexpr double CELL_SIZE = 2;
    /// Larger than any troop's or building's radius, and smaller than a tower's.
    static constexpr double OUTSIZED_RADIUS = 1;
    static bool isOutsized(double radius) { return radius > OUTSIZED_RADIUS; }
    std::size_t fewEnemies() const { return _hasWideLanes ? FEW_ENEMIES_IN_FOURS : FEW_ENEMIES; }
    static constexpr std::size_t SEATS = 2;
    static constexpr std::size_t NO_SEAT = SEATS;
    static constexpr std::uint32_t ABSENT = ~std::uint32_t{0};
    /// The places whose bits one word of the lanes holds; the lanes are read four at a time.
    static constexpr std::size_t LANE_WORD = 64;
    static constexpr std::size_t LANE_WIDTH = 4;

    /// How far a walk still looks, squared, for each part of the list (units, buildings) with its largest pad: worked
    /// out anew only when a visit changed the search's reach, which few do.
    class Bounds {
    public:
        Bounds(const Reach& within, const std::array<double, 2>& largestPads, double reachNow)
            : _within(within), _largestPads(largestPads)
        {
            take(reachNow);
        }
        double of(std::size_t part) const { return _squared[part]; }
        /// The bounds of that reach: most searches begin with the whole reach, whose bounds are known then.
        std::array<double, 2> at(double reach) const
        {
            if (reach == _reach)
                return _squared;
            return {_within.squaredBound(reach, _largestPads[0]), _within.squaredBound(reach, _largestPads[1])};
        }
        /// A reach that is not a number is worked out every time: it equals nothing, and so bounds nothing.
        void update(double reachNow)
        {
            if (!(reachNow == _reach))
                take(reachNow);
        }

    private:
        void take(double reachNow)
        {
            _reach = reachNow;
            _squared = {_within.squaredBound(reachNow, _largestPads[0]),
                        _within.squaredBound(reachNow, _largestPads[1])};
        }

        const Reach& _within;
        const std::array<double, 2>& _largestPads;
        double _reach = NaN;
        std::array<double, 2> _squared{};
    };

    /// The search of a small battle: every enemy in list order, read from the unit.
    template <class Search> void walkUnits(const Enemies& enemies, const Reach& within, Search& search)
    {
        Bounds bounds(within, enemies.largestPads, search.reachNow());
        walkUnits(enemies, 0, enemies.firstBuilding, 0, bounds, within, search);
        walkUnits(enemies, enemies.firstBuilding, enemies.entries.size(), 1, bounds, within, search);
    }
    /// The same through the entries from `begin` to `end`, of that part of the list. Both parts of a search in one
    /// function: a call of its own costs about as much as the few entries that it walks.
    template <class Search>
    [[gnu::always_inline]] void walkUnits(const Enemies& enemies, std::size_t begin, std::size_t end, std::size_t part,
                                          Bounds& bounds, const Reach& within, Search& search)
    {
        const double centreX = within.centre.x;
        const double centreY = within.centre.y;
        for (std::size_t index = begin; index < end; ++index) {
            const Entry& entry = enemies.entries[index];
            const Unit& unit = *entry.unit;
            if (unit.isUntargetable)
                continue;
            // The centre distance as `Dot::distanceTo` takes it, but the root only of those that may be in reach.
            const double dx = unit.x - centreX;
            const double dy = unit.y - centreY;
            const double squared = dx * dx + dy * dy;
            if (!(squared <= bounds.of(part)))
                continue;
            const double distance = std::sqrt(squared);
            if (!((within.centreToCentre ? distance : distance - entry.kind->collisionRadius) <= within.reach))
                continue;
            search.visit(*entry.unit, *entry.kind, distance);
            // Only a visit can change how far the search still looks.
            bounds.update(search.reachNow());
        }
    }

    /// The search of a battle without a crowd: every enemy in list order, read from the places side by side. The few
    /// buildings in the same function: a call of their own costs more than their tests.
    template <class Search> void walk(Enemies& enemies, const Reach& within, Search& search)
    {
        Bounds bounds(within, enemies.largestPads, search.reachNow());
        if (_hasWideLanes) {
            walkFours(enemies, bounds, within, search);
            return;
        }
        const std::size_t firstBuilding = enemies.firstBuilding;
        walk<0>(enemies, 0, firstBuilding, bounds, within, search);
        walk<1>(enemies, firstBuilding, enemies.places.size(), bounds, within, search);
    }
    /// The same through the places from `begin` to `end`, of that part of the list.
    template <std::size_t Part, class Search>
    [[gnu::always_inline]] void walk(const Enemies& enemies, std::size_t begin, std::size_t end, Bounds& bounds,
                                     const Reach& within, Search& search)
    {
        for (std::size_t index = begin; index < end; ++index) {
            const Place& place = enemies.places[index];
            if (!place.isUntargetable)
                offerPlace<Part>(place, within.squaredTo(place), bounds, within, search);
        }
    }
    /// The same with the squared distances worked out four at a time first: those that are beyond the search's whole
    /// reach are left out before the walk, which then sees, in list order, what the plain walk would. The squares have
    /// the same bits as the plain walk's own, since a difference changes only its sign when its terms trade places,
    /// and they are added in the same order.
    template <class Search> void walkFours(Enemies& enemies, Bounds& bounds, const Reach& within, Search& search)
    {
        const Dot centre = within.centre;
        const std::size_t end = enemies.places.size();
        const std::size_t firstBuilding = enemies.firstBuilding;
        // Nothing beyond these can be within reach, however far the search still looks.
        const std::array<double, 2> farthest = bounds.at(within.reach);
        for (std::size_t word = 0; word * LANE_WORD < end; ++word) {
            const std::size_t first = word * LANE_WORD;
            const std::size_t count = std::min(end - first, LANE_WORD);
            const std::size_t split = std::clamp(firstBuilding, first, first + count) - first;
            // What the search no longer cares for, it never does again: once a visit narrowed its reach, the later
            // words are read with the narrower bounds, which leave out only places that the walk would pass over.
            const std::uint64_t bits = enemies.notFartherThan(
                centre, word, split, count, {std::min(farthest[0], bounds.of(0)), std::min(farthest[1], bounds.of(1))});
            const std::uint64_t units = split < LANE_WORD ? (std::uint64_t{1} << split) - 1 : ~std::uint64_t{0};
            // The units come before the buildings in the word, as in the lists.
            offerEach<0>(enemies, first, bits & units, bounds, within, search);
            offerEach<1>(enemies, first, bits & ~units, bounds, within, search);
        }
    }
    /// `offerPlace` for each place of that part whose bit is set, from the word that begins at `first`, in order, at
    /// the squared distance that the lanes gave it.
    template <std::size_t Part, class Search>
    [[gnu::always_inline]] void offerEach(const Enemies& enemies, std::size_t first, std::uint64_t bits, Bounds& bounds,
                                          const Reach& within, Search& search)
    {
        for (; bits != 0; bits &= bits - 1) {
            const std::size_t index = first + static_cast<std::size_t>(std::countr_zero(bits));
            offerPlace<Part>(enemies.places[index], enemies.squares[index], bounds, within, search);
        }
    }
    /// The test of a walk for one place of that part of the list, at that squared distance from the centre
    /// (`Reach::squaredTo`), which is not a number for a place that may not be targeted, and so never within bounds;
    /// a visit narrows the bounds as the search then asks.
    template <std::size_t Part, class Search>
    [[gnu::always_inline]] void offerPlace(const Place& place, double squared, Bounds& bounds, const Reach& within,
                                           Search& search)
    {
        // The centre distance as `Dot::distanceTo` takes it, but the root only of those that may be in reach.
        if (!(squared <= bounds.of(Part)))
            return;
        const double distance = std::sqrt(squared);
        if (!((within.centreToCentre ? distance : distance - place.radius) <= within.reach))
            return;
        search.visit(*_entries[place.entry].unit, *_entries[place.entry].kind, distance);
        // Only a visit can change how far the search still looks.
        bounds.update(search.reachNow());
    }

    /// The search of `forEachEnemy` when one of the enemies near the centre settles: false, having visited none, when
    /// none does. Out of line, so that the walk of a small battle stays as short as it was.
    template <class Search>
    [[gnu::noinline]] bool visitSettled(Enemies& enemies, const Reach& within, double nearReach, Search& search)
    {
        const double halfSide = within.halfSide(enemies.largestRadius, nearReach);
        if (!(halfSide >= 0 && std::isfinite(halfSide)))
            return false;
        // Every entry that settles is within `nearReach`, and so in that square or among the displaced.
        const double farthest = within.farthestLessPad(nearReach);
        const auto gather = [&](std::size_t index, bool isInCell) {
            const Place& place = enemies.places[index];
            const double squared = within.squaredTo(place);
            enemies.squared[index] = squared;
            enemies.found.addIf(index, !(isInCell && enemies.isDisplaced[index]) && !place.isUntargetable &&
                                           within.mayBeWithin(squared, place, farthest));
        };
        enemies.grid.forEachInSquare(within.centre, halfSide, [&](std::size_t index) { gather(index, true); });
        for (const std::uint32_t index : enemies.displaced)
            gather(index, false);
        std::vector<Settled>& settled = enemies.settled;
        settled.clear();
        enemies.found.takeEach([&](std::size_t index) {
            const Place& place = enemies.places[index];
            const Entry& entry = _entries[place.entry];
            if (const std::optional<double> distance = within.distanceOf(enemies.squared[index], place);
                distance && search.settles(std::as_const(*entry.unit), *entry.kind, *distance))
                settled.push_back({static_cast<std::uint32_t>(index), *distance});
        });
        if (settled.empty())
            return false;
        // Before the first that settles, all in reach, in list order. Every place is where its unit now is.
        const double farthestInReach = within.farthestLessPad(within.reach);
        for (std::size_t index = 0; index < settled.front().index; ++index) {
            const Place& place = enemies.places[index];
            if (place.isUntargetable)
                continue;
            const double squared = within.squaredTo(place);
            if (!within.mayBeWithin(squared, place, farthestInReach))
                continue;
            if (const std::optional<double> distance = within.distanceOf(squared, place))
                search.visit(*_entries[place.entry].unit, *_entries[place.entry].kind, *distance);
        }
        for (const Settled& one : settled) {
            const Entry& entry = _entries[enemies.places[one.index].entry];
            search.visit(*entry.unit, *entry.kind, one.distance);
        }
        return true;
    }
    void build(const GameLogic& logic);
    /// Makes anew what `build` makes, in what an earlier step built, for as long as that has the lists' shape: as many
    /// entries, each with its owner's seat. False, having changed only what `build` clears, when it has not.
    bool refresh(const GameLogic& logic);
    /// Writes the entry at that position into the lists of the players that do not own it, as an entry, or as a place.
    void copyEntry(std::size_t position);
    void copyPlace(std::size_t position);
    /// Whether the players are those that the seats were given for, two different ones.
    bool hasSameSeats(const GameLogic& logic) const;
    void replace(const Unit& unit, std::size_t position);
    /// Writes where the unit at that position now stands, and whether it may be targeted, into the places of the
    /// players that do not own it: a unit keeps its kind, and so its radius and pad, for as long as its entry holds it.
    /// Within a step, a place that left its cell is then looked at wherever a search is; between steps the grid is
    /// made anew.
    [[gnu::always_inline]] void copyPosition(const Unit& unit, std::size_t position, bool mayLeaveCell)
    {
        const std::array<std::uint32_t, SEATS>& slots = _slots[position];
        for (std::size_t seat = 0; seat < SEATS; ++seat) {
            if (slots[seat] == ABSENT)
                continue;
            Enemies& enemies = _enemiesOf[seat];
            enemies.move(slots[seat], unit.x, unit.y, unit.isUntargetable);
            if (mayLeaveCell && enemies.isOnGrid)
                enemies.moved(slots[seat]);
        }
    }
    /// Forgets what the id table and the orders learnt unless each list is where it was and holds units of the same
    /// ids, and notes what the lists are now: before anything is learnt, and at the first question of a step after.
    void checkIds(const GameLogic& logic);
    /// Whether each list is where, and as long as, `checkIds` last saw it.
    bool isWhereIdsWere(const GameLogic& logic) const;
    bool isOrderedById(const GameLogic& logic, std::size_t index, const UnitList& list);
    /// `byId` where the ids are to be checked first, or the table cannot hold them.
    const Ref<Unit>* byIdFirstInStep(const GameLogic& logic, double id);
    /// Makes the id table, when it can hold every id.
    void indexIds(const GameLogic& logic);
    /// The index of the owner among the world state's players, or NO_SEAT.
    static std::size_t seatOf(const GameLogic& logic, std::string_view owner);
    static double padOf(double radius) { return radius + SLACK * std::abs(radius); }
    static Place placeOf(const Unit& unit, double radius, std::size_t entry)
    {
        return {unit.x, unit.y, radius, padOf(radius), static_cast<std::uint32_t>(entry), unit.isUntargetable};
    }
    /// Throws unless every place is what its unit is; checked in the debug build only, and asked at every search.
#ifdef NDEBUG
    void checkPlaces() const {}
#else
    void checkPlaces() const;
#endif

    /// Whether the walk takes the places four at a time.
    bool _hasWideLanes = exact::wide::isAvailable();
    bool _isActive = false;
    bool _isValid = false;
    /// Whether the entries were built in an earlier step, and `refresh` may make them anew where they are.
    bool _isKept = false;
    std::vector<Entry> _entries;
    /// The library that the kinds of the entries come from, and the number of units when the pads were measured.
    Ref<UnitLibrary> _library;
    std::size_t _unitCount = 0;
    /// For each entry, the seat of its owner, or NO_SEAT.
    std::vector<std::uint8_t> _ownSeats;
    /// The players that the seats were given for.
    std::array<std::string, SEATS> _players;
    std::array<Enemies, SEATS> _enemiesOf;
    /// Whether the enemies' places are kept. For each entry, its position in each list of `_enemiesOf` (the places,
    /// else the entries), or ABSENT: a change of its unit is copied there.
    bool _isPlaced = false;
    std::vector<std::array<std::uint32_t, SEATS>> _slots;
    /// Whether the lists must be compared with what the id table and the orders were learnt from, if anything was.
    bool _idsToCheck = true;
    /// What they were learnt from: where each list's units were, how many, and the bits of their ids.
    std::array<std::pair<const Ref<Unit>*, std::size_t>, 2> _idLists{};
    std::vector<std::uint64_t> _idBits;
    /// Whether the units, and the buildings, are in strictly increasing order of ids, as the game logic's additions
    /// keep them; unknown until asked.
    std::array<std::optional<bool>, 2> _isOrderedById;
    /// The first unit, else the first building, of each id, hashed by the id: for ids that are numbers of a field's
    /// size.
    struct IdTable {
        /// Below this, a double's whole part converts to a 64-bit integer.
        static constexpr double LARGEST_KEYED_ID = 4503599627370496.0; // 2^52
        static constexpr std::uint64_t HASH_FACTOR = 0x9E3779B97F4A7C15;

        /// A power of two long; null where no unit is.
        std::vector<const Ref<Unit>*> slots;
        int shift = 64;

        /// The slot of an id follows from its whole part, for an id that the table can hold. Ids that share a whole
        /// part share a slot and the ones after it, where each is compared in full.
        static std::optional<std::int64_t> keyOf(double id)
        {
            if (!(std::abs(id) < LARGEST_KEYED_ID))
                return std::nullopt;
            return static_cast<std::int64_t>(id);
        }
        std::size_t slotOf(std::int64_t key) const
        {
            // -0 and 0 are one key, as they are one id.
            return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * HASH_FACTOR) >> shift);
        }
        /// Null for an id that no unit has.
        const Ref<Unit>* find(double id) const
        {
            // No unit has an id without a key, since the table was made.
            const std::optional<std::int64_t> key = keyOf(id);
            if (!key)
                return nullptr;
            const std::size_t mask = slots.size() - 1;
            for (std::size_t slot = slotOf(*key);; slot = (slot + 1) & mask) {
                const Ref<Unit>* held = slots[slot];
                if (!held || (*held)->id == id)
                    return held;
            }
        }
        /// False, leaving the table unusable, when it cannot hold an id: one that is not a number, or far too large.
        bool make(const UnitList& units, const UnitList& buildings);
    };
    /// Whether the id table holds the units' ids, when it has been made; made when first asked. When it does not, the
    /// lists are searched.
    std::optional<bool> _byId;
    IdTable _idTable;
};

} // namespace mq::battle
