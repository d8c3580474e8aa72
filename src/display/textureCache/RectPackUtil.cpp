/*
 * Packs rectangles by filling the free area that lies highest. The rectangles wait in order of
 * size, and the first that fits goes to the area's top left corner, which pushes the free edge
 * there down. When none fits, the area is given up to a neighbour and the search goes on with the
 * next highest. The padding is added to each rectangle's width and height, and the areas start one
 * padding in, so the gaps need no further care.
 */
#include "display/textureCache/RectPackUtil.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace mq::display {

namespace {

constexpr int TALL_ASPECT = 4;

/// The free space as a skyline: areas from left to right, each free from its `y` downward.
class AreaList {
public:
    struct Area {
        int x;
        int y;
        int width;
    };

    explicit AreaList(Area first) : _areas{first} {}

    const Area& operator[](std::size_t index) const { return _areas[index]; }

    /// The area that is free from furthest up; the leftmost among equals.
    std::size_t findAreaWithMaxHeight() const
    {
        return std::ranges::min_element(_areas, {}, &Area::y) - _areas.begin();
    }
    int bottom() const { return std::ranges::max(_areas, {}, &Area::y).y; }

    // 30x20 put into an area at (2, 2) that is 100 wide leaves one at (2, 22) of width 30 and one
    // at (32, 2) of width 70.
    void splitAreaByRect(std::size_t index, int width, int height)
    {
        const Area area = _areas[index];
        _areas[index] = {area.x, area.y + height, width};
        if (area.width > width)
            _areas.insert(_areas.begin() + index + 1, {area.x + width, area.y, area.width - width});
    }

    /// Gives up an area that nothing fits. A single area is never merged, because everything fits it.
    void mergeAreaToHighestAdjacentArea(std::size_t index)
    {
        // The merged area keeps the neighbour's `y`, so the higher neighbour wastes less of the
        // space given up. At equal heights the left one is taken.
        const bool toRight = index == 0 || (index + 1 < _areas.size() && _areas[index + 1].y < _areas[index - 1].y);
        Area& neighbour = _areas[toRight ? index + 1 : index - 1];
        neighbour.width += _areas[index].width;
        neighbour.x = std::min(neighbour.x, _areas[index].x);
        _areas.erase(_areas.begin() + index);
    }

private:
    std::vector<Area> _areas;
};

int toPowerOfTwo(int value)
{
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(1, value))));
}

std::vector<Rectangle*> largestFirst(std::span<Rectangle> rectangles)
{
    std::vector<Rectangle*> sorted;
    for (Rectangle& rectangle : rectangles)
        sorted.push_back(&rectangle);
    // By width plus height, then by width: 30x10 goes before 10x30. Sorting pointers leaves the
    // caller's order as it was.
    std::ranges::stable_sort(sorted, std::greater(), [](const Rectangle* rectangle) {
        return std::pair(trunc32(rectangle->width + rectangle->height), trunc32(rectangle->width));
    });
    return sorted;
}

int blockWidth(std::span<const Rectangle> rectangles, int padding, int wantedWidth)
{
    double totalArea = 0;
    int largestWidth = 0;
    for (const Rectangle& rectangle : rectangles) {
        totalArea = std::trunc(totalArea + (rectangle.width + padding) * (rectangle.height + padding));
        largestWidth = std::max(largestWidth, trunc32(rectangle.width));
    }
    // Aims at a square: four of 10x10 with padding 2 take 4 * 144 = 576, whose root 24 gives a
    // width of 26.
    const int width = wantedWidth == 0 ? trunc32(std::ceil(std::sqrt(totalArea))) + padding : wantedWidth;
    // Room for the widest rectangle with a gap on both sides. packRects() depends on it to end:
    // once all areas have merged into one, every rectangle must fit that.
    return std::max(width, largestWidth + 2 * padding);
}

} // namespace

std::optional<Rectangle> RectPackUtil::packRects(std::span<Rectangle> rectangles, int padding, int width,
                                                 bool limitTall, bool powersOfTwo)
{
    if (rectangles.empty())
        return std::nullopt;
    width = blockWidth(rectangles, padding, width);
    if (powersOfTwo)
        width = toPowerOfTwo(width);

    const auto paddedSize = [&](const Rectangle* rectangle) {
        return std::pair(trunc32(rectangle->width) + padding, trunc32(rectangle->height) + padding);
    };
    AreaList areas({padding, padding, width - padding});
    std::vector<Rectangle*> waiting = largestFirst(rectangles);
    while (!waiting.empty()) {
        const std::size_t index = areas.findAreaWithMaxHeight();
        const AreaList::Area area = areas[index];
        const auto fitting = std::ranges::find_if(waiting, [&](const Rectangle* rectangle) {
            const auto [paddedWidth, paddedHeight] = paddedSize(rectangle);
            // Tall is judged with the padding: 10x60 with padding 2 counts as 12x62, and 62 is
            // more than 48. The leftmost area has no left neighbour, so the limit does not apply
            // there.
            const bool sticksOut =
                paddedHeight > TALL_ASPECT * paddedWidth && index > 0 && area.y + paddedHeight > areas[index - 1].y;
            return paddedWidth <= area.width && !(limitTall && sticksOut);
        });
        if (fitting == waiting.end()) {
            areas.mergeAreaToHighestAdjacentArea(index);
            continue;
        }
        (*fitting)->x = area.x;
        (*fitting)->y = area.y;
        const auto [paddedWidth, paddedHeight] = paddedSize(*fitting);
        areas.splitAreaByRect(index, paddedWidth, paddedHeight);
        waiting.erase(fitting);
    }

    const int height = areas.bottom() + padding;
    return Rectangle{0, 0, static_cast<double>(width),
                     static_cast<double>(powersOfTwo ? toPowerOfTwo(height) : height)};
}

} // namespace mq::display
