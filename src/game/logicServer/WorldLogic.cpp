/*
 * Moves one world through time: an advance shifts world time, lets the game logic take up the
 * current state, receives the commands and then runs the logic steps. Commands may change the
 * clocks or swap the game state before those steps run. World time moves even while the clocks are
 * paused, so a later command can still fall due and resume them.
 */
#include "game/logicServer/WorldLogic.h"

#include "game/logicServer/BattleSource.h"

namespace mq::battle {

void WorldLogic::init(Ref<WorldState> initialState, BattleLibs libraries, Ref<ILogicLogger> textLogger)
{
    logger = std::move(textLogger);
    state = std::move(initialState);
    gameLogic.init(state, std::move(libraries));
    if (!state->inited)
        BattleSource::init(gameLogic);
}

void WorldLogic::advance(double stepLength, const CommandList& commands)
{
    state->timeStamp += stepLength;
    ++state->numSteps;
    gameLogic.validate(state);
    // Cleared before the commands are received, because a state command sets it again; it then
    // stays set until the next advance.
    state->gameState->isDisjoined = false;
    if (!commands.empty())
        receive(commands);

    // Tested once an advance, so several steps an advance can overshoot the allowance.
    TimeManager& clocks = state->timeManager;
    if (clocks.isPaused())
        return;
    for (int step = 0; step < clocks.stepsPerStep; ++step) {
        // Fractions are dropped: a step of 25 at a scale of 0.5 gives 12.
        const int dt = trunc32(stepLength * clocks.timeScale);
        clocks.gameTime += dt;
        ++clocks.performedSteps;
        gameLogic.advance(dt, state);
    }
}

void WorldLogic::receive(const CommandList& commands)
{
    for (const Ref<BaseCommand>& command : commands) {
        if (const auto time = command.as<TimeCommand>())
            changeClocks(*time);
        else if (const auto replacement = command.as<StateCommand>())
            replaceState(*replacement);
    }
    gameLogic.handleNewInput(commands);
    state->lastInput = commands.back()->id;
}

void WorldLogic::changeClocks(const TimeCommand& command)
{
    TimeManager& clocks = state->timeManager;
    if (command.allowedSteps > 0) {
        // A negative allowance is no count to add to, so counting starts at the steps already
        // performed: after 40 steps a grant of 5 gives 45, and another 5 gives 50.
        if (clocks.allowedSteps < 0)
            clocks.allowedSteps = clocks.performedSteps;
        clocks.allowedSteps += command.allowedSteps;
    } else if (command.allowedSteps < 0) {
        clocks.allowedSteps = -1;
    }
    if (command.stepsPerStep >= 0)
        clocks.stepsPerStep = command.stepsPerStep;
    if (command.timeScale >= 0)
        clocks.timeScale = command.timeScale;
}

void WorldLogic::replaceState(const StateCommand& command)
{
    const Ref<WorldState> replacement = WorldState::parse(command.state);
    // Only the clocks and the game state are swapped; world time, the step count and the last
    // received id stay as they are.
    state->timeManager = replacement->timeManager;
    state->gameState = replacement->gameState;
    state->gameState->isDisjoined = true;
    gameLogic.validate(state);
}

} // namespace mq::battle
