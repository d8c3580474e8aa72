#pragma once

#include <array>
#include <string_view>

namespace mq::game {

/// Names every screen of the game, for code that must tell screens apart without including them.
enum class ScreenKind {
    Achievements,
    Arena,
    ArenaDropInfo,
    Battle,
    BattleChoice,
    BattleSearch,
    Blocked,
    Boss,
    CardBuy,
    CardInfo,
    Cards,
    ChestInfo,
    ChooseClanLeader,
    Clan,
    ClanInfo,
    Default,
    Drop,
    Editor,
    Journal,
    Market,
    Player,
    PlayerLevelUp,
    PVE,
    ReplayTV,
    RequestCards,
    Top,
};

/// The name of the screen's class without "Screen".
std::string_view nameOf(ScreenKind kind);

/// The screens of the bottom menu, from left to right.
inline constexpr std::array TAB_SCREENS{ScreenKind::Market, ScreenKind::Cards, ScreenKind::BattleChoice,
                                        ScreenKind::Clan, ScreenKind::PVE};

/// The place in TAB_SCREENS, or -1.
int tabIndexOf(ScreenKind kind);

} // namespace mq::game
