#pragma once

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

} // namespace mq::game
