// rollback-drill [--battles N] [--seed S] [--records FOLDER]
// Plays N generated battles from seed S on through the lock-step client: a forced rollback after every step, and
// late, shuffled arrivals with snapshots at the usual cadence and after every step. Prints the counts, or the seed and
// the first difference.

#include "tools/rollback-drill/RollbackDrill.h"

#include "platform/core/Text.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace {

using namespace mq;

constexpr int PROGRESS_EVERY = 100;

void printCounts(const game::DrillCounts& counts)
{
    fmt::print("{} battles, {} forced rollbacks over {} steps simulated again, {} late arrivals, {} rollbacks for "
               "them, {} seconds compared with a straight replay\n",
               counts.battles, counts.forcedRollbacks, counts.steps, counts.lateArrivals, counts.lateRollbacks,
               counts.comparedSeconds);
}

/// The first difference, or nothing.
std::optional<std::string> drill(game::RollbackDrill& drill, std::uint32_t seed)
{
    const game::DrilledBattle battle = drill.generate(seed);
    // The forced rollbacks find their states in the recent ones or among the snapshots, by turns.
    if (auto difference = drill.syncTest(battle, seed, seed % 2 == 0))
        return difference;
    for (const bool everyStep : {false, true})
        if (auto difference = drill.lateArrivals(battle, seed, everyStep))
            return difference;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    // Whatever goes wrong, setting up the flags included, ends in one line on the error stream.
    try {
        CLI::App app("Drills the lock-step client's rollbacks over generated battles.");
        int battles = 1000;
        std::uint32_t seed = 1;
        std::string records = "tests/battle/records";
        app.add_option("--battles", battles, "How many battles")->check(CLI::PositiveNumber);
        app.add_option("--seed", seed, "The seed of the first battle; the others follow it");
        app.add_option("--records", records, "The recorded battles to start from");
        CLI11_PARSE(app, argc, argv);

        game::RollbackDrill rollbacks(records);
        for (int i = 0; i < battles; ++i) {
            if (const auto difference = drill(rollbacks, seed + i)) {
                std::cerr << "rollback-drill: " << *difference << '\n';
                return 1;
            }
            if ((i + 1) % PROGRESS_EVERY == 0)
                printCounts(rollbacks.counts);
        }
        printCounts(rollbacks.counts);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "rollback-drill: " << replaceAll(error.what(), "\n", " ") << '\n';
        return 1;
    }
}
