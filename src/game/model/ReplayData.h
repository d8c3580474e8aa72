#pragma once

#include "game/logicServer/commands/BaseCommand.h"
#include "game/logicServer/lib/BattleLibs.h"

namespace mq::game {

struct ShortReplay;

/// Everything needed to play a battle again.
struct ReplayData {
    /// Where the player found the replay; the server counts views by it.
    static constexpr const char* ORIGIN_TV = "tv";
    static constexpr const char* ORIGIN_CLAN = "clan";
    static constexpr const char* ORIGIN_JOURNAL = "self";

    /// Reads a whole record, which brings libraries of its own.
    ReplayData& parse(const Value& json);
    void parseInputs(const Value& records);

    /// In the order of their stamps.
    std::vector<Ref<battle::BaseCommand>> inputs;
    battle::BattleLibs libs;
    Value initialState;
    /// Only a replay that came from the server has one.
    Ref<ShortReplay> info;
};

} // namespace mq::game
