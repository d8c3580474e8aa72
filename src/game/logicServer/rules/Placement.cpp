/*
 * Works out where on the field a card's units may stand. The zone methods list the rectangles open
 * to a player, `getActualLocation` turns a requested point into a snapped place or refuses it, and
 * `getPositions` spreads the card's grid around that place and corrects each spot through
 * `findPosition`. Nothing here changes the game: an empty optional is how a refusal travels up,
 * and the zones are handed in by the caller at each stage.
 */
#include "game/logicServer/GameLogic.h"
#include "game/logicServer/math/FieldMath.h"
#include "game/logicServer/math/Nearest.h"

#include <algorithm>

namespace mq::battle {

namespace {

constexpr int BUILDING_SEARCH_RINGS = 10;

bool isWithinAllowedZone(const Dot& point, const ZoneList& zones)
{
    return std::ranges::any_of(zones, [&](const Rect& zone) { return zone.contains(point); });
}

// Serves to rank candidates only; the moves themselves use the unscaled distance. The sign is
// dropped, since either side of the line counts alike.
double stretchedDistance(const Dot& point, const Segment& side, double yScale)
{
    return std::abs(FieldMath::distanceFromPointToLineScaled(point, side.p1, side.p2, yScale));
}

/// A vector along the side that is as long as the point is far from the side's line. A quarter turn makes it the way
/// from the point to that line.
Dot unturnedWayToLine(const Dot& point, const Segment& side)
{
    return side.p2.subtract(side.p1).scaleToLength(
        std::abs(FieldMath::distanceFromPointToLine(point, side.p1, side.p2)));
}

// The projection is not divided by the side's length, so it is compared with the squared length.
// For a side from (0,0) to (4,0), the point (3,5) gives 12, within 0 to 16, while (5,5) gives 20
// and fails.
bool perpendicularMeets(const Dot& point, const Segment& side)
{
    const Dot along = side.p2.subtract(side.p1);
    const double projection = along.dotProduct(point.subtract(side.p1));
    return projection >= 0 && along.dotProduct(along) >= projection;
}

/// Nothing when there are no zones, or the point is at no finite distance from them.
std::optional<Dot> getNearestDotWithinZone(const Dot& point, const ZoneList& zones, double yScale)
{
    Nearest<Dot> nearest;
    for (const Rect& zone : zones) {
        for (const Segment& side : zone.sides) {
            if (perpendicularMeets(point, side))
                nearest.offer(point.add(unturnedWayToLine(point, side).rotateRight()),
                              stretchedDistance(point, side, yScale));
        }
    }
    // Corners cover points that lie diagonally off a zone, where no perpendicular meets a side:
    // from (6,6) the nearest dot of a square from (0,0) to (4,4) is (4,4).
    for (const Rect& zone : zones) {
        for (const Dot& vertex : zone.vertices)
            nearest.offer(vertex, vertex.distanceToScaled(point, yScale));
    }
    return nearest.best;
}

// Expects a point inside the obstacle, and so turns the opposite way to the pull into a zone. An
// obstacle without sides leaves the point as it is.
void moveDotOutOfObstacle(Dot& point, const Obstacle& obstacle, double yScale)
{
    Nearest<Segment> nearest;
    for (const Segment& side : obstacle.polygon.sides)
        nearest.offer(side, stretchedDistance(point, side, yScale));
    if (nearest.best)
        point.moveBy(unturnedWayToLine(point, *nearest.best).rotateLeft());
}

// Searches growing squares of grid cells and stops after the first square that holds a free cell.
// Within that square the cell nearest to the unsnapped point wins, not the one nearest to the
// snapped origin.
std::optional<Dot> findValidBuildingPlacement(const GameLogic& logic, const Dot& point, double halfSize,
                                              const CardLibItem& card, const ZoneList& zones)
{
    const SnappingController& grid = logic.getSnapByCard(card.id);
    Dot origin = point;
    grid.snap(origin);
    Nearest<Dot> nearest;
    for (int ring = 0; ring < BUILDING_SEARCH_RINGS && !nearest.best; ++ring) {
        // Off centre: each square reaches two cells further toward larger x and y. All peers search this one.
        const Dot first(origin.x - ring * grid.stepX, origin.y - ring * grid.stepY);
        // Ring 0 covers offsets 0 to 2 on both axes, ring 1 covers -1 to 3, and the last one, ring
        // 9, covers -9 to 11.
        const int lastCell = 2 + 2 * ring;
        for (int column = 0; column <= lastCell; ++column) {
            for (int row = 0; row <= lastCell; ++row) {
                const Dot cell(first.x + column * grid.stepX, first.y + row * grid.stepY);
                if (isWithinAllowedZone(cell, zones) && !logic.field.overlapsObstacle(Rect::square(cell, halfSize)))
                    nearest.offer(cell, cell.distanceTo(point));
            }
        }
    }
    return nearest.best;
}

// The zone comes first, because the obstacle handling starts from a spot already pulled inside.
// Flying units skip obstacles, ground units are pushed to an edge, and buildings look for a free
// cell.
std::optional<Dot> findPosition(const GameLogic& logic, const Dot& wanted, const CardLibItem& card,
                                const ZoneList& zones)
{
    const double yScale = logic.balance().deployYScale;
    std::optional<Dot> position =
        isWithinAllowedZone(wanted, zones) ? wanted : getNearestDotWithinZone(wanted, zones, yScale);
    if (!position)
        return std::nullopt;

    const UnitLibItem& kind = logic.libraries.unit->require(card.unitId);
    if (kind.isBuildingOrTower) {
        // Rounded up to the next half, so 1.3 becomes 1.5.
        const double halfSize = std::ceil(logic.field.getBuildingSize(kind.collisionRadius) * 2) / 2;
        if (logic.field.overlapsObstacle(Rect::square(*position, halfSize)))
            return findValidBuildingPlacement(logic, *position, halfSize, card, zones);
    } else if (!kind.isFlying) {
        if (const Obstacle* obstacle = logic.field.findObstacle(*position))
            moveDotOutOfObstacle(*position, *obstacle, yScale);
    }
    return position;
}

} // namespace

ZoneList GameLogic::getAllowedZones(std::string_view playerId, double unitLibId) const
{
    if (libraries.unit->require(unitLibId).type == UnitTypeLibrary::NO_TARGET)
        return {field.fieldLibItem->innerBounds};
    const TowerSlots& enemyTowers = enemyTowersOf(playerId);
    ZoneList zones;
    for (const Zone& zone : field.fieldLibItem->playerZones[isFirstPlayer(playerId) ? 0 : 1]) {
        // A conditioned zone is open only while the lookup finds no enemy tower under the zone's
        // name.
        if (!zone.conditioned || !enemyTowers.byName(zone.side))
            zones.push_back(zone.polygon);
    }
    return zones;
}

ZoneList GameLogic::getPlayerAllowedZones(const UnitLibItem& kind, std::string_view playerId) const
{
    return gameState->noZone ? ZoneList{field.fieldLibItem->outerBounds} : getAllowedZones(playerId, kind.id);
}

const SnappingController& GameLogic::getSnapByCard(double cardId) const
{
    const UnitLibItem& kind = libraries.unit->require(libraries.card->require(cardId).unitId);
    if (kind.type != UnitTypeLibrary::BUILDING)
        return balance().unitSnapping;
    // The doubled radius loses its fraction before the parity test: radius 1 gives 2 and takes
    // `buildingSnappingOdd`, radius 1.5 gives 3 and takes `buildingSnappingEven`.
    return trunc32(kind.collisionRadius * 2) % 2 == 0 ? balance().buildingSnappingOdd : balance().buildingSnappingEven;
}

std::optional<Dot> GameLogic::getActualLocation(double x, double y, const CardLibItem& card,
                                                const ZoneList& zones) const
{
    if (zones.empty())
        return std::nullopt;
    const SnappingController& grid = getSnapByCard(card.id);
    Dot point(x, y);
    grid.snap(point);
    // A building is pulled into the zones with its positions, from any distance.
    if (libraries.unit->require(card.unitId).isBuildingOrTower || isWithinAllowedZone(point, zones))
        return point;

    std::optional<Dot> nearest = getNearestDotWithinZone(point, zones, balance().deployYScale);
    // The buffer is compared with the unscaled distance from the snapped point, before the second
    // snap, although the scaled distance chose the dot.
    if (!nearest || point.distanceTo(*nearest) > balance().maxZoneBuffer)
        return std::nullopt;
    // This can leave the zone again; the positions are pulled back one by one.
    grid.snap(*nearest);
    return nearest;
}

// All or nothing: one offset without a position refuses the whole card. Otherwise the positions
// keep the order of the card's grid. For the second player the offsets are mirrored through the
// place, so (1,2) becomes (-1,-2).
std::optional<std::vector<Dot>> GameLogic::getPositions(const Dot& place, const CardLibItem& card,
                                                        std::string_view playerId, const ZoneList& zones) const
{
    const double mirror = isFirstPlayer(playerId) ? 1 : -1;
    std::vector<Dot> positions;
    for (const Dot& offset : card.grid) {
        const std::optional<Dot> position = findPosition(*this, place.add(offset.multiply(mirror)), card, zones);
        if (!position)
            return std::nullopt;
        positions.push_back(*position);
    }
    return positions;
}

} // namespace mq::battle
