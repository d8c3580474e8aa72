/*
 * Holds the palette as compile-time constants, together with the subset that random() draws from.
 */
#pragma once

#include <array>
#include <cstdint>

/// Named colours, as 0xRRGGBB.
namespace mq::game::Colors {

inline constexpr std::uint32_t GREEN = 0x00FF00;
inline constexpr std::uint32_t RED = 0x812820;
inline constexpr std::uint32_t BLACK = 0x000000;
inline constexpr std::uint32_t ALMOST_BLACK = 0x221A17;
inline constexpr std::uint32_t WHITE = 0xFFFFFF;
inline constexpr std::uint32_t GRAY = 0x807863;
/// With its alpha in the top byte.
inline constexpr std::uint32_t ALPHA_GRAY = 0xF5000000;
inline constexpr std::uint32_t ANTIQUE = 0xCCA885;
inline constexpr std::uint32_t MUD = 0x7A6027;
inline constexpr std::uint32_t SWAMP = 0x385931;
inline constexpr std::uint32_t CRIMSON = 0x801C13;
inline constexpr std::uint32_t SKIN = 0xF5F5DC;
inline constexpr std::uint32_t YELLOW = 0xFFFF00;

// ALMOST_BLACK, ALPHA_GRAY, SKIN and YELLOW are left out, so random() does not return them. A
// colour added here joins the draw without further changes, as the array's size follows from its
// entries.
inline constexpr std::array list{GREEN, RED, BLACK, WHITE, GRAY, ANTIQUE, MUD, SWAMP, CRIMSON};

/// One of `list`.
std::uint32_t random();

} // namespace mq::game::Colors
