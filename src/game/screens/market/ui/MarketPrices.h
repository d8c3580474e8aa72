#pragma once

#include <cstdint>

/// How the market and the card purchase show a price.
namespace mq::game {

inline constexpr std::uint32_t AFFORDABLE_PRICE_COLOR = 0xFFFFFF;
inline constexpr std::uint32_t UNAFFORDABLE_PRICE_COLOR = 0xFC432F;
inline constexpr std::uint32_t PRICE_CAPTION_COLOR = 0xBDBDBB;

constexpr std::uint32_t priceColor(bool canPay)
{
    return canPay ? AFFORDABLE_PRICE_COLOR : UNAFFORDABLE_PRICE_COLOR;
}

} // namespace mq::game
