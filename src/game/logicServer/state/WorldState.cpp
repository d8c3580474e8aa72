/*
 * Converts a battle's state to and from its text form and copies it for snapshots. Copying the
 * struct only shares its game state, so both snapshot methods then give the copy one of its own.
 */
#include "game/logicServer/state/WorldState.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

void TimeManager::describe(FieldTable& table)
{
    table("timeScale", timeScale);
    table("gameTime", gameTime);
    table("stepsPerStep", stepsPerStep);
    table("allowedSteps", allowedSteps);
    table("performedSteps", performedSteps);
}

Ref<WorldState> WorldState::parse(const Value& tree)
{
    return readAs<Ref<WorldState>>(tree);
}

Value WorldState::toJSON() const
{
    return FieldTable::write(*this);
}

Ref<WorldState> WorldState::snapshotOver(Ref<WorldState> spare) const
{
    // The caller must move its spare in: a reference that it kept makes the count 2, and a new
    // snapshot is made instead.
    if (!spare || spare.useCount() != 1 || spare.get() == this)
        return snapshot();
    // Taken out first, because the assignment below points the spare at this state's game state
    // and would drop the one to be reused.
    Ref<GameState> spareGame = std::move(spare->gameState);
    *spare = *this;
    spare->gameState = gameState->snapshotOver(std::move(spareGame));
    return spare;
}

Ref<WorldState> WorldState::snapshot() const
{
    Ref<WorldState> copy = create<WorldState>(*this);
    copy->gameState = gameState->snapshot();
    return copy;
}

void WorldState::describe(FieldTable& table)
{
    table.ignoreMarks();
    table("timeStamp", timeStamp);
    table("numSteps", numSteps);
    table("lastInput", lastInput);
    table("now", now);
    table("started", started);
    table("inited", inited);
    table.output("__from", from);
    table("__version", version);
    table("timeManager", timeManager);
    table("gameState", gameState);
    table("players", players);
}

} // namespace mq::battle
