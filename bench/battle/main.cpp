// How fast battles are simulated. Reads the recorded battles of the tests, so it runs from the repository's root.

#include "game/logicServer/LogicCore.h"
#include "platform/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace mq;
using namespace mq::battle;

constexpr const char* RECORDS = "tests/battle/records";
/// The fastest of these runs counts: the others were disturbed by the rest of the machine.
constexpr int RUNS = 15;
constexpr int CROWD_STEPS = 200;
/// Melee and ranged troops of the records' unit library.
constexpr int CROWD_KINDS[] = {11, 12, 15, 18};

Value readRecord(const std::filesystem::path& path)
{
    std::ifstream file(path);
    return parseJson(std::string(std::istreambuf_iterator<char>(file), {}));
}

template <class Work> double millisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double realtimeFactor(const Value& record)
{
    double best = 0;
    for (int run = 0; run < RUNS; ++run) {
        LogicCore core;
        core.loadRecord(record);
        const double spent = millisecondsOf([&] { core.advanceTo(Infinity); });
        best = std::max(best, core.world->state->timeStamp / spent);
    }
    return best;
}

/// Two armies that face each other across the river. Nobody can die, so that their number stays what it is.
Ref<WorldState> crowdedState(LogicCore& core, int unitCount)
{
    GameLogic& logic = core.world->gameLogic;
    RandomInstance random;
    for (int i = 0; i < unitCount; ++i) {
        const bool isFirst = i % 2 == 0;
        const Ref<Unit> unit = core.libraries.unit->getUnit(random.getItem(std::span(CROWD_KINDS)));
        unit->owner = logic.worldState->players[isFirst ? 0 : 1];
        unit->level = 1;
        unit->x = random.getNumberBetween(4, 20);
        unit->y = isFirst ? random.getNumberBetween(21, 26) : random.getNumberBetween(12, 17);
        logic.addUnit(unit);
    }
    logic.gameState->forEachUnitAndBuilding([](const Ref<Unit>& unit) { unit->setStrength(unit->level, 1e9); });
    return core.world->state->snapshot();
}

double microsecondsPerStep(const Value& record, int unitCount)
{
    LogicCore core;
    core.loadRecord(record);
    const Ref<WorldState> start = crowdedState(core, unitCount);
    double best = Infinity;
    for (int run = 0; run < RUNS; ++run) {
        core.world->state = start->snapshot();
        best = std::min(best, millisecondsOf([&] {
                            for (int step = 0; step < CROWD_STEPS; ++step)
                                core.world->advance(core.libraries.balance->stepSize);
                        }));
    }
    return best * 1000 / CROWD_STEPS;
}

} // namespace

int main()
{
    double slowest = Infinity;
    for (const auto& entry : std::filesystem::directory_iterator(RECORDS)) {
        if (entry.path().extension() == ".json")
            slowest = std::min(slowest, realtimeFactor(readRecord(entry.path())));
    }
    fmt::print("battle.realtime_factor {:.0f} x\n", slowest);

    const Value record = readRecord(std::filesystem::path(RECORDS) / "melee.json");
    for (const int unitCount : {20, 60, 200})
        fmt::print("battle.step_us_{} {:.1f} us\n", unitCount, microsecondsPerStep(record, unitCount));
}
