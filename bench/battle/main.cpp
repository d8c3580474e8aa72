// How fast battles are simulated. Reads the recorded battles of the tests and the game's data, so it runs from the
// repository's root.

#include "Crowd.h"

#include <fmt/format.h>

namespace {

using namespace mq;
using namespace mq::battle;

constexpr int CROWD_STEPS = 200;

// A time stamp of 180000 reached in 90 ms gives 2000. The highest run counts, because a
// disturbance can only lower the figure.
double realtimeFactor(const Value& record)
{
    double best = 0;
    for (int run = 0; run < RUNS; ++run) {
        // Advancing changes the core, so each run loads a fresh one, outside the timed call.
        LogicCore core;
        core.loadRecord(record);
        const double spent = millisecondsOf([&] { core.advanceTo(Infinity); });
        best = std::max(best, core.world->state->timeStamp / spent);
    }
    return best;
}

double stepMicroseconds(const CrowdSource& crowd, int unitCount)
{
    // 4 ms for 200 steps make 20 us a step, a share of the snapshot's restoring included.
    return timeCrowd(crowd, unitCount, CROWD_STEPS) * 1000 / CROWD_STEPS;
}

} // namespace

int main()
{
    // Stays infinite if the folder holds no record.
    double slowest = Infinity;
    for (const auto& entry : std::filesystem::directory_iterator(RECORDS)) {
        if (entry.path().extension() == ".json")
            slowest = std::min(slowest, realtimeFactor(readRecord(entry.path())));
    }
    fmt::print("battle.realtime_factor {:.0f} x\n", slowest);

    const CrowdSource records = recordCrowd();
    for (const int unitCount : {20, 60, 200, 500})
        fmt::print("battle.step_us_{} {:.1f} us\n", unitCount, stepMicroseconds(records, unitCount));
    fmt::print("battle.step_us_200_game_cards {:.1f} us\n", stepMicroseconds(gameCrowd(), 200));
}
