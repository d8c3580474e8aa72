#pragma once

#include "game/logicServer/math/Dot.h"
#include "game/logicServer/state/Unit.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mq::battle {

class GameLogic;

/// The headings of the units' steps toward their goals, worked out several at a time. A step's heading is the cosine
/// and the sine of the angle of the way from the unit to its goal; its trigonometry is most of what walking costs. The
/// functions take two or four values for about the price of one, so with the heading of the unit whose turn it is come
/// those of the next units that walked in the last step, as if they still stood where they stand and their goals had
/// not moved, and the ways to the corners that they stepped toward around an obstacle in the last step, as such a
/// unit asks for a second way in its turn. A unit whose way turns out to be one of those, bit for bit, takes its
/// heading from here. The heading depends on nothing but the bits of the way, so what is kept can never be wrong, only
/// unused.
class HeadingMemo {
public:
    /// What `Dot::fromAngle(way.angle())` gives, for the turn of `walker`.
    Dot headingOf(const Dot& way, const GameLogic& logic, const Unit& walker)
    {
        // Inline, as most headings are found among those worked out beside an earlier one.
        const std::size_t lane = find(way);
        return lane != MOST_LANES ? Dot(_cosines[lane], _sines[lane]) : workOutWith(way, logic, walker);
    }
    /// Whether the heading of that way is at hand, worked out beside an earlier one.
    bool knows(const Dot& way) const { return find(way) != MOST_LANES; }
    /// That the walker, in its turn, stepped toward that corner of an obstacle instead of its goal.
    void steppedToCorner(const GameLogic& logic, const Unit& walker, const Dot& corner);

private:
    static constexpr std::size_t MOST_LANES = 4;
    /// How far down the list the next walkers are looked for: a unit that stands or fights is passed over.
    static constexpr std::size_t LOOK_AHEAD = 8;

    /// The lane that holds the heading of that way, or `MOST_LANES`.
    std::size_t find(const Dot& way) const
    {
        for (std::size_t lane = 0; lane < _knownCount; ++lane) {
            if (isSame(_xs[lane], way.x) && isSame(_ys[lane], way.y))
                return lane;
        }
        return MOST_LANES;
    }
    /// By the bits: the angle of a way along −0 differs from the angle along 0.
    static bool isSame(double known, double asked)
    {
        return std::bit_cast<std::uint64_t>(known) == std::bit_cast<std::uint64_t>(asked);
    }
    /// The heading of a way that is not at hand, worked out with those of the next walkers' likely ways.
    Dot workOutWith(const Dot& way, const GameLogic& logic, const Unit& walker);
    /// Where the walker stands in the list, looked for from where the last one stood; the list's size when absent.
    std::size_t placeOf(const UnitList& units, const Unit& walker);
    /// Fills the lanes after the first with the ways of the units after `place` that walked in the last step.
    std::size_t guessNextWays(const GameLogic& logic, std::size_t place, std::size_t lanes);
    void workOut(std::size_t lanes);
    /// Adds the way of the unit at that place to a corner that it stepped toward in the last step, if it did.
    void guessCorner(const GameLogic& logic, std::size_t place, const Unit& unit, std::size_t& guessed);

    /// A corner that a walker stepped toward, and when: by the place of the walker in the list.
    struct Corner {
        double unitId = 0;
        double gameTime = 0;
        Dot at;
    };

    // Lane by lane, as the functions take them: the ways and their headings.
    alignas(32) std::array<double, MOST_LANES> _xs{};
    alignas(32) std::array<double, MOST_LANES> _ys{};
    alignas(32) std::array<double, MOST_LANES> _cosines{};
    alignas(32) std::array<double, MOST_LANES> _sines{};
    std::size_t _knownCount = 0;
    std::size_t _cursor = 0;
    std::vector<Corner> _corners;
};

} // namespace mq::battle
