#include "game/logicServer/field/DerivedFieldData.h"

#include "game/logicServer/GameLogic.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <ranges>

namespace mq::battle {

namespace {

/// Enough for a strip a unit of any field that is played on, and few enough that the cells are quickly made anew
/// after a rollback.
constexpr double MAX_OBSTACLE_STRIPS = 64;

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

DerivedFieldData::Strips DerivedFieldData::Strips::along(double size)
{
    // One a unit of the field, up to the most there may be; a larger field gets wider ones, and a field without a
    // usable size one.
    const double wanted = std::ceil(size) + 1;
    if (!(wanted >= 1 && wanted < Infinity))
        return {1, 0, 1};
    if (wanted <= MAX_OBSTACLE_STRIPS)
        return {1, wanted - 1, static_cast<std::size_t>(wanted)};
    return {(MAX_OBSTACLE_STRIPS - 1) / size, MAX_OBSTACLE_STRIPS - 1, static_cast<std::size_t>(MAX_OBSTACLE_STRIPS)};
}

std::size_t DerivedFieldData::Strips::of(double coordinate) const
{
    // Never less for a greater coordinate, so the cell of a point inside an obstacle is one of the obstacle's cells.
    // The first and the last strip take everything beyond them, and a coordinate that is not a number is inside
    // nothing anyway. By way of an int, which the processor converts to far faster than to an unsigned size.
    if (!(coordinate > 0))
        return 0;
    return static_cast<std::size_t>(static_cast<int>(std::min(coordinate * scale, last)));
}

void DerivedFieldData::sortObstaclesIntoCells()
{
    _rows = Strips::along(sizeY);
    _columns = Strips::along(sizeX);
    const auto forEachCellOf = [&](const Rect& box, auto visit) {
        for (std::size_t row = _rows.of(box.minY); row <= _rows.of(box.maxY); ++row) {
            for (std::size_t column = _columns.of(box.minX); column <= _columns.of(box.maxX); ++column)
                visit(row * _columns.count + column);
        }
    };
    // Counted first, then filled, so that all cells share one list.
    _cellStarts.assign(_rows.count * _columns.count + 1, 0);
    for (const Obstacle& obstacle : obstacles)
        forEachCellOf(obstacle.polygon, [&](std::size_t cell) { ++_cellStarts[cell + 1]; });
    for (std::size_t cell = 1; cell < _cellStarts.size(); ++cell)
        _cellStarts[cell] += _cellStarts[cell - 1];
    _cellObstacles.resize(_cellStarts.back());
    std::vector<std::uint32_t> filled(_cellStarts.begin(), _cellStarts.end() - 1);
    _bounds.clear();
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        const Rect& box = obstacles[i].polygon;
        _bounds.push_back({box.minX, box.maxX, box.minY, box.maxY});
        forEachCellOf(box, [&](std::size_t cell) { _cellObstacles[filled[cell]++] = static_cast<std::uint32_t>(i); });
    }
}

std::size_t DerivedFieldData::cellOf(const Dot& point) const
{
    return _rows.of(point.y) * _columns.count + _columns.of(point.x);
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
    // Every advance asks, so one walk finds all the towers: for each slot the first building that
    // `GameLogic::findBuilding` finds for it. A slot changes only when its tower does.
    for (std::size_t seat = 0; seat < _towers.size(); ++seat) {
        const std::string& playerId = state.players.at(seat);
        // The ids hardly ever change, and comparing them costs less than copying them.
        if (!isSamePlayer(_towers[seat].playerId, playerId))
            _towers[seat].playerId = playerId;
    }
    // Only a broken state seats one player twice; then each building belongs to both seats or to neither.
    const bool seatsAlike = isSamePlayer(_towers[0].playerId, _towers[1].playerId);
    std::array<std::array<const Ref<Unit>*, 3>, 2> found{};
    std::size_t empty = found.size() * found[0].size();
    for (const Ref<Unit>& building : state.gameState->buildings) {
        // The first tower of each slot has been found; the later buildings could change nothing.
        if (empty == 0)
            break;
        const bool isSideTower = building->libId == UnitLibrary::SIDE_TOWER;
        if (!isSideTower && building->libId != UnitLibrary::MAIN_TOWER)
            continue;
        const std::size_t slot = !isSideTower ? 2 : isOnLeftLane(*building) ? 0 : 1;
        if (found[0][slot] && found[1][slot])
            continue;
        const bool ownsFirst = isSamePlayer(building->owner, _towers[0].playerId);
        const std::array<bool, 2> owns{ownsFirst,
                                       ownsFirst ? seatsAlike : isSamePlayer(building->owner, _towers[1].playerId)};
        for (std::size_t seat = 0; seat < _towers.size(); ++seat) {
            if (!found[seat][slot] && owns[seat]) {
                found[seat][slot] = &building;
                --empty;
            }
        }
    }
    for (std::size_t seat = 0; seat < _towers.size(); ++seat) {
        TowerSlots& slots = _towers[seat].slots;
        const std::array<Ref<Unit>*, 3> slotsInOrder{&slots.left, &slots.right, &slots.center};
        for (std::size_t slot = 0; slot < slotsInOrder.size(); ++slot) {
            const Ref<Unit>* building = found[seat][slot];
            if (slotsInOrder[slot]->get() != (building ? building->get() : nullptr))
                *slotsInOrder[slot] = building ? *building : nullptr;
        }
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

#ifndef NDEBUG
void DerivedFieldData::checkSeat(std::size_t seat, std::string_view playerId) const
{
    // The same towers, also where a broken state seats one player twice and the first seat's are found by the id.
    const TowerSlots& byId = buildingsByPlayer(playerId);
    const TowerSlots& bySeat = _towers.at(seat).slots;
    if (byId.left != bySeat.left || byId.right != bySeat.right || byId.center != bySeat.center)
        throw Error("The towers of player " + std::string(playerId) + " are not those of seat " + std::to_string(seat));
}
#endif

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
    for (const std::uint32_t i : std::ranges::subrange(first, end)) {
        // The test of `Rect::contains`.
        const auto& [minX, maxX, minY, maxY] = _bounds[i];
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
