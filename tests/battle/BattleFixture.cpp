/*
 * Builds a small battle from JSON and drives it in steps of 100 ms. The constructor fills `libs`
 * and `startState`, which a test may alter before start() parses both into the world; the helpers
 * that step, send commands or spawn need that call first. Calling start() again begins a new
 * battle from what the two hold by then. Commands go through apply(), which uses up a step of its
 * own, while spawn() adds a unit directly, without card or mana.
 */
#include "tests/battle/BattleFixture.h"

#include "tests/battle/BattleFixture.h"

namespace mq::battle {

namespace {

// Must equal stepSize in BASE_LIBS, as COMMAND_BUFFER must equal commandBuffer: the helpers count
// with these constants, not with the parsed libraries.
constexpr double STEP = 100;
constexpr double COMMAND_BUFFER = 200;

// Rates are per millisecond: a manaRegen of 0.001 makes 0.1 mana in a step of 100 ms, and speed
// class 1 walks 0.1 in one.
constexpr const char* BASE_LIBS = R"({
    "balance": {"client": {
        "stepSize": 100, "commandBuffer": 200, "battleTime": 60000, "additionalTime": 10000,
        "startingMana": 5, "maxMana": 10, "manaRegen": 0.001,
        "lateManaRegenStartTime": 30000, "lateManaRegenMultiplier": 2, "scheduleWhenNotEnoghManaLimit": 1,
        "unitStrengthPerLevel": 1.1, "towerHealthPerLevel": 1.1,
        "restitution": 0.5, "randomCollisionAngle": 0, "heavyUnitsCollisionMulti": 1, "circlingSpeedMulti": 1,
        "nudgeAngle": 1, "nudgeMulti": 1, "minSpeed": 0.01, "slowMulti": 0.5, "hasteMulti": 1.5, "bleedOutPeriod": 100,
        "unitSnapping": {"stepX": 1, "stepY": 1, "offsetX": 0, "offsetY": 0},
        "buildingSnappingOdd": {"stepX": 1, "stepY": 1, "offsetX": 0.5, "offsetY": 0.5},
        "buildingSnappingEven": {"stepX": 1, "stepY": 1, "offsetX": 0, "offsetY": 0},
        "maxZoneBuffer": 2, "deployYScale": 1, "buildingInsideOutsideRatio": 1, "randomDeployTime": 0,
        "cardLevelByPlayerLevel": {"commonBase": 1, "commonIncrease": 1}}},
    "unit": [], "card": [], "speedClass": [{"id": 1, "speed": 0.001}]})";

// The list comes by value, yet the push reaches the caller's array, since copies of a Value share
// it.
void append(Value list, Value item)
{
    list.push(std::move(item));
}

Value cardRecord(int id, int unitId)
{
    return Value::object({{"id", id},
                          {"unitId", unitId},
                          {"mana", 3},
                          {"rarity", 1},
                          {"deployTime", 1000},
                          {"grid", parseJson(R"([{"x": 0, "y": 0}])")}});
}

} // namespace

BattleFixture::BattleFixture() : libs(parseJson(BASE_LIBS))
{
    libs.set("field", FieldLibrary::embeddedData());
    addKind(UnitLibrary::MAIN_TOWER, UnitTypeLibrary::MAIN_TOWER, 1.5);
    addKind(UnitLibrary::SIDE_TOWER, UnitTypeLibrary::SIDE_TOWER, 1);
    addKind(DUMMY, UnitTypeLibrary::WEAK, 0.5);
    addKind(HUT, UnitTypeLibrary::BUILDING, 1);
    addKind(FORTRESS, UnitTypeLibrary::BUILDING, 30);
    addKind(MIRROR, UnitTypeLibrary::NO_TARGET, 0,
            R"([{"id": 15, "data": {"manaDiff": 1, "commonBase": 3, "commonIncrease": 1}}])");

    const Value deck = Value::array();
    for (int id = FIRST_CARD; id < FIRST_CARD + 8; ++id) {
        append(libs["card"], cardRecord(id, DUMMY));
        append(deck, Value::object({{"id", id}, {"level", 1}}));
    }
    startState = parseJson(R"({"players": ["a", "b"], "gameState": {"fieldId": 1, "players": []}})");
    // Both records hold the same deck array, so a test gives one player other cards by replacing
    // "cards", not by pushing into it.
    for (const char* id : {"a", "b"})
        append(startState["gameState"]["players"], Value::object({{"id", id}, {"level", 1}, {"cards", deck}}));
}

// Appends without looking for the id: tests that add a kind twice count on the later record being
// used.
void BattleFixture::addKind(int id, int type, double radius, const std::string& abilities)
{
    append(libs["unit"], Value::object({{"id", id},
                                        {"type", type},
                                        {"health", 100},
                                        {"collisionRadius", radius},
                                        {"collisionWeight", 1},
                                        {"abilities", parseJson(abilities)}}));
    append(libs["card"], cardRecord(id, id));
}

void BattleFixture::start()
{
    world.init(WorldState::parse(startState), BattleLibs::parse(libs), lines);
    logic().validate(world.state);
}

void BattleFixture::step(int count)
{
    for (int i = 0; i < count; ++i)
        world.advance(STEP);
}

void BattleFixture::apply(const Ref<BaseCommand>& command, const std::string& sender)
{
    command->pid = sender;
    command->id = world.state->lastInput + 1;
    // A command falls due one buffer after its stamp: with the clock at 1000 the stamp is 800, due
    // at 1000, so the advance below runs it.
    command->timeStamp = world.state->timeStamp - COMMAND_BUFFER;
    world.advance(STEP, {command});
}

void BattleFixture::play(int cardId, double x, double y)
{
    PlayerData& own = player("a");
    if (!own.getCardById(cardId))
        own.cards.push_back({static_cast<double>(cardId), 1});
    // Overwrites the card that lay first, which leaves the hand unplayed.
    own.nextCards[0] = cardId;
    apply(create<UseCommand>(x, y, cardId));
}

Ref<Unit> BattleFixture::spawn(int kind, const std::string& owner, double x, double y)
{
    const Ref<Unit> unit = logic().libraries.unit->getUnit(kind);
    unit->owner = owner;
    unit->level = 1;
    unit->setTo(x, y);
    logic().addUnit(unit);
    return unit;
}

} // namespace mq::battle
