#pragma once

#include "game/logicServer/lib/UnitLibrary.h"
#include "game/logicServer/rules/UnitGrid.h"
#include "game/logicServer/state/Unit.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace mq::battle {

class GameLogic;

/// The units and buildings of a logic step with their kinds, in the order of the game state's lists, and for each
/// player those that the player does not own, with what a search reads of them side by side and on a grid. Every
/// fighter looks for enemies at every step; this spares it the allies, the kind lookups, a walk through scattered units
/// and the far side of the field. The game logic calls `invalidate` whenever a unit joins or leaves the lists, so no
/// entry outlives its unit, and `changed` after each unit's turn: in a logic step a unit moves, and becomes targetable
/// or not, only in its own turn, until the collisions, which come after every search.
class TargetRoster {
public:
    struct Entry {
        const Ref<Unit>* unit;
        const UnitLibItem* kind;
    };

    /// Between steps the lists may change in any way, so the roster serves only within a step.
    void beginStep();
    void endStep();
    bool isActive() const { return _isActive; }
    void invalidate();
    /// The unit that stands at that position of the units and then the buildings may have moved.
    void changed(const Unit& unit, std::size_t position);

    /// Calls `visit(const Entry&, double centreDistance)`, in list order, for each targetable entry that `owner` does
    /// not own whose collision circle is within `reach` of the centre (whose centre is, with `centreToCentre`): the
    /// test of `GameLogic::forEachTargetInProximity`.
    template <class Visit>
    void forEachEnemy(const GameLogic& logic, std::string_view owner, const Dot& centre, double reach,
                      bool centreToCentre, Visit visit)
    {
        if (!_isValid)
            build(logic);
        checkPlaces();
        const Reach within{centre, reach, centreToCentre};
        const std::size_t seat = seatOf(logic, owner);
        if (seat == NO_SEAT) {
            for (std::size_t entry = 0; entry < _entries.size(); ++entry) {
                const Unit& unit = **_entries[entry].unit;
                const Place place = placeOf(unit, _entries[entry].kind->collisionRadius, entry);
                if (unit.owner != owner && within.distanceOf(place))
                    visit(_entries[entry], *within.distanceOf(place));
            }
            return;
        }
        Enemies& enemies = _enemiesOf[seat];
        const double halfSide = within.halfSide(enemies.largestRadius);
        if (!enemies.isOnGrid || !std::isfinite(halfSide) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) {
            for (const Place& place : enemies.places) {
                if (const std::optional<double> distance = within.distanceOf(place))
                    visit(_entries[place.entry], *distance);
            }
            return;
        }
        const auto offer = [&](std::size_t index) {
            if (const std::optional<double> distance = within.distanceOf(enemies.places[index])) {
                enemies.distances[index] = *distance;
                enemies.found.add(index);
            }
        };
        enemies.grid.forEachInSquare(centre, halfSide, [&](std::size_t index) {
            if (!enemies.isDisplaced[index])
                offer(index);
        });
        for (const std::uint32_t index : enemies.displaced)
            offer(index);
        enemies.found.takeEach(
            [&](std::size_t index) { visit(_entries[enemies.places[index].entry], enemies.distances[index]); });
    }

    /// The first unit, else the first building, with that id; null when there is none.
    const Ref<Unit>* byId(const GameLogic& logic, double id);

private:
    /// What a search reads of an entry.
    struct Place {
        double x;
        double y;
        double radius;
        std::uint32_t entry;
        bool isUntargetable;
    };

    /// The test of a search.
    struct Reach {
        const Dot& centre;
        double reach;
        bool centreToCentre;

        /// The centre distance of a targetable place within reach, else nothing.
        std::optional<double> distanceOf(const Place& place) const
        {
            if (place.isUntargetable)
                return std::nullopt;
            const double dx = place.x - centre.x;
            const double dy = place.y - centre.y;
            const double squared = dx * dx + dy * dy;
            // Most are far away: their root need not be taken to know that it is too long.
            const double farthest = halfSide(place.radius);
            if (farthest > 0 && squared > farthest * farthest)
                return std::nullopt;
            const double distance = std::sqrt(squared);
            if (!((centreToCentre ? distance : distance - place.radius) <= reach))
                return std::nullopt;
            return distance;
        }

        /// Farther than this along any axis, a centre is out of reach for a body of that radius.
        double halfSide(double radius) const
        {
            if (centreToCentre)
                return reach + SLACK * (1 + std::abs(reach));
            return reach + radius + SLACK * (1 + std::abs(reach) + std::abs(radius));
        }
    };

    /// What one player does not own.
    struct Enemies {
        std::vector<Place> places;
        double largestRadius = 0;
        /// Only for so many that a grid pays.
        bool isOnGrid = false;
        UnitGrid grid;
        /// Those that left their cell on the grid during the step, which are looked at wherever the search is.
        std::vector<char> isDisplaced;
        std::vector<std::uint32_t> displaced;
        OrderedIndices found;
        std::vector<double> distances;

        void clear();
        void placeOnGrid(const GameLogic& logic);
        void moved(std::size_t index);
    };

    /// Far more than the rounding of a distance and a radius can come to, and far less than any distance on the field.
    static constexpr double SLACK = 1e-6;
    /// Up to so many, a walk through all costs less than a grid.
    static constexpr std::size_t FEW_ENEMIES = 24;
    /// About a third of a fighter's sight.
    static constexpr double CELL_SIZE = 2;
    static constexpr std::size_t SEATS = 2;
    static constexpr std::size_t NO_SEAT = SEATS;
    static constexpr std::uint32_t ABSENT = ~std::uint32_t{0};

    void build(const GameLogic& logic);
    /// The index of the owner among the world state's players, or NO_SEAT.
    static std::size_t seatOf(const GameLogic& logic, std::string_view owner);
    static Place placeOf(const Unit& unit, double radius, std::size_t entry);
    /// Throws unless every place is what its unit is; checked in the debug build only.
    void checkPlaces() const;

    bool _isActive = false;
    bool _isValid = false;
    std::vector<Entry> _entries;
    std::array<Enemies, SEATS> _enemiesOf;
    /// For each entry, its position in each list of `_enemiesOf`, or ABSENT.
    std::vector<std::array<std::uint32_t, SEATS>> _slots;
    /// Whether each list is in strictly increasing order of ids, as the game logic's additions keep it; unknown until a
    /// unit is looked up.
    std::optional<std::array<bool, 2>> _isOrderedById;
};

} // namespace mq::battle
