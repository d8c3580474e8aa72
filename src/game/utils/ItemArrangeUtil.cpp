/*
 * Fills rows from left to right, starting a new one when the next item would not fit, and then
 * shifts each row by its spare room. The shift needs a second pass, as a row's width is known only
 * once the row is complete.
 */
#include "game/utils/ItemArrangeUtil.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace mq::game::ItemArrangeUtil {

namespace {

struct ItemCarrierLine {
    int posY = 0;
    int width = 0;
    std::vector<Ref<gpu::DisplayObject>> items;
};

void alignLine(const ItemCarrierLine& line, int width, int align)
{
    // Never negative, so a row wider than the area stays at its starting x instead of moving left.
    const int room = std::max(width - line.width, 0);
    const int offset = align == ItemArrangeUtilParams::ALIGN_CENTER  ? room / 2
                       : align == ItemArrangeUtilParams::ALIGN_RIGHT ? room
                                                                     : 0;
    for (const auto& item : line.items)
        item->setX(item->x() + offset);
}

} // namespace

void apply(double width, const Ref<gpu::DisplayObjectContainer>& container,
           const std::vector<Ref<gpu::DisplayObject>>& items, const ItemArrangeUtilParams& params)
{
    std::vector<ItemCarrierLine> lines{{.posY = params.startY}};
    int x = params.startX;
    // A copy, since the items may be the container's own list of children.
    for (const auto& item : std::vector(items)) {
        const double itemWidth = item->width();
        // With a width of 100, items of 40 and an intervalX of 10, two items bring the row to 100
        // and the third starts a new row.
        if (lines.back().width + itemWidth > width) {
            lines.push_back({.posY = lines.back().posY + params.intervalY});
            x = params.startX;
        }
        ItemCarrierLine& line = lines.back();
        item->setPosition(x, line.posY);
        // Positions are kept whole: 0 + 40.6 + 10 becomes 50.
        x = trunc32(x + itemWidth + params.intervalX);
        line.width = trunc32(line.width + itemWidth + params.intervalX);
        line.items.push_back(item);
        container->addChild(item);
    }
    for (const ItemCarrierLine& line : lines)
        alignLine(line, trunc32(width), params.align);
}

} // namespace mq::game::ItemArrangeUtil
