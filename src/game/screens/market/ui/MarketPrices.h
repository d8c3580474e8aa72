#pragma once

#include "display/components/gpu/textArea/NativeTextArea.h"
#include "platform/gpu/Image.h"

#include <cstdint>

/// How the market and the card purchase show a price.
namespace mq::game {

inline constexpr std::uint32_t AFFORDABLE_PRICE_COLOR = 0xFFFFFF;
inline constexpr std::uint32_t UNAFFORDABLE_PRICE_COLOR = 0xFC432F;
inline constexpr std::uint32_t PRICE_CAPTION_COLOR = 0xBDBDBB;
/// Where the price caption of a chest or a gold tile begins.
inline constexpr int PRICE_TOP = 436;

constexpr std::uint32_t priceColor(bool canPay)
{
    return canPay ? AFFORDABLE_PRICE_COLOR : UNAFFORDABLE_PRICE_COLOR;
}

/// Centres the caption, and below it the money icon with the price beside it, in a tile of that width.
void placePriceLine(const Ref<display::NativeTextArea>& caption, const Ref<gpu::Image>& icon,
                    const Ref<display::NativeTextArea>& price, int tileWidth);

} // namespace mq::game
