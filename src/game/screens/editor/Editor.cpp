/*
 * Runs one unit kind in a local battle on the wall clock and holds it at a fixed point. load()
 * builds the battle, inserts the unit and registers the frame update; each frame goes through
 * advanceTo(), which fetches the state, hands it to renderInfo and then overwrites the unit's
 * place, stun and health. The target methods add a dummy enemy and rewrite the attack of the
 * shared library item. cancelTarget() and stop() put that attack back, so one of them must run
 * before the kind is used elsewhere.
 */
#include "game/screens/editor/Editor.h"

#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/logicServer/lib/AttackAbilityLibItem.h"
#include "game/logicServer/lib/UnitLibrary.h"
#include "game/model/LockStepManager.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/utils/EnterFramer.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace mq::game {

namespace {

constexpr Point LOGIC_SIZE{20, 20};
constexpr Point ZERO_CORNER{50, 50};
constexpr double TIME_LEFT = 1'000'000;
constexpr double FIRST_ADVANCE = 25;
constexpr double SECOND_ADVANCE = 50;
constexpr double IDLE_STUN = 1000;
constexpr double ENDLESS_HEALTH = 100'000;
constexpr double TARGET_STUN = 1'000'000;
constexpr double SHOOTING_TARGET_STUN = 500;
constexpr double AGGRESSION_RADIUS = 100;
constexpr double WALK_RANGE = 0;
// Longer than the diagonal of the 20 by 20 field, about 28.3, so the dummy is in reach wherever it
// stands on it.
constexpr double ATTACK_RANGE = 100;
/// Every unit type but "no target".
constexpr battle::TypeTable ANY_UNIT{{0, 1, 1, 1, 1, 1, 1, 0}};

} // namespace

void Editor::init()
{
    renderInfo->viewPort = create<ViewPort>();
    renderInfo->viewPort->setViewScale(BattleScreen::CELL_SIZE);
    renderInfo->viewPort->setLogicSize(LOGIC_SIZE);
    renderInfo->viewPort->setZeroLocation(ZERO_CORNER);
}

// Null before the first load as well as for a kind without an attack; callers must check.
battle::AttackAbilityLibItem* Editor::attackItem() const
{
    if (!unitLib)
        return nullptr;
    return unitLib->abilitiesById[battle::AbilityFactory::ATTACK].as<battle::AttackAbilityLibItem>().get();
}

// Describes a battle in which both sides hold the player's current deck. Empty deck slots are left
// out, and the cards are ordered by library id.
Value Editor::initialState() const
{
    std::vector<std::pair<int, int>> deck;
    for (const Ref<CardData>& card : Player::instance()->cards.currentDeck()->cards())
        if (card)
            deck.emplace_back(card->libId, card->level.intValue());
    std::ranges::stable_sort(deck, {}, &std::pair<int, int>::first);
    Value cards = Value::array();
    for (const auto& [id, level] : deck)
        cards.push(Value::object({{"id", id}, {"level", level}}));

    // The greater id by text stands first.
    const std::string first = std::max<std::string>(PLAYER, OTHER_PLAYER);
    // "t" comes after "p", so the other player's id is first and the player's second. Both lists
    // below use this order.
    const std::string second = std::min<std::string>(PLAYER, OTHER_PLAYER);
    Value players = Value::array();
    for (const std::string& id : {first, second})
        players.push(Value::object({{"id", id}, {"level", 1}, {"rate", 0}, {"cards", cards}}));
    const Value gameState = Value::object(
        {{"fieldId", battle::FieldLibrary::testField()->id}, {"timeLeft", TIME_LEFT}, {"players", players}});
    return Value::object({{"inited", false}, {"players", Value::array({first, second})}, {"gameState", gameState}});
}

void Editor::load(int unitLibId)
{
    // Must precede the change of unitLib: the saved attack is restored through that pointer, and
    // would otherwise be written into the new kind.
    stop();
    // Keeps the two setup advances below from sending onNewState while the unit is not ready.
    _sendsStates = false;
    unitLib = UnitAdaptedLibrary::instance()->getItem(unitLibId);
    target = nullptr;
    lockStepManager = create<LockStepManager>(true);

    GameSYS::playerId = PLAYER;
    GameSYS::opponentId = OTHER_PLAYER;
    lockStepManager->init(initialState());
    advanceTo(FIRST_ADVANCE);

    unit = unitLib->getUnit();
    unit->x = fixedCoords.x;
    unit->y = fixedCoords.y;
    unit->level = 1;
    unit->owner = PLAYER;
    battle::GameLogic& logic = lockStepManager->getWorldLogic()->gameLogic;
    if (unitLib->isBuildingOrTower)
        logic.addBuiding(unit);
    else
        logic.addUnit(unit);
    // The id outlives the object: advanceTo() uses it to find the unit again.
    unitId = unit->id;

    // Places and stuns the inserted unit before the first frame is shown.
    advanceTo(SECOND_ADVANCE);
    renderInfo->fixedObject = unit;
    _startTime = runtime::wallTime();
    // The update lasts until stop() closes this scope.
    EnterFramer::addEnterFrameUpdate(_running, {this, &Editor::onFrame});
    _sendsStates = true;
}

void Editor::onFrame(const EnterFrameEvent&)
{
    advanceTo(static_cast<int>(runtime::wallTime() - _startTime));
}

void Editor::advanceTo(int milliseconds)
{
    const Ref<battle::WorldState> state = lockStepManager->getState(milliseconds);
    renderInfo->setState(state, lockStepManager->getWorldLogic());

    battle::GameLogic& logic = *renderInfo->gameLogic;
    // A rollback or a snapshot may have replaced the unit's object.
    if (std::isfinite(unitId))
        unit = logic.getTargetById(unitId);
    if (unit) {
        // Written after every advance, because the battle may have moved, hurt or woken the unit
        // in between. This is why a walking unit stays in place.
        unit->x = fixedCoords.x;
        unit->y = fixedCoords.y;
        // The idle stun is renewed each time and so does not run out; with a target it is cleared
        // and the unit can act.
        unit->stunLeft = target ? 0 : IDLE_STUN;
        unit->health = ENDLESS_HEALTH;
        renderInfo->fixedObject = unit;
    }
    // Refilled on each advance, so that the battle does not end by its clock.
    state->gameState->timeLeft = TIME_LEFT;
    if (_sendsStates)
        onNewState.send();
}

bool Editor::addTarget(double stun)
{
    const Ref<battle::UnitLibItem> kind = UnitAdaptedLibrary::instance()->getItem(TARGET_KIND);
    // Without a loaded battle or the dummy's kind nothing changes, and the callers then leave the
    // attack alone.
    if (!kind || !lockStepManager)
        return false;
    // Keeps to one dummy at a time, and restores the attack before provoke() saves it again.
    cancelTarget();
    target = kind->getUnit();
    // The dummy waits at the field's origin until moveTarget() places it.
    target->x = 0;
    target->y = 0;
    target->level = 1;
    target->owner = OTHER_PLAYER;
    target->stunLeft = stun;
    // The views look a kind up among units or buildings by what it is, so the dummy goes where its kind belongs.
    if (kind->isBuildingOrTower)
        renderInfo->gameLogic->addBuiding(target);
    else
        renderInfo->gameLogic->addUnit(target);
    return true;
}

void Editor::provoke(double range)
{
    battle::AttackAbilityLibItem* attack = attackItem();
    if (!attack)
        return;
    // Saved only once: a second call would otherwise store the lure's values as the kind's own.
    if (!_savedAggression)
        _savedAggression = Aggression{attack->agroRadius, attack->agroTypes, attack->range};
    attack->agroRadius = AGGRESSION_RADIUS;
    attack->agroTypes = ANY_UNIT;
    attack->range = range;
}

void Editor::restoreAggression()
{
    battle::AttackAbilityLibItem* attack = attackItem();
    if (!attack || !_savedAggression)
        return;
    // The battles share the library: the dummy's lure must not outlive it.
    attack->agroRadius = _savedAggression->agroRadius;
    attack->agroTypes = _savedAggression->agroTypes;
    attack->range = _savedAggression->range;
    _savedAggression.reset();
}

// A range of 0 keeps the unit from attacking at a distance, so it walks towards the dummy. A unit
// without an attack state gets no dummy.
void Editor::addWalkTarget()
{
    if (AnimUtil::attackState(unit.get()) && addTarget(TARGET_STUN))
        provoke(WALK_RANGE);
}

void Editor::addAttackTarget()
{
    if (AnimUtil::attackState(unit.get()) && addTarget(TARGET_STUN))
        provoke(ATTACK_RANGE);
}

// Needs no attack state. The dummy's stun is 500 here instead of 1,000,000, so it wakes soon and
// can act itself.
void Editor::addShootingTarget()
{
    if (addTarget(SHOOTING_TARGET_STUN))
        provoke(WALK_RANGE);
}

void Editor::moveTarget(double stageX, double stageY)
{
    if (!target)
        return;
    // Pointer positions are in stage pixels, while units are placed in the field's logic
    // coordinates.
    const Point place = renderInfo->viewPort->screenToLogic(stageX, stageY);
    target->x = place.x;
    target->y = place.y;
}

void Editor::cancelTarget()
{
    if (target) {
        // The dummy is left to the battle with no health; only the editor's reference is dropped
        // here.
        target->health = 0;
        target = nullptr;
    }
    // Runs even without a dummy, and does nothing when no attack was saved.
    restoreAggression();
}

void Editor::stop()
{
    // Closed first, so that no further frame advances the battle after the target is gone.
    _running.close();
    cancelTarget();
}

} // namespace mq::game
