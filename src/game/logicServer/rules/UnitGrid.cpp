/*
 * Sorts points into square cells by counting, so that one flat list of indices serves all cells.
 * build() finds the cell of each point, turns the counts per cell into offsets and then places the
 * indices. cellAt() decides the cell both there and in isPlacedAt(), so the two agree until a
 * point crosses into another cell.
 */
#include "game/logicServer/rules/UnitGrid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mq::battle {

void UnitGrid::build(double sizeX, double sizeY, double cellSize, std::span<const Dot> points)
{
    _perCell = 1 / cellSize;
    _columns = std::max(1, static_cast<int>(std::ceil(sizeX * _perCell)));
    _rows = std::max(1, static_cast<int>(std::ceil(sizeY * _perCell)));
    _starts.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows) + 1, 0);
    _cellOf.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        _cellOf[i] = cellAt(points[i]);
        if (_cellOf[i] != NOWHERE)
            ++_starts[static_cast<std::size_t>(_cellOf[i]) + 1];
    }
    // Counts were written one slot to the right: 2, 0 and 3 points stand as 0, 2, 0, 3 and sum to
    // 0, 2, 2, 5, so a cell runs from its own entry to the next one.
    std::partial_sum(_starts.begin(), _starts.end(), _starts.begin());
    _indices.resize(static_cast<std::size_t>(_starts.back()));
    // In increasing order within each cell.
    _ends.assign(_starts.begin(), _starts.end() - 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (_cellOf[i] != NOWHERE)
            _indices[static_cast<std::size_t>(_ends[static_cast<std::size_t>(_cellOf[i])]++)] =
                static_cast<std::uint32_t>(i);
    }
}

int UnitGrid::clampedCell(double at, int count)
{
    // Clamped as a double first: the cast of a value beyond an int's range is undefined.
    return static_cast<int>(std::clamp(std::floor(at), 0.0, static_cast<double>(count - 1)));
}

int UnitGrid::cellAt(const Dot& at) const
{
    // A NaN would pass through the clamp unchanged, and casting it to int is undefined.
    if (!std::isfinite(at.x) || !std::isfinite(at.y))
        return NOWHERE;
    return row(at.y) * _columns + column(at.x);
}

} // namespace mq::battle
