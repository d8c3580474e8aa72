#include "game/logicServer/GameLogic.h"

#include "game/logicServer/WorldLogic.h"
#include "game/logicServer/abilities/Ability.h"
#include "game/logicServer/abilities/AbilityFactory.h"
#include "game/logicServer/abilities/AttackAbility.h"
#include "game/logicServer/abilities/PlayerAbility.h"
#include "game/logicServer/math/ExactMath.h"
#include "game/logicServer/rules/Collisions.h"
#include "game/logicServer/rules/CommandQueue.h"
#include "game/logicServer/rules/ProjectileLogic.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <bit>

namespace mq::battle {

namespace {

constexpr int MAIN_TOWER_SCORE = 3;
/// How far ahead a new unit or building looks until it has chosen a target.
constexpr double UNIT_LOOK_AHEAD = 0.1;
constexpr double BUILDING_LOOK_AHEAD = 10;

void checkPlayers(const WorldState& state)
{
    if (state.players.size() != 2 || state.players[0] == state.players[1] || state.gameState->players.size() != 2)
        throw Error("A battle needs two players");
    for (const std::string& id : state.players)
        state.gameState->requirePlayer(id);
}

void countDownEffects(Unit& unit, double dt)
{
    for (double* left : {&unit.slowLeft, &unit.hasteLeft, &unit.noclipLeft, &unit.stunLeft, &unit.deployLeft,
                         &unit.invulnerabilityLeft}) {
        if (*left > 0)
            *left -= dt;
    }
}

} // namespace

void GameLogic::init(const Ref<WorldState>& state, BattleLibs libs)
{
    libraries = std::move(libs);
    const FieldLibItem& layout = libraries.field->require(state->gameState->fieldId);
    field.init(*this, libraries.field->getItem(layout.id));
    validate(state);
}

void GameLogic::validate(const Ref<WorldState>& state)
{
    // The old state is still held here, so a new one cannot have its address.
    if (state != worldState || state->gameState != gameState) {
        checkPlayers(*state);
        field.invalid = true;
        worldState = state;
        gameState = state->gameState;
    }
    field.validate(*state);
}

void GameLogic::handleNewInput(const CommandList& commands)
{
    for (const Ref<BaseCommand>& command : commands) {
        if (const auto botUse = command.as<BotUseCommand>())
            gameState->commandQueue.push_back(botUse->toUseCommand());
        else
            gameState->commandQueue.push_back(command);
    }
}

void GameLogic::advance(double dt, const Ref<WorldState>& state)
{
    // Anybody may change the lists between steps; within one, they change only through this class.
    _targets.beginStep();
    const struct Leave {
        TargetRoster& targets;
        ~Leave() { targets.endStep(); }
    } leave{_targets};
    timePassed = dt;
    if (state != worldState || state->gameState != gameState)
        validate(state);
    // The ids hardly ever change, and comparing them costs less than copying them at every step.
    const auto keep = [](std::string& kept, const std::string& id) {
        if (!isSamePlayer(kept, id))
            kept = id;
    };
    keep(player1, state->players[0]);
    keep(player2, state->players[1]);

    if (!runBattleClock())
        return;
    if (towersOf(0, player1).center && towersOf(1, player2).center) {
        runPhases();
    } else if (!gameState->gameEnded) {
        removeDead(gameState->buildings);
        gameState->gameEnded = true;
    }
}

bool GameLogic::runBattleClock()
{
    gameState->timeLeft -= timePassed;
    if (gameState->timeLeft <= 0) {
        if (gameState->timeAdded || getScore(player1) != getScore(player2)) {
            gameState->gameEnded = true;
            return false;
        }
        gameState->timeLeft += balance().additionalTime;
        gameState->timeAdded = true;
    }
    return true;
}

void GameLogic::runPhases()
{
    processOldInput(*this);
    updatePlayerAbilities();
    regenerateMana();
    updateUnits(gameState->units);
    updateUnits(gameState->buildings);
    updateProjectiles();
    removeDead(gameState->units);
    removeDead(gameState->buildings);
    resolveUnitCollisions(*this, balance().restitution, _collisionScratch);
}

void GameLogic::updatePlayerAbilities()
{
    for (const Ref<PlayerData>& player : gameState->players) {
        for (const Ref<PlayerAbilityState>& state : player->abilities)
            playerAbilityLogicByLibId(state->libId).update(timePassed, *player, *state, *this);
    }
}

void GameLogic::regenerateMana()
{
    double gain = timePassed * balance().manaRegen;
    if (gameTime() > balance().lateManaRegenStartTime)
        gain *= balance().lateManaRegenMultiplier;
    for (const Ref<PlayerData>& player : gameState->players) {
        player->mana += gain * player->manaRegenModifiers.product();
        if (player->mana > balance().maxMana || gameState->unlimitedMana)
            player->mana = balance().maxMana;
    }
}

void GameLogic::updateUnits(const UnitList& list)
{
    // Where the list's entries stand among the units and then the buildings.
    const std::size_t first = &list == &gameState->units ? 0 : gameState->units.size();
    // By position: summons join the list during the walk, and act in it.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Unit& unit = *list[i];
        countDownEffects(unit, timePassed);
        for (const Ref<AbilityState>& state : unit.abilities) {
            // Nearly every unit fights: its attack is called without looking up the logic of its kind.
            if (state->libId == AbilityFactory::ATTACK)
                sharedLogic<AttackAbility>.update(timePassed, unit, *state, *this);
            else
                abilityLogicByLibId(state->libId).update(timePassed, unit, *state, *this);
        }
        _targets.changed(unit, first + i);
    }
}

void GameLogic::updateProjectiles()
{
    auto& projectiles = gameState->projectiles;
    for (auto position = projectiles.begin(); position != projectiles.end();) {
        Projectile& projectile = **position;
        if (std::exchange(projectile.skipUpdate, false) || !ProjectileLogic::advance(projectile, timePassed, *this)) {
            ++position;
        } else {
            gameState->clientLogger.onDeath(projectile.id);
            position = projectiles.erase(position);
        }
    }
}

void GameLogic::removeDead(UnitList& list)
{
    // Nearly every step nobody died: a walk that calls nothing finds that without reading the list's size again.
    const auto firstDead = std::ranges::find_if(list, [](const Ref<Unit>& unit) { return unit->health <= 0; });
    // By position: a death can add units to the list.
    for (auto i = static_cast<std::size_t>(firstDead - list.begin()); i < list.size();) {
        if (list[i]->health <= 0) {
            onUnitDied(*list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            _targets.invalidate();
        } else {
            ++i;
        }
    }
}

void GameLogic::onUnitDied(Unit& unit)
{
    for (const Ref<AbilityState>& state : unit.abilities)
        abilityLogicByLibId(state->libId).onDeath(unit, *this);
    if (unit.libId == UnitLibrary::SIDE_TOWER && gameState->timeAdded)
        gameState->gameEnded = true;
    if (unit.libId == UnitLibrary::MAIN_TOWER) {
        for (const Ref<Unit>& building : gameState->buildings) {
            if (building->libId == UnitLibrary::SIDE_TOWER && building->owner == unit.owner)
                building->health = 0;
        }
    }
    gameState->clientLogger.onDeath(unit.id);
}

void GameLogic::writeLine(const std::string& line) const
{
    _worldLogic.logger->writeLine(line);
}

int GameLogic::getScore(std::string_view playerId)
{
    field.validate(*worldState);
    const TowerSlots& enemy = enemyTowersOf(playerId);
    if (!enemy.center)
        return MAIN_TOWER_SCORE;
    return (enemy.left ? 0 : 1) + (enemy.right ? 0 : 1);
}

Ref<PlayerData> GameLogic::getTheOtherPlayer(std::string_view playerId) const
{
    const auto& players = gameState->players;
    return players[players[0]->id == playerId ? 1 : 0];
}

const TowerSlots& GameLogic::enemyTowersOf(std::string_view playerId) const
{
    return field.buildingsByPlayer(worldState->players[isFirstPlayer(playerId) ? 1 : 0]);
}

double GameLogic::directionYByPlayer(std::string_view playerId) const
{
    if (isSamePlayer(playerId, player1))
        return -1;
    return isSamePlayer(playerId, player2) ? 1 : NaN;
}

int GameLogic::getStatAtLevel(double value, double level, double multiplier)
{
    return trunc32(value * exact::pow(multiplier, level - 1));
}

int GameLogic::getStatAtLevel(double value, double level) const
{
    const double multiplier = balance().unitStrengthPerLevel;
    if (!(level >= 0 && level < LEVEL_POWERS && level == std::trunc(level)))
        return getStatAtLevel(value, level, multiplier);
    // By its bits, since the power of a negative zero differs from that of zero.
    LevelPower& cached = _levelPowers[static_cast<std::size_t>(level)];
    if (!cached.isKnown || cached.multiplierBits != std::bit_cast<std::uint64_t>(multiplier))
        cached = {true, std::bit_cast<std::uint64_t>(multiplier), exact::pow(multiplier, level - 1)};
    return trunc32(value * cached.power);
}

const Dot& GameLogic::nudgeTurn(bool opposite) const
{
    const double angle = balance().nudgeAngle;
    if (!_nudgeTurns.isKnown || _nudgeTurns.angleBits != std::bit_cast<std::uint64_t>(angle))
        _nudgeTurns = {true, std::bit_cast<std::uint64_t>(angle), {Dot::fromAngle(angle), Dot::fromAngle(-angle)}};
    return _nudgeTurns.turns[opposite ? 1 : 0];
}

Ref<Unit> GameLogic::getTargetById(double id) const
{
    if (_targets.isActive()) {
        const Ref<Unit>* unit = _targets.byId(*this, id);
        return unit ? *unit : nullptr;
    }
    const Ref<Unit> unit = gameState->unitById(id);
    return unit ? unit : gameState->buildingById(id);
}

Ref<Unit> GameLogic::findBuilding(int kind, std::string_view owner, bool inLeftHalf, bool inRightHalf) const
{
    for (const Ref<Unit>& building : gameState->buildings) {
        if (building->libId == kind && (field.isOnLeftLane(*building) ? inLeftHalf : inRightHalf) &&
            isSamePlayer(building->owner, owner))
            return building;
    }
    return nullptr;
}

void GameLogic::addUnit(const Ref<Unit>& unit)
{
    addToList(gameState->units, unit, UNIT_LOOK_AHEAD);
}

void GameLogic::addBuiding(const Ref<Unit>& building)
{
    addToList(gameState->buildings, building, BUILDING_LOOK_AHEAD);
}

void GameLogic::addToList(UnitList& list, const Ref<Unit>& unit, double lookAhead)
{
    unit->id = gameState->idCounter++;
    if (std::isnan(unit->targetX)) {
        unit->targetX = unit->x;
        unit->targetY = unit->y + lookAhead * directionYByPlayer(unit->owner);
    }
    list.push_back(unit);
    _targets.invalidate();
}

void GameLogic::addProjectile(const Ref<Projectile>& projectile)
{
    projectile->id = gameState->idCounter++;
    projectile->skipUpdate = true;
    gameState->projectiles.push_back(projectile);
}

void GameLogic::attackUnit(double damage, Unit& target, const UnitLibItem* attackerKind, double slowTime)
{
    const bool wasDead = target.health <= 0;
    if (target.invulnerabilityLeft <= 0) {
        target.health -= damage;
        target.virtualHealth -= damage;
        target.lastDamageStamp = gameTime();
    }
    if (target.slowLeft < slowTime)
        target.slowLeft = slowTime;
    for (const Ref<AbilityState>& state : target.abilities)
        abilityLogicByLibId(state->libId).onAttacked(damage, attackerKind, target, *state, *this);

    if (!wasDead && target.health <= 0) {
        PlayerData& owner = gameState->requirePlayer(target.owner);
        for (const Ref<PlayerAbilityState>& state : owner.abilities)
            playerAbilityLogicByLibId(state->libId).onUnitKilled(target, owner, *state, *this);
    }
}

} // namespace mq::battle
