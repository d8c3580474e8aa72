#include "game/logicServer/BattleSource.h"

#include "game/logicServer/GameLogic.h"

namespace mq::battle {

namespace {

void placeTower(GameLogic& logic, double kind, const std::string& owner, const Dot& place)
{
    const double level = logic.gameState->requirePlayer(owner).level;
    const Ref<Unit> tower = logic.libraries.unit->getUnit(kind);
    tower->owner = owner;
    tower->setTo(place);
    tower->setStrength(level, GameLogic::getStatAtLevel(tower->health, level, logic.balance().towerHealthPerLevel));
    logic.addBuiding(tower);
}

} // namespace

void BattleSource::init(GameLogic& logic)
{
    WorldState& world = *logic.worldState;
    GameState& game = *logic.gameState;
    game.timeLeft = logic.balance().battleTime;

    const Dot farCorner(logic.field.sizeX, logic.field.sizeY);
    for (const TowerPlace& place : logic.field.fieldLibItem->buildings) {
        placeTower(logic, place.id, world.players[1], place);
        placeTower(logic, place.id, world.players[0], farCorner.subtract(place));
    }

    for (const Ref<PlayerData>& player : game.players) {
        player->mana = logic.balance().startingMana;
        player->dealCards(game.random);
    }
    world.inited = true;
}

} // namespace mq::battle
