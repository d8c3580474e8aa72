#include "game/logicServer/abilities/HeadingMemo.h"

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/math/ExactMath.h"
#include "game/logicServer/math/ExactMathWide.h"
#include "game/logicServer/state/UnitAbilityStates.h"

#include <algorithm>
#include <tuple>

namespace mq::battle {

namespace {

const AttackState* attackStateOf(const Unit& unit)
{
    for (const Ref<AbilityState>& state : unit.abilities) {
        if (state->libId == AbilityFactory::ATTACK)
            return static_cast<const AttackState*>(state.get());
    }
    return nullptr;
}

/// The point that the unit last steered for; or, when that was the unit it is after, where that unit stands now.
Dot guessGoal(const GameLogic& logic, const Unit& unit, const AttackState& state)
{
    const Dot steeredFor(state.moveTargetX, state.moveTargetY);
    if (state.agroTarget != -1 && steeredFor == Dot(unit.targetX, unit.targetY)) {
        if (const Unit* target = logic.findTargetById(state.agroTarget))
            return *target;
    }
    return steeredFor;
}

} // namespace

Dot HeadingMemo::workOutWith(const Dot& way, const GameLogic& logic, const Unit& walker)
{
    // Four lanes cost less than two on a processor that has them, and two no more than one on any other.
    const std::size_t lanes = exact::wide::isAvailable() ? ROUND : 2;
    const UnitList& units = logic.gameState->units;
    const std::size_t lastPlace = _cursor;
    const std::size_t place = placeOf(units, walker);
    const double now = logic.gameTime();
    const bool sameStep = isSame(_workedOutAt, now) && place >= lastPlace && place < units.size();
    _workedOutAt = now;
    const std::size_t first = keepComingGuesses(place, sameStep);
    // The kept guesses were made for the turns up to the last of them, and for none of the units between that stood
    // or fought. The walker itself may still ask for the way to its corner.
    const std::size_t nextTurn = first > 0 ? _turns[first - 1] + 1 : 2 * place + 1;
    setLane(first, way, 2 * place);
    const std::size_t end = first + lanes;
    for (std::size_t lane = guessNextWays(logic, nextTurn, first + 1, end); lane < end; ++lane)
        setLane(lane, way, 2 * place);
    workOut(first, lanes);
    return {_cosines[first], _sines[first]};
}

std::size_t HeadingMemo::keepComingGuesses(std::size_t place, bool sameStep)
{
    std::size_t kept = 0;
    if (sameStep) {
        // In the order of the turns, as the rounds guessed them.
        for (std::size_t lane = 0; lane < _knownCount && kept < MOST_KEPT; ++lane) {
            if (_turns[lane] > 2 * place) {
                _xs[kept] = _xs[lane];
                _ys[kept] = _ys[lane];
                _cosines[kept] = _cosines[lane];
                _sines[kept] = _sines[lane];
                _turns[kept] = _turns[lane];
                ++kept;
            }
        }
    }
    _knownCount = kept;
    return kept;
}

std::size_t HeadingMemo::placeOf(const UnitList& units, const Unit& walker)
{
    // The turns go down the list, so the walker nearly always stands at or after the last one.
    for (std::size_t i = _cursor; i < units.size(); ++i) {
        if (units[i].get() == &walker)
            return _cursor = i;
    }
    for (std::size_t i = 0; i < std::min(_cursor, units.size()); ++i) {
        if (units[i].get() == &walker)
            return _cursor = i;
    }
    return units.size();
}

std::size_t HeadingMemo::guessNextWays(const GameLogic& logic, std::size_t turn, std::size_t lane, std::size_t end)
{
    const UnitList& units = logic.gameState->units;
    std::size_t place = turn / 2;
    if (place >= units.size())
        return lane;
    if (turn % 2 == 1) {
        guessCorner(logic, place, *units[place], lane);
        ++place;
    }
    const std::size_t last = std::min(units.size(), place + LOOK_AHEAD);
    for (std::size_t i = place; i < last && lane < end; ++i) {
        const Unit& unit = *units[i];
        const AttackState* state = attackStateOf(unit);
        if (state && state->hasMoved) {
            setLane(lane, guessGoal(logic, unit, *state).subtract(unit), 2 * i);
            ++lane;
            if (lane < end)
                guessCorner(logic, i, unit, lane);
        }
    }
    return lane;
}

void HeadingMemo::steppedToCorner(const GameLogic& logic, const Unit& walker, const Dot& corner)
{
    const std::size_t place = placeOf(logic.gameState->units, walker);
    if (place >= logic.gameState->units.size())
        return;
    if (_corners.size() <= place)
        _corners.resize(place + 1);
    _corners[place] = {walker.id, logic.gameTime(), corner};
}

void HeadingMemo::guessCorner(const GameLogic& logic, std::size_t place, const Unit& unit, std::size_t& lane)
{
    if (place >= _corners.size())
        return;
    const Corner& corner = _corners[place];
    // Only one of the step before this one: a unit that has gone round its obstacle walks straight again.
    const double now = logic.gameTime();
    if (corner.unitId != unit.id || !(corner.gameTime < now && corner.gameTime > now - 2 * logic.timePassed))
        return;
    setLane(lane, corner.at.subtract(unit), 2 * place + 1);
    ++lane;
}

void HeadingMemo::workOut(std::size_t first, std::size_t lanes)
{
    double* ys = _ys.data() + first;
    double* xs = _xs.data() + first;
    double* cosines = _cosines.data() + first;
    double* sines = _sines.data() + first;
    if (lanes == ROUND) {
        exact::wide::headingsOfFour(ys, xs, cosines, sines);
    } else {
        std::array<double, 2> angles;
        std::tie(angles[0], angles[1]) = exact::atan2OfBoth(ys[0], xs[0], ys[1], xs[1]);
        std::tie(cosines[0], cosines[1]) = exact::cosOfBoth(angles[0], angles[1]);
        std::tie(sines[0], sines[1]) = exact::sinOfBoth(angles[0], angles[1]);
    }
    _knownCount = first + lanes;
}

} // namespace mq::battle
