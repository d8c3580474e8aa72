#pragma once

#include <string_view>

namespace mq::game {

/// The kind of a battle, which travels with it from its start to the screen after it.
enum class BattleType { MATCHMAKING, FIENDLY, PVE_NEXT, PVE_RANDOM, TUTORIAL, PRACTICE };

/// The server's name for the kind, in the server's spelling.
constexpr std::string_view nameOf(BattleType type)
{
    constexpr std::string_view names[] = {"matchmaking", "firendly", "normal", "random", "tutorial", "practice"};
    return names[static_cast<int>(type)];
}

constexpr bool isPVE(BattleType type)
{
    return type == BattleType::PVE_NEXT || type == BattleType::PVE_RANDOM;
}

} // namespace mq::game
