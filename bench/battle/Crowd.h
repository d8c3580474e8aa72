#pragma once

#include "game/logicServer/LogicCore.h"
#include "game/logicServer/lib/AttackAbilityLibItem.h"
#include "platform/core/Json.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

/// What the benchmarks of the simulation share: the recorded battles of the tests, and a crowd to simulate.
namespace mq::battle {

inline constexpr const char* RECORDS = "tests/battle/records";
/// The fastest of these runs counts: the others were disturbed by the rest of the machine.
inline constexpr int RUNS = 15;
/// Melee and ranged troops of the records' unit library.
inline constexpr double CROWD_KINDS[] = {11, 12, 15, 18};

inline Value readRecord(const std::filesystem::path& path)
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

/// What a crowd is made of: a start state, the libraries and the kinds of its troops.
struct CrowdSource {
    Value initialState;
    BattleLibs libraries;
    std::vector<double> kinds;
};

/// The troops of the records' unit library.
inline CrowdSource recordCrowd()
{
    const Value record = readRecord(std::filesystem::path(RECORDS) / "melee.json");
    return {
        record["initialState"], BattleLibs::parse(record["libs"]), {std::begin(CROWD_KINDS), std::end(CROWD_KINDS)}};
}

/// The troops of the game's own cards that do nothing but fight, with the game's libraries.
inline CrowdSource gameCrowd()
{
    const std::filesystem::path data = "content/data";
    Value libraries = Value::object({{"field", FieldLibrary::embeddedData()}});
    for (const char* name : {"balance", "unit", "speedClass", "card"})
        libraries.set(name, readRecord(data / (std::string(name) + ".json")));
    CrowdSource crowd{
        readRecord(std::filesystem::path(RECORDS) / "melee.json")["initialState"], BattleLibs::parse(libraries), {}};
    for (const Ref<CardLibItem>& card : crowd.libraries.card->list()) {
        const Ref<UnitLibItem> kind = crowd.libraries.unit->getItem(card->unitId);
        if (kind && !kind->isBuildingOrTower && kind->type != UnitTypeLibrary::NO_TARGET &&
            kind->abilities.size() == 1 && kind->ability<AttackAbilityLibItem>())
            crowd.kinds.push_back(kind->id);
    }
    return crowd;
}

/// Two armies that face each other across the river. Nobody can die, so that their number stays what it is. The seed
/// chooses their kinds and places.
inline Ref<WorldState> crowdedState(LogicCore& core, std::span<const double> kinds, int unitCount,
                                    double seed = RandomInstance{}.seed)
{
    GameLogic& logic = core.world->gameLogic;
    RandomInstance random;
    random.seed = seed;
    for (int i = 0; i < unitCount; ++i) {
        const bool isFirst = i % 2 == 0;
        const Ref<Unit> unit = core.libraries.unit->getUnit(random.getItem(kinds));
        unit->owner = logic.worldState->players[isFirst ? 0 : 1];
        unit->level = 1;
        unit->x = random.getNumberBetween(4, 20);
        unit->y = isFirst ? random.getNumberBetween(21, 26) : random.getNumberBetween(12, 17);
        logic.addUnit(unit);
    }
    logic.gameState->forEachUnitAndBuilding([](const Ref<Unit>& unit) { unit->setStrength(unit->level, 1e9); });
    return core.world->state->snapshot();
}

/// The same of the records' troops.
inline Ref<WorldState> crowdedState(LogicCore& core, int unitCount)
{
    return crowdedState(core, CROWD_KINDS, unitCount);
}

/// Milliseconds to restore a snapshot of such a crowd and take that many steps from it.
inline double timeCrowd(const CrowdSource& source, int unitCount, int steps)
{
    LogicCore core;
    core.load(source.initialState, source.libraries);
    const Ref<WorldState> start = crowdedState(core, source.kinds, unitCount);
    const auto simulate = [&] {
        core.world->state = start->snapshot();
        for (int step = 0; step < steps; ++step)
            core.world->advance(core.libraries.balance->stepSize);
    };
    double best = Infinity;
    for (int run = 0; run < RUNS; ++run)
        best = std::min(best, millisecondsOf(simulate));
    return best;
}

inline double timeCrowd(int unitCount, int steps)
{
    return timeCrowd(recordCrowd(), unitCount, steps);
}

} // namespace mq::battle
