#pragma once

/// The ids by which a card's library item lists its stat rows.
namespace mq::game::CardStatType {

inline constexpr int HEALTH = 1;
inline constexpr int DAMAGE = 2;
inline constexpr int DAMAGE_PER_SECOND = 3;
inline constexpr int HIT_SPEED = 4;
inline constexpr int TARGETS = 5;
inline constexpr int MOVEMENT_SPEED = 6;
inline constexpr int RANGE = 7;
inline constexpr int DEPLOV_TIME = 8;
inline constexpr int COUNT = 9;
inline constexpr int AREA_DAMAGE = 10;
inline constexpr int DEATH_DAMAGE = 11;
inline constexpr int TROOP_LEVEL = 12;
inline constexpr int LIFE_TIME = 13;
inline constexpr int RADIUS = 15;
inline constexpr int DAMAGE_MAIN_TOWER = 16;
inline constexpr int HASTE = 17;
inline constexpr int FREEZE_TIME = 18;
/// Has no row of its own.
inline constexpr int DECELERATION = 19;
inline constexpr int CLONE_COMMON = 20;
inline constexpr int CLONE_RARE = 21;
inline constexpr int CLONE_EPIC = 22;
inline constexpr int CLONE_LEGEND = 23;
inline constexpr int MANA_REGEN_SPEED = 24;
inline constexpr int UNITS_SPAWN_CD = 25;
inline constexpr int MANA_REGEN_AMOUNT = 26;

} // namespace mq::game::CardStatType
