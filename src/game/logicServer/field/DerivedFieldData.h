#pragma once

#include "game/logicServer/field/FieldLibItem.h"
#include "game/logicServer/state/Unit.h"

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
    const Obstacle* findObstacle(const Dot& point) const;
    const NavRect* navRectByDot(const Dot& point) const;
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
        /// The strip of a coordinate.
        std::size_t of(double coordinate) const;
    };

    void sortObstaclesIntoCells();
    std::size_t cellOf(const Dot& point) const;

    const GameLogic* _gameLogic = nullptr;
    /// The ids of the buildings that `obstacles` was built from.
    std::vector<double> _buildingIds;
    std::array<PlayerTowers, 2> _towers;
    /// An obstacle's bounds, which are all that its test reads.
    struct ObstacleBounds {
        double minX;
        double maxX;
        double minY;
        double maxY;
    };
    /// Those of `obstacles`, in the same order.
    std::vector<ObstacleBounds> _bounds;
    /// For each cell of the field, a unit wide where the field is not too large, the positions in `obstacles` of
    /// those that reach into it, in order: cell k holds `_cellObstacles` from `_cellStarts[k]` to before
    /// `_cellStarts[k + 1]`. Units ask for the obstacle at a point several times a step, and only those of the point's
    /// cell can hold it.
    Strips _rows{1, 0, 1};
    Strips _columns{1, 0, 1};
    std::vector<std::uint32_t> _cellStarts;
    std::vector<std::uint32_t> _cellObstacles;
};

} // namespace mq::battle
