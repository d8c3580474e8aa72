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
    const std::size_t lanes = exact::wide::isAvailable() ? MOST_LANES : 2;
    _xs[0] = way.x;
    _ys[0] = way.y;
    for (std::size_t guessed = guessNextWays(logic, placeOf(logic.gameState->units, walker), lanes); guessed < lanes;
         ++guessed) {
        _xs[guessed] = way.x;
        _ys[guessed] = way.y;
    }
    workOut(lanes);
    return {_cosines[0], _sines[0]};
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

std::size_t HeadingMemo::guessNextWays(const GameLogic& logic, std::size_t place, std::size_t lanes)
{
    const UnitList& units = logic.gameState->units;
    std::size_t guessed = 1;
    const std::size_t end = place < units.size() ? std::min(units.size(), place + 1 + LOOK_AHEAD) : place;
    for (std::size_t i = place + 1; i < end && guessed < lanes; ++i) {
        const Unit& unit = *units[i];
        const AttackState* state = attackStateOf(unit);
        if (state && state->hasMoved) {
            const Dot way = guessGoal(logic, unit, *state).subtract(unit);
            _xs[guessed] = way.x;
            _ys[guessed] = way.y;
            ++guessed;
            if (guessed < lanes)
                guessCorner(logic, i, unit, guessed);
        }
    }
    return guessed;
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

void HeadingMemo::guessCorner(const GameLogic& logic, std::size_t place, const Unit& unit, std::size_t& guessed)
{
    if (place >= _corners.size())
        return;
    const Corner& corner = _corners[place];
    // Only one of the step before this one: a unit that has gone round its obstacle walks straight again.
    const double now = logic.gameTime();
    if (corner.unitId != unit.id || !(corner.gameTime < now && corner.gameTime > now - 2 * logic.timePassed))
        return;
    const Dot way = corner.at.subtract(unit);
    _xs[guessed] = way.x;
    _ys[guessed] = way.y;
    ++guessed;
}

void HeadingMemo::workOut(std::size_t lanes)
{
    if (lanes == MOST_LANES) {
        exact::wide::headingsOfFour(_ys.data(), _xs.data(), _cosines.data(), _sines.data());
    } else {
        std::array<double, 2> angles;
        std::tie(angles[0], angles[1]) = exact::atan2OfBoth(_ys[0], _xs[0], _ys[1], _xs[1]);
        std::tie(_cosines[0], _cosines[1]) = exact::cosOfBoth(angles[0], angles[1]);
        std::tie(_sines[0], _sines[1]) = exact::sinOfBoth(angles[0], angles[1]);
    }
    _knownCount = lanes;
}

} // namespace mq::battle
