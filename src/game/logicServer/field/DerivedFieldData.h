#pragma once

#include "game/logicServer/field/FieldLibItem.h"
#include "game/logicServer/state/Unit.h"

#include <algorithm>
#include <cstdint>

namespace mq::battle {

class GameLogic;
struct WorldState;

/// A player's towers; each is empty once it has fallen. Left and right are the field's, the same for both players.
struct TowerSlots {
    Ref<Unit> left;
    Ref<Unit> right;
    Ref<Unit> center;

    /// The tower in the slot "left", "right" or "center"; empty for any other name.
    Ref<Unit> byName(std::string_view side) const;
};

/// What follows from a battle's layout and its buildings. It is brought up to date once an advance, not at every logic
/// step, so a fallen tower can stay in its slot for the rest of an advance; all peers must lag alike.
class DerivedFieldData {
public:
    Ref<const FieldLibItem> fieldLibItem;
    double sizeX = 0;
    double sizeY = 0;
    /// The lanes of the first and of the second player.
    std::vector<WayPoint> wayPoints1;
    std::vector<WayPoint> wayPoints2;
    /// The layout's, then one square for each building.
    std::vector<Obstacle> obstacles;
    /// Makes the next validation rebuild everything.
    bool invalid = true;

    void init(const GameLogic& gameLogic, Ref<const FieldLibItem> layout);
    void build(const WorldState& state);
    void validate(const WorldState& state);

    /// Throws when the id names neither player.
    const TowerSlots& buildingsByPlayer(std::string_view playerId) const;
    /// The towers of the first (0) or the second (1) player of the last validation, which is `playerId`; checked in the
    /// debug build only.
    const TowerSlots& towersOfSeat(std::size_t seat, std::string_view playerId) const
    {
#ifndef NDEBUG
        checkSeat(seat, playerId);
#else
        (void)playerId;
#endif
        return _towers[seat].slots;
    }
    bool isOnLeftLane(const Dot& point) const { return point.x < sizeX / 2; }
    /// Half the side of the square that a building of that radius takes up.
    double getBuildingSize(double collisionRadius) const;

    /// The first that contains the point, or null. Valid until the next validation.
    const Obstacle* findObstacle(const Dot& point) const { return findObstacle(point, cellOf(point)); }
    /// The same, told the point's `cellOf`.
    const Obstacle* findObstacle(const Dot& point, std::size_t pointCell) const
    {
        // Inline, as units ask several times a step, and most of them stand where there is none.
        const Cell cell = _cells[pointCell];
        if (cell.count == 0)
            return nullptr;
        if (cell.count == Cell::COVERED)
            return &obstacles[cell.first];
        return findObstacleInCell(cell, point);
    }
    /// The first navigation rectangle of the layout that contains the point, or null.
    const NavRect* navRectByDot(const Dot& point) const { return navRectByDot(point, cellOf(point)); }
    /// The same, told the point's `cellOf`.
    const NavRect* navRectByDot(const Dot& point, std::size_t pointCell) const
    {
        // Inline, as every walking unit asks twice a step: most cells lie wholly in the first rectangle that reaches
        // into them, or in none.
        const std::int32_t rect = _navCells[pointCell];
        if (rect >= 0)
            return &fieldLibItem->navRects[static_cast<std::size_t>(rect)];
        return rect == NO_NAV_RECT ? nullptr : navRectInList(point, rect);
    }
    /// Where the questions above look for a point: a walking unit asks two of them about its place. Valid until the
    /// next validation.
    std::size_t cellOf(const Dot& point) const { return _rows.of(point.y) * _columns.count + _columns.of(point.x); }
    bool overlapsObstacle(const Polygon& shape) const;

private:
    struct PlayerTowers {
        std::string playerId;
        TowerSlots slots;
    };

    void findBuildings(const WorldState& state);
#ifndef NDEBUG
    void checkSeat(std::size_t seat, std::string_view playerId) const;
#endif
    /// The rows, or the columns, of the cells into which the obstacles are sorted.
    struct Strips {
        double scale;
        double last;
        std::size_t count;

        static Strips along(double size);
        /// The strip of a coordinate. Never less for a greater coordinate, so the cell of a point inside an obstacle
        /// is one of the obstacle's cells. The first and the last strip take everything beyond them, and a
        /// coordinate that is not a number is inside nothing anyway. By way of an int, which the processor converts
        /// to far faster than to an unsigned size.
        std::size_t of(double coordinate) const
        {
            // Without a branch: `std::max` keeps its first argument, 0, where the other is not a number.
            return static_cast<std::size_t>(static_cast<int>(std::min(std::max(0.0, coordinate * scale), last)));
        }
        /// Whether every coordinate of the strip lies from `low` to `high`, borders included. Only strips a unit
        /// wide, which no rounding blurs, and none of the two at the ends, which reach without end, are ever sure.
        bool liesWithin(std::size_t strip, double low, double high) const;
    };
    /// The obstacles that reach into a cell of the field: `count` of them from `first` in `_cellObstacles`; or, when
    /// `count` is COVERED, the obstacle at `first` in `obstacles`, the first of them, which holds the whole cell.
    struct Cell {
        static constexpr std::uint32_t COVERED = ~std::uint32_t{0};

        std::uint32_t first;
        std::uint32_t count;
    };
    /// The bounds of a rectangle, which are all that the test of `Rect::contains` reads.
    struct Box {
        double minX;
        double maxX;
        double minY;
        double maxY;

        static Box of(const Rect& rect) { return {rect.minX, rect.maxX, rect.minY, rect.maxY}; }
        /// The test of `Rect::contains`, in which any part may be false without a branch to the others.
        bool holds(const Dot& point) const
        {
            return (minX <= point.x) & (point.x <= maxX) & (minY <= point.y) & (point.y <= maxY);
        }
    };
    /// An obstacle of a cell, with its bounds.
    struct CellObstacle {
        Box box;
        std::uint32_t obstacle;
    };

    /// Sorts the layout's obstacles, which are all there are before the first build, into the cells, and keeps what
    /// they make there for the builds.
    void sortLayoutIntoCells();
    /// Makes the cells what sorting all obstacles into them would make, from those that the layout's made.
    void sortSquaresIntoCells();
    /// Calls `visit(row, column, index)` for each cell that the rectangle reaches into.
    template <class Visit> void forEachCellOf(const Rect& box, Visit visit);
    /// Counts the obstacle at that position of `obstacles` into its cells, or lets it cover them; notes in `grown`
    /// each cell that it is the first to grow past what the layout's made.
    void countInto(std::size_t obstacle, std::vector<std::size_t>* grown);
    /// Lists it in the cells that it does not cover, after those counted so far.
    void fillFrom(std::size_t obstacle);
    const Obstacle* findObstacleInCell(Cell cell, const Dot& point) const;
    /// Marks each cell with the navigation rectangle that holds all of it, unless an earlier one reaches into it.
    void sortNavRectsIntoCells();
    /// The first of the cell's list in `_navLists` that holds the point, told the cell's entry in `_navCells`.
    const NavRect* navRectInList(const Dot& point, std::int32_t list) const;

    const GameLogic* _gameLogic = nullptr;
    /// The ids of the buildings that `obstacles` was built from.
    std::vector<double> _buildingIds;
    std::array<PlayerTowers, 2> _towers;
    /// For each cell of the field, a unit wide where the field is not too large, those of `obstacles` that reach into
    /// it, in their order. Units ask for the obstacle at a point several times a step, and only those of the point's
    /// cell can hold it. Before the first build, one cell without obstacles.
    Strips _rows{1, 0, 1};
    Strips _columns{1, 0, 1};
    std::vector<Cell> _cells{Cell{0, 0}};
    std::vector<CellObstacle> _cellObstacles;
    /// The cells as the layout's obstacles alone make them, and how many entries their lists take at the start of
    /// `_cellObstacles`, which only the layout's lists fill.
    std::vector<Cell> _layoutCells{Cell{0, 0}};
    std::size_t _layoutListed = 0;
    /// The cells that the buildings' squares grew at the last build.
    std::vector<std::size_t> _grownCells;
    /// Those of the layout's navigation rectangles, in the same order.
    std::vector<Box> _navBoxes;
    /// For each cell, the position of the first navigation rectangle that reaches into it where that one holds the
    /// whole cell; `NO_NAV_RECT` where none reaches into it; else `FIRST_NAV_LIST` less the position in `_navLists` of
    /// the list of those that reach into it, in their order, up to the first that holds all of it.
    static constexpr std::int32_t NO_NAV_RECT = -1;
    static constexpr std::int32_t FIRST_NAV_LIST = -2;
    static constexpr std::uint32_t END_OF_NAV_LIST = ~std::uint32_t{0};
    std::vector<std::int32_t> _navCells{NO_NAV_RECT};
    /// The cells' lists, each closed by `END_OF_NAV_LIST`.
    std::vector<std::uint32_t> _navLists;
};

} // namespace mq::battle
