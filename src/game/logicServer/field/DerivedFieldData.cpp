#include "game/logicServer/field/DerivedFieldData.h"

#include "game/logicServer/GameLogic.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <ranges>

namespace mq::battle {

namespace {

/// Rows and columns beyond the last one fall into it.
constexpr double MAX_OBSTACLE_STRIPS = 256;

} // namespace

Ref<Unit> TowerSlots::byName(std::string_view side) const
{
    if (side == "left")
        return left;
    if (side == "right")
        return right;
    return side == "center" ? center : nullptr;
}

void DerivedFieldData::init(const GameLogic& gameLogic, Ref<const FieldLibItem> layout)
{
    *this = {};
    _gameLogic = &gameLogic;
    fieldLibItem = std::move(layout);
    sizeX = fieldLibItem->sizeX;
    sizeY = fieldLibItem->sizeY;
    for (const WayPoint& waypoint : fieldLibItem->waypoints)
        (waypoint.secondPlayer ? wayPoints2 : wayPoints1).push_back(waypoint);
}

void DerivedFieldData::build(const WorldState& state)
{
    obstacles = fieldLibItem->obstacles;
    _buildingIds.clear();
    for (const Ref<Unit>& building : state.gameState->buildings) {
        const double halfSize = getBuildingSize(_gameLogic->libByUnit(*building).collisionRadius);
        obstacles.push_back({Rect::square(*building, halfSize)});
        _buildingIds.push_back(building->id);
    }
    invalid = false;
    sortObstaclesIntoCells();
    findBuildings(state);
}

void DerivedFieldData::sortObstaclesIntoCells()
{
    // A field without a usable size gets one row or one column.
    const auto stripsAlong = [](double size) {
        const double wanted = std::ceil(size) + 1;
        return static_cast<std::size_t>(wanted >= 1 ? std::min(wanted, MAX_OBSTACLE_STRIPS) : 1);
    };
    const std::size_t rows = stripsAlong(sizeY);
    _columns = stripsAlong(sizeX);
    _lastRow = static_cast<double>(rows - 1);
    _lastColumn = static_cast<double>(_columns - 1);
    // Counted first, then filled, so that all cells share one list.
    _cellStarts.assign(rows * _columns + 1, 0);
    const auto forEachCellOf = [&](const Rect& box, auto visit) {
        for (std::size_t row = stripOf(box.minY, _lastRow); row <= stripOf(box.maxY, _lastRow); ++row) {
            for (std::size_t column = stripOf(box.minX, _lastColumn); column <= stripOf(box.maxX, _lastColumn);
                 ++column)
                visit(row * _columns + column);
        }
    };
    for (const Obstacle& obstacle : obstacles)
        forEachCellOf(obstacle.polygon, [&](std::size_t cell) { ++_cellStarts[cell + 1]; });
    for (std::size_t cell = 1; cell < _cellStarts.size(); ++cell)
        _cellStarts[cell] += _cellStarts[cell - 1];
    _cellObstacles.resize(_cellStarts.back());
    std::vector<std::size_t> filled(_cellStarts.begin(), _cellStarts.end() - 1);
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        const Rect& box = obstacles[i].polygon;
        forEachCellOf(box, [&](std::size_t cell) {
            _cellObstacles[filled[cell]++] = {box.minX, box.maxX, box.minY, box.maxY, i};
        });
    }
}

std::size_t DerivedFieldData::stripOf(double coordinate, double last)
{
    // Never less for a greater coordinate, so the cell of a point inside an obstacle is one of the obstacle's cells.
    // The first and the last strip take everything beyond them, and a coordinate that is not a number is inside
    // nothing anyway. By way of an int, which the processor converts to far faster than to an unsigned size.
    if (!(coordinate > 0))
        return 0;
    return static_cast<std::size_t>(static_cast<int>(std::min(coordinate, last)));
}

std::size_t DerivedFieldData::cellOf(const Dot& point) const
{
    return stripOf(point.y, _lastRow) * _columns + stripOf(point.x, _lastColumn);
}

void DerivedFieldData::validate(const WorldState& state)
{
    const auto idOf = [](const Ref<Unit>& building) { return building->id; };
    if (invalid || !std::ranges::equal(state.gameState->buildings, _buildingIds, {}, idOf))
        build(state);
    else
        findBuildings(state);
}

void DerivedFieldData::findBuildings(const WorldState& state)
{
    for (std::size_t seat = 0; seat < _towers.size(); ++seat) {
        const std::string& owner = state.players.at(seat);
        _towers[seat].playerId = owner;
        _towers[seat].slots = {
            .left = _gameLogic->findBuilding(UnitLibrary::SIDE_TOWER, owner, true, false),
            .right = _gameLogic->findBuilding(UnitLibrary::SIDE_TOWER, owner, false, true),
            .center = _gameLogic->findBuilding(UnitLibrary::MAIN_TOWER, owner, true, true),
        };
    }
}

const TowerSlots& DerivedFieldData::buildingsByPlayer(std::string_view playerId) const
{
    for (const PlayerTowers& towers : _towers) {
        if (isSamePlayer(towers.playerId, playerId))
            return towers.slots;
    }
    throw Error("Unknown player id=" + std::string(playerId));
}

double DerivedFieldData::getBuildingSize(double collisionRadius) const
{
    const double inscribed = std::sqrt(0.5);
    return (inscribed + (1 - inscribed) * _gameLogic->balance().buildingInsideOutsideRatio) * collisionRadius;
}

const Obstacle* DerivedFieldData::findObstacle(const Dot& point) const
{
    if (_cellStarts.empty())
        return nullptr;
    const std::size_t cell = cellOf(point);
    const auto first = _cellObstacles.begin() + static_cast<std::ptrdiff_t>(_cellStarts[cell]);
    const auto end = _cellObstacles.begin() + static_cast<std::ptrdiff_t>(_cellStarts[cell + 1]);
    for (const auto& [minX, maxX, minY, maxY, i] : std::ranges::subrange(first, end)) {
        // The test of `Rect::contains`.
        if (minX <= point.x && point.x <= maxX && minY <= point.y && point.y <= maxY)
            return &obstacles[i];
    }
    return nullptr;
}

const NavRect* DerivedFieldData::navRectByDot(const Dot& point) const
{
    for (const NavRect& rect : fieldLibItem->navRects) {
        if (rect.contains(point))
            return &rect;
    }
    return nullptr;
}

bool DerivedFieldData::overlapsObstacle(const Polygon& shape) const
{
    return std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) { return shape.overlaps(obstacle.polygon); });
}

} // namespace mq::battle
