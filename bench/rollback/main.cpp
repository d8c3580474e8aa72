// What a late command costs: going back to a snapshot of a crowded field and simulating the lost steps again, alone
// and as the lock-step client does it; and the memory that the client's kept states take.

#include "../battle/Crowd.h"
#include "game/model/LockStepManager.h"

#include <fmt/format.h>
#include <malloc.h>

#include <vector>

namespace {

using namespace mq;
using namespace mq::battle;

constexpr int UNITS = 60;
constexpr int LATE_AT = 8000, LATENESS = 1000;
constexpr int HELD_AFTER = 60'000;

struct Crowd {
    LogicCore core;
    Value state;
};

Crowd crowd(int unitCount)
{
    Crowd result;
    result.core.loadRecord(readRecord(std::filesystem::path(RECORDS) / "melee.json"));
    result.state = crowdedState(result.core, unitCount)->toJSON();
    return result;
}

/// An emote: it changes nothing on the field, so that every run has the same work to do.
Value emote(const Value& state, double stamp)
{
    const Value smile = Value::object(
        {{"localId", 0}, {"action", 8}, {"timeStamp", 0}, {"id", 0}, {"pid", ""}, {"smileId", 1}, {"isSmile", true}});
    return Value::object({{"input", Value::object({{"localId", 0},
                                                   {"action", 6},
                                                   {"timeStamp", stamp},
                                                   {"id", 0},
                                                   {"pid", state["players"][0]},
                                                   {"cheat", "pushUnknownCmd"},
                                                   {"params", Value::array({smile})}})}});
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Milliseconds of the request for a state that follows a command a second late: the rollback and every step since.
std::vector<double> timeLateCommand(const Crowd& field)
{
    std::vector<double> times;
    for (int run = 0; run < RUNS; ++run) {
        const auto manager = create<game::LockStepManager>(false);
        manager->init(field.state, field.core.libraries);
        manager->getState(LATE_AT);
        manager->pushInput(emote(field.state, LATE_AT - LATENESS));
        times.push_back(millisecondsOf([&] { manager->getState(LATE_AT + 1); }));
        if (manager->paradoxCount != 1)
            throw Error("the late command caused no rollback");
    }
    return times;
}

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

double kilobytesOf(std::size_t bytes)
{
    return static_cast<double>(bytes) / 1024;
}

} // namespace

int main()
{
    fmt::print("rollback.restore_ms {:.3f} ms\n", timeCrowd(UNITS, 0));
    fmt::print("rollback.ms_120_steps {:.2f} ms\n", timeCrowd(UNITS, 120));

    const Crowd field = crowd(UNITS);
    const std::vector<double> late = timeLateCommand(field);
    fmt::print("rollback.late_1s_ms_{} {:.3f} ms\n", UNITS, std::ranges::min(late));
    fmt::print("rollback.late_1s_ms_{}_median {:.3f} ms\n", UNITS, median(late));

    const std::size_t beforeCopy = heapInUse();
    const Ref<WorldState> copy = field.core.world->state->snapshot();
    fmt::print("rollback.kept_state_kb_{} {:.0f} kB\n", UNITS, kilobytesOf(heapInUse() - beforeCopy));

    // The world, the recent states and the snapshots of a minute of battle.
    const std::size_t beforeManager = heapInUse();
    const auto manager = create<game::LockStepManager>(false);
    manager->init(field.state, field.core.libraries);
    manager->getState(HELD_AFTER);
    fmt::print("rollback.held_kb_{} {:.0f} kB\n", UNITS, kilobytesOf(heapInUse() - beforeManager));
}
