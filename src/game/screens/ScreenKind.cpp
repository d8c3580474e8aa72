/*
 * Gives each screen kind its name and its place in the bottom menu.
 */
#include "game/screens/ScreenKind.h"

#include <algorithm>

namespace mq::game {

std::string_view nameOf(ScreenKind kind)
{
    static constexpr std::string_view NAMES[] = {
        "Achievements",  "Arena",   "ArenaDropInfo", "Battle",       "BattleChoice", "BattleSearch",     "Blocked",
        "Boss",          "CardBuy", "CardInfo",      "Cards",        "ChestInfo",    "ChooseClanLeader", "Clan",
        "ClanInfo",      "Default", "Drop",          "Editor",       "Journal",      "Market",           "Player",
        "PlayerLevelUp", "PVE",     "ReplayTV",      "RequestCards", "Top"};
    // Catches a kind added without a name, but not a wrong order: names are found by position, so
    // Arena, with value 1, must stay second.
    static_assert(std::size(NAMES) == static_cast<std::size_t>(ScreenKind::Top) + 1);
    return NAMES[static_cast<std::size_t>(kind)];
}

int tabIndexOf(ScreenKind kind)
{
    const auto found = std::ranges::find(TAB_SCREENS, kind);
    // Cards gives 1, while Arena, which has no tab, gives -1.
    return found == TAB_SCREENS.end() ? -1 : static_cast<int>(found - TAB_SCREENS.begin());
}

} // namespace mq::game
