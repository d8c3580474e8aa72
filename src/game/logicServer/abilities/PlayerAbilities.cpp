/*
 * Runs the powers that a player, rather than a unit, has in a battle: waves of units, timed kills,
 * a delayed strike scaled by a head count, and changes to mana regeneration. The ability objects
 * are const, so whatever changes over time lives in the `PlayerAbilityState` passed in, which
 * every method casts to its own state type; the two must belong together. Timed abilities count
 * down through `takeTurn` or `coolDown` before they act, while mana retaliation is started by a
 * kill and ended by `update`. Random draws come from the game state's generator, so their order is
 * part of the outcome.
 */
#include "game/logicServer/abilities/PlayerAbilities.h"

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/rules/Deployment.h"
#include "platform/core/Error.h"

#include <algorithm>

namespace mq::battle {

namespace {

bool contains(const std::vector<double>& list, double value)
{
    return std::ranges::find(list, value) != list.end();
}

// What `data` carries depends on the ability: a card's id, a flag, a number or the list of units
// struck.
void report(GameLogic& logic, const PlayerData& owner, const AbilityState& state, PlayerAbilityEvent::Data data)
{
    logic.gameState->clientLogger.onPlayerAbilityUsed(owner.id, state.libId, logic.gameTime(), std::move(data));
}

/// The step that uses the cooldown up still counts as cooling down.
bool coolDown(RecurringAbilityState& state, double dt)
{
    // Tested before the subtraction. With 100 left and a `dt` of 60, two calls return true and
    // leave 40, then -20; the third returns false. The overshoot is not carried over, since the
    // callers then assign a new cooldown.
    const bool isCoolingDown = state.cooldown > 0;
    if (isCoolingDown)
        state.cooldown -= dt;
    return isCoolingDown;
}

void drawCooldown(RecurringAbilityState& state, GameLogic& logic)
{
    state.cooldown = logic.gameState->random.getNumberBetween(state.cooldownMin, state.cooldownMax);
}

/// Runs the cooldown. When the ability's turn has come, draws the next one and returns true.
bool takeTurn(RecurringAbilityState& state, double dt, GameLogic& logic)
{
    // The exchange sets the flag and hands back its old value, so the starting cooldown is loaded
    // by the first call alone. If it is 0, that same call goes on to take the turn.
    if (!std::exchange(state.isCooldownSet, true))
        state.cooldown = state.startingCooldown;
    if (coolDown(state, dt))
        return false;
    // Drawn before the caller acts, so this number leaves the generator ahead of the caller's own
    // draws, such as the card and the spawn point.
    drawCooldown(state, logic);
    return true;
}

Dot drawSpawnPoint(const CreateImmortalsState& state, const PlayerData& owner, GameLogic& logic)
{
    const Dot min(state.minX, state.minY);
    const Dot max(state.maxX, state.maxY);
    const Dot size(logic.field.sizeX, logic.field.sizeY);
    const bool mirrored = logic.isFirstPlayer(owner.id);
    // The state's rectangle is written for the player who is not the first. For the first one it
    // is turned around the field's centre, which swaps the corners: on a field 18 wide, an x range
    // of 2 to 5 becomes 13 to 16.
    const Dot from = mirrored ? size.subtract(max) : min;
    const Dot to = mirrored ? size.subtract(min) : max;
    // x takes the earlier random number and y the later one; swapping these lines would change the
    // point.
    const double x = logic.gameState->random.getNumberBetween(from.x, to.x);
    const double y = logic.gameState->random.getNumberBetween(from.y, to.y);
    return {x, y};
}

double countEnemyTroops(const PlayerData& owner, const GameLogic& logic)
{
    return static_cast<double>(std::ranges::count_if(logic.gameState->units, [&](const Ref<Unit>& unit) {
        // Units at zero health may still be listed, so they are left out here. Buildings are kept
        // in a list of their own and do not count.
        return unit->owner != owner.id && unit->health > 0 && UnitTypeLibrary::isTroop(logic.libByUnit(*unit).type);
    }));
}

/// All of the opponent's units of the first listed kind of which there are any.
UnitList findPunishmentTargets(const UnitPunishmentState& state, const PlayerData& owner, const GameLogic& logic)
{
    const std::string& opponent = logic.getTheOtherPlayer(owner.id)->id;
    UnitList targets;
    for (const double libId : state.targetsPriority) {
        const Ref<UnitLibItem> kind = logic.libraries.unit->getItem(libId);
        if (!kind)
            continue;
        // The kind tells which of the two lists can hold it, so only that one is searched.
        for (const Ref<Unit>& unit : kind->isBuildingOrTower ? logic.gameState->buildings : logic.gameState->units) {
            if (unit->libId == libId && unit->owner == opponent)
                targets.push_back(unit);
        }
        // Kinds are not mixed: with a priority of 7, then 9, and both on the field, the 7s are
        // returned and the 9s are spared.
        if (!targets.empty())
            break;
    }
    return targets;
}

void punish(const UnitPunishmentState& state, const PlayerData& owner, GameLogic& logic)
{
    // The count multiplies the damage and is not shared out: 50 per unit at this level and 6
    // counted troops deal 600 to every target.
    const double damage = logic.getStatAtLevel(state.damagePerUnit, owner.level) * state.targetsCount;
    if (damage == 0)
        return;
    UnitList targets = findPunishmentTargets(state, owner, logic);
    for (const Ref<Unit>& target : targets)
        logic.attackUnit(damage, *target, nullptr);
    // The list is given away here, so this has to come after the loop that reads it.
    report(logic, owner, state, std::move(targets));
}

} // namespace

void CreateImmortalsAbility::update(double dt, PlayerData& player, PlayerAbilityState& abilityState,
                                    GameLogic& logic) const
{
    auto& state = static_cast<CreateImmortalsState&>(abilityState);
    if (!takeTurn(state, dt, logic))
        return;
    const CardLibItem& card = logic.libraries.card->require(logic.gameState->random.getItem(state.cards));
    const Dot point = drawSpawnPoint(state, player, logic);

    const ZoneList zones{logic.field.fieldLibItem->outerBounds};
    const std::optional<Dot> place = logic.getActualLocation(point.x, point.y, card, zones);
    // Finding no location at all is treated as an error, unlike the lack of free positions below.
    if (!place)
        throw Error("This should never happen");
    const auto positions = logic.getPositions(*place, card, player.id, zones);
    if (!positions) {
        // A crowded field is no fault of the data: this wave is left out.
        logNoValidPlace(logic, card);
        // The next cooldown is already drawn, so another try waits for it. No mana has been spent
        // and nothing is reported.
        return;
    }

    // Paid only once the positions are known, and never below zero: a card that costs 5 is still
    // played with 3 mana, which leaves 0.
    if (!state.ignoreMana)
        player.mana = std::max(player.mana - card.mana, 0.0);
    const BalanceLibrary& balance = logic.balance();
    // The floor makes the level whole: a base of 1.5 and an increase of 0.5 give a player of level
    // 4 the value 3.5, hence card level 3.
    const double level = std::floor(balance.cardLevelByPlayerLevel_Base[card.rarity] +
                                    player.level * balance.cardLevelByPlayerLevel_Increase[card.rarity]);
    // The larger value wins, so a unit that is already invulnerable for longer keeps its time.
    for (const Ref<Unit>& unit : placeCardUnits(logic, card, player.id, *positions, level))
        unit->invulnerabilityLeft = std::max(unit->invulnerabilityLeft, state.duration);
    logic.gameState->clientLogger.onDeploy(place->x, place->y, card.unitId, card.id, player.id, logic.gameTime(), true);
    report(logic, player, state, static_cast<double>(card.id));
}

// Setting and removing the modifier must use the same key, so both take it from here. It names the
// ability's owner, although the modifier sits with the opponent.
std::string ManaRetaliationAbility::getMyKey(const PlayerData& owner)
{
    return "manaRetaliation from " + owner.id;
}

void ManaRetaliationAbility::update(double dt, PlayerData& player, PlayerAbilityState& abilityState,
                                    GameLogic& logic) const
{
    auto& state = static_cast<ManaRetaliationState&>(abilityState);
    // Once the time has run out this test fails, so the modifier is removed and the end reported a
    // single time per freeze.
    if (state.durationLeft > 0) {
        state.durationLeft -= dt;
        if (state.durationLeft <= 0) {
            logic.getTheOtherPlayer(player.id)->manaRegenModifiers.remove(getMyKey(player));
            report(logic, player, state, false);
        }
    }
}

void ManaRetaliationAbility::onUnitKilled(const Unit& unit, PlayerData& player, PlayerAbilityState& abilityState,
                                          GameLogic& logic) const
{
    auto& state = static_cast<ManaRetaliationState&>(abilityState);
    if (!contains(state.targetLibIds, unit.libId))
        return;
    logic.getTheOtherPlayer(player.id)->manaRegenModifiers.set(getMyKey(player), state.multiplier);
    // Assigned, not added: another kill with 2000 of 5000 left sets the time back to 5000, not to
    // 7000.
    state.durationLeft = state.duration;
    report(logic, player, state, true);
}

// Alternates between two waits that share one cooldown field: a random one that ends with the
// count, and the fixed `delay` that ends with the strike.
void UnitPunishmentAbility::update(double dt, PlayerData& player, PlayerAbilityState& abilityState,
                                   GameLogic& logic) const
{
    auto& state = static_cast<UnitPunishmentState&>(abilityState);
    if (state.state == UnitPunishmentState::STATE_RAW) {
        state.state = UnitPunishmentState::STATE_BETWEEN_ATTACKS;
        state.cooldown = state.startingCooldown;
        state.isCooldownSet = true;
    }
    if (coolDown(state, dt))
        return;
    if (state.state == UnitPunishmentState::STATE_BETWEEN_ATTACKS) {
        state.state = UnitPunishmentState::STATE_TARGETS_AQUIRED;
        state.cooldown = state.delay;
        // The count is fixed when the delay begins. Troops that die or arrive during it do not
        // change the strike's damage, though the targets are looked up only when it lands.
        state.targetsCount = countEnemyTroops(player, logic);
        report(logic, player, state, 0.0);
    } else {
        state.state = UnitPunishmentState::STATE_BETWEEN_ATTACKS;
        drawCooldown(state, logic);
        punish(state, player, logic);
    }
}

void KillAllAbility::update(double dt, PlayerData& player, PlayerAbilityState& abilityState, GameLogic& logic) const
{
    auto& state = static_cast<KillAllState&>(abilityState);
    if (!takeTurn(state, dt, logic))
        return;
    logic.gameState->forEachUnitAndBuilding([&](const Ref<Unit>& unit) {
        // Health is set directly instead of going through `attackUnit`, so no damage figure is
        // involved. With `affectsBoth`, the owner's own units of the listed types die too.
        if (contains(state.targets, logic.libByUnit(*unit).type) && (state.affectsBoth || unit->owner != player.id))
            unit->health = 0;
    });
}

void CustomManaregenAbility::update(double, PlayerData& player, PlayerAbilityState& abilityState,
                                    GameLogic& logic) const
{
    // `activated` stays unset, so this repeats at every step. Peers compare the flag.
    const auto& state = static_cast<const CustomManaregenState&>(abilityState);
    if (state.activated)
        return;
    // One key serves both players' modifiers. The owner's id in it keeps the entries apart when
    // both players have this ability.
    const std::string key = "customManaregen from " + player.id;
    player.manaRegenModifiers.set(key, state.myMultiplier);
    logic.getTheOtherPlayer(player.id)->manaRegenModifiers.set(key, state.opponentMultiplier);
    report(logic, player, state, true);
}

} // namespace mq::battle
