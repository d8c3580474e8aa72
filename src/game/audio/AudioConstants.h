#pragma once

/// The sounds that the game plays by name. All other ids come from the libraries.
namespace mq::game::AudioConstants {

inline constexpr int BUTTON_CLICK = 3;
inline constexpr int VICTORY = 7;
inline constexpr int MUSIC_FIGHT_1 = 72;
inline constexpr int MUSIC_FIGHT_2 = 73;
inline constexpr int MUSIC_OVERTIME_1 = 74;
inline constexpr int MUSIC_OVERTIME_2 = 75;
inline constexpr int MUSIC_OVERTIME_3 = 76;
inline constexpr int MUSIC_MENU = 77;
inline constexpr int CHANGE_ARENA = 100;
inline constexpr int PVE_END = 101;
inline constexpr int CHEST_OPEN = 102;
inline constexpr int CARD_UPGRADE = 103;
inline constexpr int LEVEL_UP = 104;
inline constexpr int MONEY_UP = 105;

} // namespace mq::game::AudioConstants
