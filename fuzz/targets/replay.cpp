// The input is a replay's "inputs" and "initialState". The libraries stay those of a recorded battle, as a replay
// from the server runs on the client's own.

#include "fuzz/Fuzz.h"
#include "game/logicServer/LogicCore.h"
#include "platform/core/Json.h"
#include "tests/support/Paths.h"

namespace mq::fuzz {

namespace {

constexpr int STEPS = 40;
constexpr std::size_t COMMANDS_PER_SEED = 6;
constexpr double STAMP_STEP = 300;

Value record(const char* name)
{
    return parseJson(test::readFile(test::sourceFolder() / "tests/battle/records" / name));
}

const battle::BattleLibs& libs()
{
    static const battle::BattleLibs loaded = battle::BattleLibs::parse(record("admin.json")["libs"]);
    return loaded;
}

} // namespace

/// Each seed brings a few of the record's commands forward into the steps that are run.
std::vector<Bytes> seeds()
{
    const Value whole = record("admin.json");
    std::vector<Bytes> replays;
    Value commands = Value::array();
    for (Value command : whole["inputs"].items()) {
        command.set("timeStamp", STAMP_STEP * static_cast<double>(commands.size()));
        commands.push(command);
        if (commands.size() == COMMANDS_PER_SEED)
            replays.push_back(toBytes(toJson(Value::object(
                {{"inputs", std::exchange(commands, Value::array())}, {"initialState", whole["initialState"]}}))));
    }
    return replays;
}

void consume(ByteView input)
{
    const Value replay = parseJson(asText(input));
    battle::LogicCore core;
    core.load(replay["initialState"], libs());
    for (const Value& command : replay["inputs"].items())
        core.addInput(command);
    for (int step = 0; step < STEPS; ++step)
        core.advance(libs().balance->stepSize);
    core.world->state->snapshot()->toJSON();
}

} // namespace mq::fuzz
