#pragma once

#include "game/logicServer/math/Dot.h"
#include "game/logicServer/state/Unit.h"
#include "platform/core/Numbers.h"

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
/// heading from here. The guesses for the units whose turns are still to come in the step are kept when a way that
/// was not guessed is worked out, and the new guesses are for the units after them, so no guess is worked out twice.
/// The heading depends on nothing but the bits of the way, so what is kept can never be wrong, only unused.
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
    /// How far down the list the next walkers are looked for: a unit that stands or fights is passed over.
    static constexpr std::size_t LOOK_AHEAD = 16;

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
    /// Moves the lanes of the guesses for turns after the walker's at `place` to the front, up to `MOST_KEPT` of them,
    /// and tells how many it kept. `sameStep` says whether the lanes were worked out in this step, down the list.
    std::size_t keepComingGuesses(std::size_t place, bool sameStep);
    /// Where the walker stands in the list, looked for from where the last one stood; the list's size when absent.
    std::size_t placeOf(const UnitList& units, const Unit& walker);
    /// Fills the lanes from `lane` to before `end` with the ways of the turns from `turn` on (see `_turns`): those of
    /// the units that walked in the last step, and those to the corners that they stepped toward. Tells where it
    /// stopped.
    std::size_t guessNextWays(const GameLogic& logic, std::size_t turn, std::size_t lane, std::size_t end);
    /// Works out the lanes from `first`, as many as the processor takes at once.
    void workOut(std::size_t first, std::size_t lanes);
    /// Adds the way of the unit at that place to a corner that it stepped toward in the last step, if it did.
    void guessCorner(const GameLogic& logic, std::size_t place, const Unit& unit, std::size_t& lane);
    void setLane(std::size_t lane, const Dot& way, std::size_t turn)
    {
        _xs[lane] = way.x;
        _ys[lane] = way.y;
        _turns[lane] = turn;
    }

    /// A corner that a walker stepped toward, and when: by the place of the walker in the list.
    struct Corner {
        double unitId = 0;
        double gameTime = 0;
        Dot at;
    };

    /// The most lanes worked out at once, and the most guesses kept from earlier rounds.
    static constexpr std::size_t ROUND = 4;
    static constexpr std::size_t MOST_KEPT = 4;
    static constexpr std::size_t MOST_LANES = MOST_KEPT + ROUND;

    // Lane by lane, as the functions take them: the ways and their headings, and the turn that each was guessed for:
    // twice the place of the unit, and one more for the way to a corner, which it asks for after its goal's.
    std::array<double, MOST_LANES> _xs{};
    std::array<double, MOST_LANES> _ys{};
    std::array<double, MOST_LANES> _cosines{};
    std::array<double, MOST_LANES> _sines{};
    std::array<std::size_t, MOST_LANES> _turns{};
    std::size_t _knownCount = 0;
    std::size_t _cursor = 0;
    /// The game time of the step in which the lanes were worked out.
    double _workedOutAt = NaN;
    std::vector<Corner> _corners;
};

} // namespace mq::battle
