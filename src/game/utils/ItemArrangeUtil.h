#pragma once

#include "platform/gpu/DisplayObjectContainer.h"

#include <vector>

namespace mq::game {

struct ItemArrangeUtilParams {
    static constexpr int ALIGN_LEFT = 0;
    static constexpr int ALIGN_CENTER = 1;
    static constexpr int ALIGN_RIGHT = 2;

    int startX = 0;
    int startY = 0;
    /// From one row's y to the next: a pitch, not a gap.
    int intervalY = 0;
    /// The space after each item. The last one's counts in its row's width too.
    int intervalX = 0;
    int align = ALIGN_CENTER;
};

/// Lays items out in rows, in reading order.
namespace ItemArrangeUtil {

/// Adds the items to the container, in rows no wider than `width`.
void apply(double width, const Ref<gpu::DisplayObjectContainer>& container,
           const std::vector<Ref<gpu::DisplayObject>>& items, const ItemArrangeUtilParams& params = {});

template <class Item>
void apply(double width, const Ref<gpu::DisplayObjectContainer>& container, const std::vector<Ref<Item>>& items,
           const ItemArrangeUtilParams& params = {})
{
    apply(width, container, std::vector<Ref<gpu::DisplayObject>>(items.begin(), items.end()), params);
}

} // namespace ItemArrangeUtil

} // namespace mq::game
