#include "game/logicServer/field/DerivedFieldData.h"

#include "game/logicServer/GameLogic.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <bit>
#include <ranges>
#include <span>

namespace mq::battle {

namespace {

/// Enough for a strip a unit of any field that is played on, and few enough that the cells are quickly made anew
/// after a rollback.
constexpr double MAX_OBSTACLE_STRIPS = 64;

bool isSameNumber(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

/// Whether the rectangle is the one that `Rect::square` makes of that middle and half size, bit for bit, and so
/// also where a bound is -0 or not a number.
bool isSquareOf(const Rect& square, const Dot& middle, double halfSize)
{
    const std::vector<Dot>& corners = square.vertices;
    return corners.size() == 4 && isSameNumber(corners[0].x, middle.x - halfSize) &&
           isSameNumber(corners[0].y, middle.y - halfSize) && isSameNumber(corners[2].x, middle.x + halfSize) &&
           isSameNumber(corners[2].y, middle.y + halfSize);
}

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
    for (const NavRect& rect : fieldLibItem->navRects)
        _navBoxes.push_back(Box::of(rect));
    obstacles = fieldLibItem->obstacles;
    sortLayoutIntoCells();
    sortNavRectsIntoCells();
}

void DerivedFieldData::build(const WorldState& state)
{
    const std::size_t layoutCount = fieldLibItem->obstacles.size();
    const UnitList& buildings = state.gameState->buildings;
    const auto halfSizeOf = [&](const Unit& building) {
        return getBuildingSize(_gameLogic->libByUnit(building).collisionRadius);
    };
    // The layout's obstacles stay as they are, and so do the squares of the buildings up to the first that is not
    // where it was; the cells are sorted anew only when a square changed. A rollback mostly leaves them all alike.
    std::size_t kept = 0;
    while (kept < buildings.size() && layoutCount + kept < obstacles.size() &&
           isSquareOf(obstacles[layoutCount + kept].polygon, *buildings[kept], halfSizeOf(*buildings[kept])))
        ++kept;
    const bool squaresChanged = obstacles.size() != layoutCount + kept || kept != buildings.size();
    obstacles.resize(layoutCount + kept);
    for (std::size_t i = kept; i < buildings.size(); ++i)
        obstacles.push_back({Rect::square(*buildings[i], halfSizeOf(*buildings[i]))});
    _buildingIds.clear();
    for (const Ref<Unit>& building : buildings)
        _buildingIds.push_back(building->id);
    invalid = false;
    if (squaresChanged)
        sortSquaresIntoCells();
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

bool DerivedFieldData::Strips::liesWithin(std::size_t strip, double low, double high) const
{
    // A unit wide, strip k holds the coordinates from k to before k + 1, as `of` finds them.
    const auto at = static_cast<double>(strip);
    return scale == 1 && strip > 0 && strip + 1 < count && low <= at && at + 1 <= high;
}

template <class Visit> void DerivedFieldData::forEachCellOf(const Rect& box, Visit visit)
{
    // The bounds in locals: the compiler cannot tell that writing a cell leaves the strips as they were.
    const Strips rows = _rows;
    const Strips columns = _columns;
    const std::size_t lastRow = rows.of(box.maxY);
    const std::size_t firstColumn = columns.of(box.minX);
    const std::size_t lastColumn = columns.of(box.maxX);
    for (std::size_t row = rows.of(box.minY); row <= lastRow; ++row) {
        for (std::size_t column = firstColumn; column <= lastColumn; ++column)
            visit(row, column, row * columns.count + column);
    }
}

void DerivedFieldData::countInto(std::size_t obstacle, std::vector<std::size_t>* grown)
{
    const Rect& box = obstacles[obstacle].polygon;
    forEachCellOf(box, [&](std::size_t row, std::size_t column, std::size_t index) {
        Cell& cell = _cells[index];
        if (cell.count == 0 && _rows.liesWithin(row, box.minY, box.maxY) &&
            _columns.liesWithin(column, box.minX, box.maxX)) {
            cell = {static_cast<std::uint32_t>(obstacle), Cell::COVERED};
        } else if (cell.count != Cell::COVERED) {
            if (grown && cell.count == _layoutCells[index].count)
                grown->push_back(index);
            ++cell.count;
        }
    });
}

void DerivedFieldData::fillFrom(std::size_t obstacle)
{
    const Rect& box = obstacles[obstacle].polygon;
    forEachCellOf(box, [&](std::size_t, std::size_t, std::size_t index) {
        if (Cell& cell = _cells[index]; cell.count != Cell::COVERED)
            _cellObstacles[cell.first + cell.count++] = {Box::of(box), static_cast<std::uint32_t>(obstacle)};
    });
}

void DerivedFieldData::sortLayoutIntoCells()
{
    // A cell that the first of its obstacles covers needs no list: that one holds every point of it. The others are
    // counted first, then filled, so that they all share one list.
    _rows = Strips::along(sizeY);
    _columns = Strips::along(sizeX);
    _cells.assign(_rows.count * _columns.count, Cell{0, 0});
    for (std::size_t i = 0; i < obstacles.size(); ++i)
        countInto(i, nullptr);
    std::uint32_t listed = 0;
    for (Cell& cell : _cells) {
        if (cell.count == Cell::COVERED)
            continue;
        cell.first = listed;
        listed += cell.count;
        cell.count = 0;
    }
    _cellObstacles.resize(listed);
    for (std::size_t i = 0; i < obstacles.size(); ++i)
        fillFrom(i);
    _layoutCells = _cells;
    _layoutListed = listed;
}

void DerivedFieldData::sortSquaresIntoCells()
{
    // The buildings' squares come after the layout's obstacles, so they are counted and filled into the cells as the
    // layout left them, as if the layout's had just been counted. A cell that gains one gets a list of its own after
    // the layout's lists, which the cells that gain none keep using.
    _cells = _layoutCells;
    _cellObstacles.resize(_layoutListed);
    std::vector<std::size_t>& grown = _grownCells;
    grown.clear();
    const std::size_t layoutCount = fieldLibItem->obstacles.size();
    for (std::size_t i = layoutCount; i < obstacles.size(); ++i)
        countInto(i, &grown);
    std::size_t listed = _layoutListed;
    for (const std::size_t index : grown)
        listed += _cells[index].count;
    _cellObstacles.resize(listed);
    listed = _layoutListed;
    for (const std::size_t index : grown) {
        const Cell layout = _layoutCells[index];
        Cell& cell = _cells[index];
        std::copy_n(_cellObstacles.begin() + layout.first, layout.count, _cellObstacles.begin() + listed);
        const std::uint32_t count = cell.count;
        cell = {static_cast<std::uint32_t>(listed), layout.count};
        listed += count;
    }
    for (std::size_t i = layoutCount; i < obstacles.size(); ++i)
        fillFrom(i);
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

const Obstacle* DerivedFieldData::findObstacleInCell(Cell cell, const Dot& point) const
{
    for (const CellObstacle& candidate : std::span(_cellObstacles).subspan(cell.first, cell.count)) {
        if (candidate.box.holds(point))
            return &obstacles[candidate.obstacle];
    }
    return nullptr;
}

void DerivedFieldData::sortNavRectsIntoCells()
{
    // Only the rectangles that reach into a cell can hold one of its points, and none after one that holds all of it.
    const std::size_t cellCount = _rows.count * _columns.count;
    std::vector<std::vector<std::uint32_t>> reaching(cellCount);
    std::vector<bool> held(cellCount, false);
    for (std::size_t i = 0; i < _navBoxes.size(); ++i) {
        const Rect& rect = fieldLibItem->navRects[i];
        forEachCellOf(rect, [&](std::size_t row, std::size_t column, std::size_t index) {
            if (held[index])
                return;
            reaching[index].push_back(static_cast<std::uint32_t>(i));
            held[index] =
                _rows.liesWithin(row, rect.minY, rect.maxY) && _columns.liesWithin(column, rect.minX, rect.maxX);
        });
    }
    _navCells.assign(cellCount, NO_NAV_RECT);
    _navLists.clear();
    for (std::size_t index = 0; index < cellCount; ++index) {
        const std::vector<std::uint32_t>& rects = reaching[index];
        if (rects.size() == 1 && held[index]) {
            _navCells[index] = static_cast<std::int32_t>(rects[0]);
        } else if (!rects.empty()) {
            _navCells[index] = FIRST_NAV_LIST - static_cast<std::int32_t>(_navLists.size());
            _navLists.insert(_navLists.end(), rects.begin(), rects.end());
            _navLists.push_back(END_OF_NAV_LIST);
        }
    }
}

const NavRect* DerivedFieldData::navRectInList(const Dot& point, std::int32_t list) const
{
    // One branch a rectangle, not one a border: which of them holds a unit's place or its target is hard to
    // foresee.
    for (auto entry = static_cast<std::size_t>(FIRST_NAV_LIST - list); _navLists[entry] != END_OF_NAV_LIST; ++entry) {
        const std::uint32_t rect = _navLists[entry];
        if (_navBoxes[rect].holds(point))
            return &fieldLibItem->navRects[rect];
    }
    return nullptr;
}

bool DerivedFieldData::overlapsObstacle(const Polygon& shape) const
{
    return std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) { return shape.overlaps(obstacle.polygon); });
}

} // namespace mq::battle
