// battle-training: plays what the battle is played with, for the profile-guided build to learn where it spends its
// time. The recorded battles of the tests, straight and through the lock-step client with commands that arrive late,
// and crowds of the records' troops and of the game's own cards, alone and rolled back. Runs from the repository's
// root, takes no arguments and prints nothing unless it fails. Every run does the same work, so that the profile, and
// the battle compiled with it, are the same from one build to the next.

#include "bench/battle/Crowd.h"
#include "game/model/LockStepManager.h"
#include "platform/core/Text.h"

#include <fmt/format.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <random>

namespace {

using namespace mq;
using namespace mq::battle;

constexpr std::uint32_t SEED = 22;
/// Frames of the lock-step client, in milliseconds: those of a display at 60 Hz, with now and then a slow one.
constexpr int FRAMES[] = {16, 17, 17, 16, 17, 17, 16, 17, 17, 33};
/// Time that the lock-step client plays on after a record's last command.
constexpr double AFTER_LAST_COMMAND = 5000;

/// Crowds of these many units, each for that many steps from as many placements: about as much work for each size, and
/// together much more than the records, whose few units take other branches. Crowds are where a step is slow; an eighth
/// of this much crowd made a step of 60 units take 3 % more instructions than this much does, and the records 2 % more.
/// Each crowd is played from its placement, as troops walk up to each other and meet after a card or a rollback: one
/// placement played on for thousands of steps taught mostly the stand-off that follows, and the first 120 steps of a
/// crowd of 60 then took 1.5 to 2 % more time.
constexpr struct {
    int units;
    int steps;
    int starts;
} CROWDS[] = {{60, 240, 20}, {200, 300, 4}, {500, 200, 2}};

/// Late commands that a crowd of this many units is rolled back for, and how much later than the command buffer
/// allows they arrive.
constexpr int ROLLBACK_UNITS = 60;
constexpr int ROLLBACK_COMMANDS = 20;
constexpr int BEYOND_BUFFER[] = {50, 200, 500, 1};

std::vector<Value> recordsIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json")
            paths.push_back(entry.path());
    }
    // A folder's order is the file system's; the training's must not be.
    std::ranges::sort(paths);
    std::vector<Value> records;
    records.reserve(paths.size());
    for (const auto& path : paths)
        records.push_back(readRecord(path));
    if (records.empty())
        throw Error("no recorded battles in " + folder.string());
    return records;
}

void playStraight(const Value& record)
{
    LogicCore core;
    core.loadRecord(record);
    core.advanceTo(Infinity);
}

/// The record's commands, each late by up to twice the command buffer, in frames of a display.
void playLate(const Value& record, std::mt19937& random)
{
    const BattleLibs libraries = BattleLibs::parse(record["libs"]);
    const auto manager = create<game::LockStepManager>(false);
    manager->init(record["initialState"], libraries);

    const int buffer = trunc32(libraries.balance->commandBuffer);
    std::multimap<double, Value> byArrival;
    double lastStamp = 0;
    for (const Value& command : record["inputs"].items()) {
        const double stamp = command["timeStamp"].toNumber();
        byArrival.emplace(stamp + static_cast<double>(random() % (2 * buffer + 1)),
                          Value::object({{"input", command}}));
        lastStamp = std::max(lastStamp, stamp);
    }
    int frame = 0;
    for (double now = 0; now < lastStamp + AFTER_LAST_COMMAND && !manager->getState(trunc32(now))->gameState->gameEnded;
         now += FRAMES[frame++ % std::size(FRAMES)]) {
        while (!byArrival.empty() && byArrival.begin()->first <= now)
            manager->pushInput(byArrival.extract(byArrival.begin()).mapped());
    }
}

void playCrowd(const CrowdSource& source, int unitCount, int steps, double seed)
{
    LogicCore core;
    core.load(source.initialState, source.libraries);
    core.world->state = crowdedState(core, source.kinds, unitCount, seed);
    for (int step = 0; step < steps; ++step)
        core.world->advance(core.libraries.balance->stepSize);
}

/// An emote of the first player: it changes nothing on the field.
Value emote(const Value& state, int id, double stamp)
{
    const Value smile = Value::object(
        {{"localId", 0}, {"action", 8}, {"timeStamp", 0}, {"id", 0}, {"pid", ""}, {"smileId", 1}, {"isSmile", true}});
    return Value::object({{"input", Value::object({{"localId", id},
                                                   {"action", 6},
                                                   {"timeStamp", stamp},
                                                   {"id", id},
                                                   {"pid", state["players"][0]},
                                                   {"cheat", "pushUnknownCmd"},
                                                   {"params", Value::array({smile})}})}});
}

/// A crowd through the lock-step client, with commands that arrive late and send it back.
void rollBackCrowd(const Value& record)
{
    LogicCore core;
    core.loadRecord(record);
    const Value state = crowdedState(core, ROLLBACK_UNITS)->toJSON();
    const auto manager = create<game::LockStepManager>(false);
    manager->init(state, core.libraries);
    const int buffer = trunc32(core.libraries.balance->commandBuffer);
    int now = 2 * buffer;
    for (int command = 0; command < ROLLBACK_COMMANDS; ++command) {
        now += 250;
        manager->getState(now);
        manager->pushInput(emote(state, command, now - buffer - BEYOND_BUFFER[command % std::size(BEYOND_BUFFER)]));
        manager->getState(now + 1);
    }
    if (manager->paradoxCount != ROLLBACK_COMMANDS)
        throw Error(
            fmt::format("{} of {} late commands sent the crowd back", manager->paradoxCount, ROLLBACK_COMMANDS));
}

void train()
{
    const std::vector<Value> records = recordsIn(RECORDS);
    std::mt19937 random(SEED);
    for (const Value& record : records) {
        playStraight(record);
        playLate(record, random);
    }
    for (const CrowdSource& source : {recordCrowd(), gameCrowd()}) {
        for (const auto& crowd : CROWDS) {
            for (int start = 0; start < crowd.starts; ++start)
                playCrowd(source, crowd.units, crowd.steps, SEED + start);
        }
    }
    rollBackCrowd(readRecord(std::filesystem::path(RECORDS) / "melee.json"));
}

} // namespace

int main()
{
    try {
        train();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "battle-training: " << replaceAll(error.what(), "\n", " ") << '\n';
        return 1;
    }
}
