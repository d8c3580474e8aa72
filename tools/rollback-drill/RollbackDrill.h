#pragma once

#include "game/logicServer/WorldLogic.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace mq::game {

/// A generated battle: one of the recorded battles' starts and libraries, with commands of every kind at new stamps.
struct DrilledBattle {
    std::string recordName;
    Value initialState;
    battle::BattleLibs libs;
    /// Bare command records, ascending by stamp and numbered in that order, as the server hands them out.
    std::vector<Value> commands;
    /// World time that the drills play up to.
    double length = 0;
};

/// What the drills have done so far.
struct DrillCounts {
    long long battles = 0;
    long long steps = 0;
    long long forcedRollbacks = 0;
    long long lateArrivals = 0;
    long long lateRollbacks = 0;
    long long comparedSeconds = 0;
};

/// Drills of the lock-step client over generated battles. Each drill returns the first difference that it finds, in
/// words, or nothing.
class RollbackDrill {
public:
    /// Reads the recorded battles and their states from that folder.
    explicit RollbackDrill(const std::filesystem::path& records);

    /// The battle of that seed. Cards come from the record's own plays; times, states, cheats and emotes are made.
    DrilledBattle generate(std::uint32_t seed);

    /// Every command known in time; after every step a forced rollback of 1 to 8 steps, and the state simulated
    /// again must be the one that was left, to the bit.
    std::optional<std::string> syncTest(const DrilledBattle& battle, std::uint32_t seed, bool snapshotEveryStep);

    /// Each command arrives late by a random time inside or beyond the command buffer, those of one frame in
    /// shuffled order, over frames of 5 to 45 ms. At every second the state must be that of a straight replay of the
    /// same commands.
    std::optional<std::string> lateArrivals(const DrilledBattle& battle, std::uint32_t seed, bool snapshotEveryStep);

    DrillCounts counts;

private:
    struct Record {
        std::string name;
        Value initialState;
        battle::BattleLibs libs;
        /// The record's own card plays and player abilities, which fit its players and libraries.
        std::vector<Value> plays;
        /// Whole states of this battle, for state commands.
        std::vector<Value> states;
    };

    Value makeCommand(const Record& record, std::mt19937& random) const;

    std::vector<Record> _records;
};

} // namespace mq::game
