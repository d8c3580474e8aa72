#pragma once

#include "game/logicServer/math/Dot.h"

#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace mq::battle {

/// Field cells that hold the indices of the points standing in them, so that a search near a point need not walk every
/// list. It only narrows a search: the caller still applies its own exact test, in list order (see `OrderedIndices`),
/// so the rules give the same bits with it as without it.
class UnitGrid {
public:
    /// Cells of `cellSize` over a field of that size. What stands outside the field belongs to the border cells, and a
    /// point with a coordinate that is not finite to none.
    void build(double sizeX, double sizeY, double cellSize, std::span<const Dot> points);
    /// Whether the point is in the cell where the index was placed.
    bool isPlacedAt(std::size_t index, const Dot& at) const { return _cellOf[index] == cellAt(at); }
    /// A list for the points of the next build, to be reused from one build to the next.
    std::vector<Dot>& scratchPoints() { return _points; }

    /// Calls `visit(std::size_t index)`, in no order, for every index in the cells that the square of that centre and
    /// half side touches: at least those whose point lies in the square. Both must be finite.
    template <class Visit> void forEachInSquare(const Dot& centre, double halfSide, Visit visit) const
    {
        forEachCellInSquare(centre, halfSide, [&](std::span<const std::uint32_t> cell) {
            for (const std::uint32_t index : cell)
                visit(std::size_t{index});
        });
    }
    /// The same by cells: calls `visit(std::span<const std::uint32_t>)` with the indices of each, in increasing order.
    template <class Visit> void forEachCellInSquare(const Dot& centre, double halfSide, Visit visit) const
    {
        const int left = column(centre.x - halfSide);
        const int right = column(centre.x + halfSide);
        const int bottom = row(centre.y + halfSide);
        for (int y = row(centre.y - halfSide); y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const std::size_t cell = index(x, y);
                visit(std::span(_indices).subspan(static_cast<std::size_t>(_starts[cell]),
                                                  static_cast<std::size_t>(_starts[cell + 1] - _starts[cell])));
            }
        }
    }

private:
    static constexpr int NOWHERE = -1;

    int column(double x) const { return clampedCell(x * _perCell, _columns); }
    int row(double y) const { return clampedCell(y * _perCell, _rows); }
    /// Of a cell that column() and row() gave, which are never negative.
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(x);
    }
    int cellAt(const Dot& at) const;
    /// Monotonic in `at`, so a point inside a square is never in a cell outside the square's cells.
    static int clampedCell(double at, int count);

    double _perCell = 1;
    int _columns = 1;
    int _rows = 1;
    std::vector<Dot> _points;
    std::vector<int> _cellOf;
    /// Where each cell's indices begin in `_indices`, cell by cell along the rows, and where the last one ends.
    std::vector<int> _starts;
    std::vector<int> _ends;
    std::vector<std::uint32_t> _indices;
};

/// A set of indices below a bound, handed back in increasing order: candidates that a grid finds in any order are
/// put back in the order of their list, which is the order of the rules.
class OrderedIndices {
public:
    void reset(std::size_t count) { _words.assign((count + 63) / 64, 0); }
    void add(std::size_t index) { _words[index / 64] |= std::uint64_t{1} << (index % 64); }
    /// Adds the index when `yes`, without a branch that a processor would have to guess.
    void addIf(std::size_t index, bool yes) { _words[index / 64] |= std::uint64_t{yes} << (index % 64); }
    /// Calls `visit(std::size_t index)` for each in increasing order, and empties the set.
    template <class Visit> void takeEach(Visit visit)
    {
        for (std::size_t word = 0; word < _words.size(); ++word) {
            for (std::uint64_t bits = std::exchange(_words[word], 0); bits != 0; bits &= bits - 1)
                visit(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
        }
    }

private:
    std::vector<std::uint64_t> _words;
};

} // namespace mq::battle
