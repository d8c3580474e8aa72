/*
 * Tests the rollback of LockStepManager with random battles built from recorded ones. generate()
 * makes a battle from a seed; syncTest() then forces rollbacks and expects the same state again,
 * while lateArrivals() delivers commands late and out of order and compares with a replay that
 * knew them from the start. Both tests return nothing on success and otherwise a message with the
 * seed they were given. Totals of what was exercised gather in `counts`.
 */
#include "tools/rollback-drill/RollbackDrill.h"

#include "game/logicServer/LogicCore.h"
#include "game/model/LockStepManager.h"
#include "platform/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace mq::game {

namespace {

using battle::WorldState;

constexpr int MIN_LENGTH = 20'000, EXTRA_LENGTH = 20'000;
/// About one command in this many milliseconds, so that they often overtake each other.
constexpr int MS_PER_COMMAND = 1200;
constexpr int MAX_ROLLBACK_STEPS = 8;
constexpr int MIN_FRAME = 5, MAX_FRAME = 45;
constexpr int SECOND = 1000;

/// The senders' time commands: the tutorial's pause and resume, the cheat panel's speeds and single steps.
constexpr double TIME_COMMANDS[][3] = {
    {1, 1, 1}, {-1, 1, 1}, {-1, 0.3, 1}, {-1, 1, 2},  {-1, 1, 5}, {-1, 2, 8},
    {1, 1, 1}, {5, 1, 1},  {25, 1, 1},   {250, 1, 1}, {-1, 1, 1}, {-1, 1, 1},
};
/// Cheats of the panel, with the units that they name drawn from the first ids of a battle.
constexpr const char* PLAIN_CHEATS[] = {"mana", "clearStuns", "shuffle cards", "noZone", "addMoreTime", "killUnits"};
constexpr int UNIT_IDS = 80;
constexpr const char* PHRASE = "Nice move";

Value readJson(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Error("cannot read " + path.string());
    return parseJson(std::string(std::istreambuf_iterator<char>(file), {}));
}

// States are compared as the JSON text of their snapshots, so a difference that the snapshot
// leaves out goes unnoticed.
std::string text(const WorldState& state)
{
    return toJson(state.snapshot()->toJSON());
}

Value message(const Value& command)
{
    return Value::object({{"input", command}});
}

// generate() overwrites the zero timeStamp and id of a command that it sends; an emote nested in a
// cheat keeps them.
Value commonKeys(int action, const std::string& pid)
{
    return Value::object({{"localId", 0}, {"action", action}, {"timeStamp", 0}, {"id", 0}, {"pid", pid}});
}

Value cheat(const std::string& pid, const std::string& name, Value params)
{
    Value command = commonKeys(6, pid);
    command.set("cheat", name);
    command.set("params", std::move(params));
    return command;
}

// `list` must not be empty, as the index is taken modulo its size. The result refers into the
// list.
template <class List> const auto& pick(const List& list, std::mt19937& random)
{
    return list[random() % std::size(list)];
}

/// A fair shuffle of our own, as the standard one may differ between libraries.
void shuffle(std::vector<Value>& values, std::mt19937& random)
{
    // Each round settles the last open place: with i at 4, index 3 is swapped with one of 0 to 3.
    for (std::size_t i = values.size(); i > 1; --i)
        std::swap(values[i - 1], values[random() % i]);
}

} // namespace

RollbackDrill::RollbackDrill(const std::filesystem::path& records)
{
    // Sorted because a directory is listed in no defined order, and a seed must pick the same
    // record on every run.
    std::set<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(records))
        if (entry.path().extension() == ".json")
            paths.insert(entry.path());
    for (const std::filesystem::path& path : paths) {
        const Value source = readJson(path);
        Record& record = _records.emplace_back();
        record.name = path.stem().string();
        record.initialState = source["initialState"];
        record.libs = battle::BattleLibs::parse(source["libs"]);
        for (const Value& command : source["inputs"].items()) {
            const double action = command["action"].toNumber();
            // Only these recorded actions are replayed; makeCommand() builds those of actions 1,
            // 2, 6 and 8 itself.
            if (action == 3 || action == 4 || action == 7)
                record.plays.push_back(command);
        }
        // Each record needs a file of the same name under "states"; readJson() throws when it is
        // missing.
        const Value states = readJson(records / "states" / path.filename());
        for (const auto& [stamp, state] : states.members())
            if (state["inited"].truthy())
                record.states.push_back(state);
    }
    if (_records.empty())
        throw Error("no recorded battles in " + records.string());
}

// Draws a command by percentage: 40 recorded plays, 15 emotes, 15 time commands, 10 whole states
// and 20 cheats. Without recorded plays their share goes to the emotes, and without states theirs
// goes to the cheats. The number and order of draws are part of what a seed means, so an added
// draw changes the battles of existing seeds.
Value RollbackDrill::makeCommand(const Record& record, std::mt19937& random) const
{
    const std::string pid = pick(record.initialState["players"].items(), random).toString();
    const int kind = random() % 100;
    // Cloned because generate() goes on to set the stamp and id of the result, and the record may
    // be drawn from again.
    if (kind < 40 && !record.plays.empty())
        return pick(record.plays, random).clone();
    if (kind < 55) {
        // An emote comes as a command of its own, or pushed by a cheat from inside a step.
        const bool isBare = random() % 2;
        Value smile = commonKeys(8, isBare ? pid : "");
        const bool isEmoji = random() % 2;
        smile.set("smileId", isEmoji ? Value(1 + random() % 4) : Value(PHRASE));
        smile.set("isSmile", isEmoji);
        return isBare ? smile : cheat(pid, "pushUnknownCmd", Value::array({smile}));
    }
    if (kind < 70) {
        const auto& [allowedSteps, timeScale, stepsPerStep] = pick(TIME_COMMANDS, random);
        Value command = commonKeys(1, pid);
        command.set("allowedSteps", allowedSteps);
        command.set("timeScale", timeScale);
        command.set("stepsPerStep", stepsPerStep);
        return command;
    }
    if (kind < 80 && !record.states.empty()) {
        Value command = commonKeys(2, pid);
        command.set("state", pick(record.states, random));
        return command;
    }
    const double unit = 1 + random() % UNIT_IDS;
    switch (random() % 4) {
    case 0:
        return cheat(pid, "killUnit", Value::array({unit}));
    case 1:
        // Elements of a braced list are evaluated from left to right, so the two draws fall in the
        // same order with every compiler. They give 4 to 19 and 4 to 33.
        return cheat(pid, "moveUnit", Value::array({unit, 4 + random() % 16, 4 + random() % 30}));
    case 2:
        return cheat(pid, "stunUnit", Value::array({unit, 100 + random() % 2000}));
    default:
        return cheat(pid, pick(PLAIN_CHEATS, random), Value());
    }
}

// The result depends on the seed and on the loaded records alone.
DrilledBattle RollbackDrill::generate(std::uint32_t seed)
{
    std::mt19937 random(seed);
    const Record& record = pick(_records, random);
    DrilledBattle battle{record.name, record.initialState, record.libs, {}, 0};
    battle.length = MIN_LENGTH + random() % EXTRA_LENGTH;

    const double step = record.libs.balance->stepSize;
    // A battle of 30000 ms gets 25 commands and up to 7 more.
    const int count = trunc32(battle.length / MS_PER_COMMAND) + random() % 8;
    std::vector<double> stamps;
    for (int i = 0; i < count; ++i) {
        // Whole steps and equal stamps are where the rules have their edges.
        const double stamp = 1 + random() % trunc32(battle.length - 2 * SECOND);
        // A quarter of the stamps are rounded up to a whole step, a quarter repeat the stamp drawn
        // before, and half stay as drawn. With a step of 100, 230 would become 300.
        switch (random() % 4) {
        case 0:
            stamps.push_back(step * std::ceil(stamp / step));
            break;
        case 1:
            stamps.push_back(stamps.empty() ? stamp : stamps.back());
            break;
        default:
            stamps.push_back(stamp);
        }
    }
    // Sorted before ids are given out, so ids rise with the stamps and tell equal stamps apart.
    std::ranges::sort(stamps);
    for (int id = 0; id < count; ++id) {
        Value command = makeCommand(record, random);
        command.set("timeStamp", stamps[id]);
        command.set("id", id);
        battle.commands.push_back(std::move(command));
    }
    ++counts.battles;
    return battle;
}

std::optional<std::string> RollbackDrill::syncTest(const DrilledBattle& battle, std::uint32_t seed,
                                                   bool snapshotEveryStep)
{
    const auto manager = create<LockStepManager>(snapshotEveryStep);
    manager->init(battle.initialState, battle.libs);
    // The manager gets every command before the clock starts, so a replay has the same input as
    // the first run and must end in the same state.
    for (const Value& command : battle.commands)
        manager->pushInput(message(command));

    std::mt19937 random(seed);
    const double step = battle.libs.balance->stepSize;
    const double first = manager->currentStamp();
    // The stamps are reached as the battle's clock reaches them, step added to step; counting steps and multiplying
    // would round them otherwise and drill other stamps.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (double now = step; now <= battle.length; now += step) {
        // Kept as text, so that the rollback below cannot alter what is compared.
        const std::string before = text(*manager->getState(trunc32(now)));
        const int back = 1 + random() % MAX_ROLLBACK_STEPS;
        const double left = manager->currentStamp();
        manager->onParadoxSignal().send(left - back * step);
        // A rollback that stayed where it was would make the comparison below pass by itself.
        if (manager->currentStamp() > std::max(first, left - back * step))
            return fmt::format("{} of seed {}: going back {} steps from {} ms stopped at {} ms", battle.recordName,
                               seed, back, now, manager->currentStamp());
        ++counts.forcedRollbacks;
        // At least that many: the newest state kept from then may be older.
        counts.steps += trunc32((left - manager->currentStamp()) / step);
        // Asking for the same time again makes the manager replay the steps that it went back.
        if (text(*manager->getState(trunc32(now))) != before)
            return fmt::format("{} of seed {}: going back {} steps from {} ms changed the state", battle.recordName,
                               seed, back, now);
    }
    return std::nullopt;
}

std::optional<std::string> RollbackDrill::lateArrivals(const DrilledBattle& battle, std::uint32_t seed,
                                                       bool snapshotEveryStep)
{
    const auto manager = create<LockStepManager>(snapshotEveryStep);
    manager->init(battle.initialState, battle.libs);
    // The reference: it holds all commands from the start and only ever moves forward.
    battle::LogicCore straight;
    straight.load(battle.initialState, battle.libs);

    std::mt19937 random(seed);
    const int buffer = trunc32(battle.libs.balance->commandBuffer);
    std::multimap<double, Value> byArrival;
    // Stamps of commands still on their way. A multiset, since several commands may share a stamp.
    std::multiset<double> unknownStamps;
    for (const Value& command : battle.commands) {
        const double stamp = command["timeStamp"].toNumber();
        // Half the commands take less than the buffer and half take one to three times as long:
        // with a buffer of 100, 0 to 99 or 100 to 300 ms. The maximum avoids a modulo by zero.
        const int delay = random() % 2 ? random() % std::max(buffer, 1) : buffer + random() % (2 * buffer + 1);
        byArrival.emplace(stamp + delay, message(command));
        unknownStamps.insert(stamp);
        straight.addInput(command);
    }

    const double step = battle.libs.balance->stepSize;
    // The longest delay is three buffers, so the clock runs on by that much for the last arrivals.
    const double end = battle.length + 3 * buffer;
    bool unseen = false;
    for (int now = 0, nextSecond = SECOND; now < end;) {
        now += MIN_FRAME + random() % (MAX_FRAME - MIN_FRAME + 1);
        std::vector<Value> frame;
        while (!byArrival.empty() && byArrival.begin()->first <= now)
            frame.push_back(byArrival.extract(byArrival.begin()).mapped());
        // Commands that arrive within one frame may be handed over in any order.
        shuffle(frame, random);
        for (const Value& arrival : frame) {
            const double stamp = arrival["input"]["timeStamp"].toNumber();
            // A stamp that the manager has already reached is what makes an arrival late.
            if (stamp <= manager->currentStamp())
                ++counts.lateArrivals;
            manager->pushInput(arrival);
            unseen = true;
            // Erasing through the iterator removes one entry; erasing by value would drop every
            // command with that stamp.
            unknownStamps.erase(unknownStamps.find(stamp));
        }

        const double before = manager->currentStamp();
        const Ref<WorldState> state = manager->getState(now);
        // A command is looked at by the next step, which may not come in the frame that it arrived in.
        if (state->timeStamp != before)
            unseen = false;
        if (now < nextSecond)
            continue;
        // Moves on before the checks below, so a second that cannot be judged yet is dropped, not
        // retried. At 1010 ms, a mark of 1000 becomes 2000.
        nextSecond += SECOND * ((now - nextSecond) / SECOND + 1);
        // A straight replay can only be asked about a time whose commands have all arrived.
        if (unseen || (!unknownStamps.empty() && *unknownStamps.begin() <= state->timeStamp))
            continue;
        // The reference catches up step by step from where the last comparison left it.
        while (straight.world->state->timeStamp < state->timeStamp)
            straight.advance(step);
        ++counts.comparedSeconds;
        if (text(*state) != text(*straight.world->state))
            return fmt::format("{} of seed {}: the state at {} ms differs from a straight replay", battle.recordName,
                               seed, state->timeStamp);
    }
    // Reached only when no comparison failed, so a failing battle adds nothing to this total.
    counts.lateRollbacks += manager->paradoxCount;
    return std::nullopt;
}

} // namespace mq::game
