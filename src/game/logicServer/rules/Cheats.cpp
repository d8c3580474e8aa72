/*
 * Applies cheat commands to a running battle. The entry point looks the command's name up in a
 * table and calls the matching function, which changes the game state directly. Cheats that target
 * one unit share a helper that checks the numeric parameters before finding the unit, so a bad
 * parameter leaves the battle untouched.
 */
#include "game/logicServer/rules/Cheats.h"

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/rules/CommandQueue.h"
#include "platform/core/Error.h"

namespace mq::battle {

namespace {

constexpr double MORE_TIME = 5 * 60 * 1000;
constexpr double FIVE_SECONDS = 5000;

void shuffleCards(GameLogic& logic, const CheatCommand&)
{
    for (const Ref<PlayerData>& player : logic.gameState->players) {
        player->nextCards.clear();
        player->dealCards(logic.gameState->random);
        // The test passes only from HAND_SIZE + 1 cards up, so the resize can shorten the queue
        // but never pad it with empty cards.
        if (player->nextCards.size() > PlayerData::HAND_SIZE)
            player->nextCards.resize(PlayerData::HAND_SIZE + 1);
    }
}

void hpTenfoldUp(GameLogic& logic, const CheatCommand&)
{
    logic.gameState->forEachUnitAndBuilding([](const Ref<Unit>& unit) {
        // Must come before health changes, as it adds the same amount that health is about to
        // gain. With health 100 and virtualHealth 80 they become 1000 and 980, so the gap of 20
        // stays.
        unit->virtualHealth += unit->health * 9;
        unit->health *= 10;
    });
}

void hpTenfoldDown(GameLogic& logic, const CheatCommand&)
{
    logic.gameState->forEachUnitAndBuilding([](const Ref<Unit>& unit) {
        // Takes off what health is about to lose, so it too must come first: 1000 and 980 become
        // 100 and 80.
        unit->virtualHealth -= unit->health * 0.9;
        unit->health /= 10;
    });
}

void killUnits(GameLogic& logic, const CheatCommand&)
{
    for (const Ref<Unit>& unit : logic.gameState->units) {
        unit->health = 0;
        unit->virtualHealth = 0;
    }
}

// One function per switch, each with the signature that the table needs. Applying the same cheat
// twice restores the switch.
template <bool GameState::* Switch> void toggle(GameLogic& logic, const CheatCommand&)
{
    GameState& game = *logic.gameState;
    game.*Switch = !(game.*Switch);
}

/// The unit that the first parameter names, provided that the first `count` parameters are all numbers.
Ref<Unit> chosenUnit(const GameLogic& logic, const CheatCommand& command, int count)
{
    // Every needed parameter is checked before the lookup, so no cheat is half applied.
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(command.params[i].toNumber()))
            return nullptr;
    }
    return logic.getTargetById(command.params[0].toNumber());
}

void killUnit(GameLogic& logic, const CheatCommand& command)
{
    if (const Ref<Unit> unit = chosenUnit(logic, command, 1))
        unit->health = 0;
}

void stunUnit(GameLogic& logic, const CheatCommand& command)
{
    if (const Ref<Unit> unit = chosenUnit(logic, command, 2))
        unit->stunLeft += command.params[1].toNumber();
}

void moveUnit(GameLogic& logic, const CheatCommand& command)
{
    if (const Ref<Unit> unit = chosenUnit(logic, command, 3)) {
        unit->setTo(command.params[1].toNumber(), command.params[2].toNumber());
        // The field data is derived, so it is marked invalid once a unit has been moved by hand.
        logic.field.invalid = true;
    }
}

void addMoreTime(GameLogic& logic, const CheatCommand&)
{
    logic.gameState->timeLeft += MORE_TIME;
}

void fiveSecLeft(GameLogic& logic, const CheatCommand&)
{
    // Sets the time rather than capping it, so a battle with 2000 left gains 3000.
    logic.gameState->timeLeft = FIVE_SECONDS;
}

void clearStuns(GameLogic& logic, const CheatCommand&)
{
    logic.gameState->forEachUnitAndBuilding([](const Ref<Unit>& unit) {
        unit->stunLeft = 0;
        unit->deployLeft = 0;
    });
}

void pushUnknownCmd(GameLogic& logic, const CheatCommand& command)
{
    Ref<BaseCommand> inner;
    try {
        inner = CommandFactory::parse(command.params[0]);
    } catch (const Error&) {
        // The wrapper exists so that a peer which does not know the inner command can play on without it.
        return;
    }
    // Stamped from the wrapper before it is processed, so that the inner command runs under the
    // wrapper's stamp and not its own.
    inner->stampAs(command);
    processCommand(logic, *inner);
}

struct Cheat {
    std::string_view name;
    void (*apply)(GameLogic&, const CheatCommand&);
};

// A new cheat needs an entry here to take effect; a name without one matches nothing in the
// lookup.
constexpr Cheat CHEATS[] = {
    {CheatCommand::SHUFFLE_CARDS, shuffleCards},
    {CheatCommand::HP_TENFOLD_UP, hpTenfoldUp},
    {CheatCommand::HP_TENFOLD_DOWN, hpTenfoldDown},
    {CheatCommand::KILL_UNITS, killUnits},
    {CheatCommand::FIX_HANDS, toggle<&GameState::handsAreFixed>},
    {CheatCommand::NO_ZONE, toggle<&GameState::noZone>},
    {CheatCommand::MANA, toggle<&GameState::unlimitedMana>},
    {CheatCommand::KILL_UNIT, killUnit},
    {CheatCommand::STUN_UNIT, stunUnit},
    {CheatCommand::MOVE_UNIT, moveUnit},
    {CheatCommand::ADD_MORE_TIME, addMoreTime},
    {CheatCommand::FIVE_SEC_LEFT, fiveSecLeft},
    {CheatCommand::CLEAR_STUNS, clearStuns},
    {CheatCommand::PUSH_UNKNOWN_CMD, pushUnknownCmd},
};

} // namespace

void activateCheat(GameLogic& logic, const CheatCommand& command)
{
    for (const Cheat& cheat : CHEATS) {
        if (cheat.name == command.cheat)
            cheat.apply(logic, command);
    }
}

} // namespace mq::battle
