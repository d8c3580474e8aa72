/*
 * Places an icon and its price as one line under a caption.
 */
#include "game/screens/market/ui/MarketPrices.h"

#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void placePriceLine(const Ref<display::NativeTextArea>& caption, const Ref<gpu::Image>& icon,
                    const Ref<display::NativeTextArea>& price, int tileWidth)
{
    using namespace LayoutUtil;
    moveToCenterX(caption, LayoutUtil::halfOf(tileWidth));
    moveRightOf(price, icon, 6);
    moveToSameCenterY(price, icon);
    // Grouped only once the price stands beside the icon, so centring keeps the gap of 6 between
    // them.
    const LayoutGroup line(icon, price);
    moveToCenterX(line, LayoutUtil::halfOf(tileWidth));
    moveBelow(line, caption, 2);
}

} // namespace mq::game
