#include "game/logicServer/field/DerivedFieldData.h"

#include "game/logicServer/GameLogic.h"
#include "platform/core/Error.h"

#include <algorithm>

namespace mq::battle {

namespace {

/// Rows beyond the last one fall into it.
constexpr double MAX_OBSTACLE_ROWS = 256;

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
    sortObstaclesIntoRows();
    findBuildings(state);
}

void DerivedFieldData::sortObstaclesIntoRows()
{
    // A field without a usable height gets one row.
    const double wanted = std::ceil(sizeY) + 1;
    const double rows = wanted >= 1 ? std::min(wanted, MAX_OBSTACLE_ROWS) : 1;
    _obstacleRows.assign(static_cast<std::size_t>(rows), {});
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        const Rect& box = obstacles[i].polygon;
        for (std::size_t row = rowOf(box.minY); row <= rowOf(box.maxY); ++row)
            _obstacleRows[row].push_back({box.minX, box.maxX, box.minY, box.maxY, i});
    }
}

std::size_t DerivedFieldData::rowOf(double y) const
{
    // Never less for a greater y, so the row of a point inside an obstacle is one of the obstacle's rows. The first
    // and the last row take everything beyond them, and a y that is not a number is inside nothing anyway.
    const auto last = static_cast<double>(_obstacleRows.size() - 1);
    if (!(y > 0))
        return 0;
    return static_cast<std::size_t>(std::min(y, last));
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
    if (_obstacleRows.empty())
        return nullptr;
    for (const auto& [minX, maxX, minY, maxY, i] : _obstacleRows[rowOf(point.y)]) {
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
