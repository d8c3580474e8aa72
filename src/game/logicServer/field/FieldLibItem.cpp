/*
 * Turns one layout record into a FieldLibItem, or throws if it fails a check. `load` first looks
 * for the required keys, then runs a small parser over each list through `parseEach`. Navigation
 * rectangles take a second pass, as their links can be resolved only once the whole list exists.
 * Fields are set as they are read, so a throw halfway leaves the earlier ones filled in.
 */
#include "game/logicServer/field/FieldLibItem.h"

#include "game/logicServer/FieldTable.h"
#include "game/logicServer/lib/AbilityLibItems.h"

#include <algorithm>

namespace mq::battle {

namespace {

constexpr const char* REQUIRED_KEYS[] = {"id",          "sizeX",     "sizeY",     "innerBounds",
                                         "outerBounds", "waypoints", "obstacles", "buildings",
                                         "navRects",    "zones",     "badzones"};

[[noreturn]] void reject(const std::string& reason)
{
    throw Error("Bad field layout: " + reason);
}

template <class Parser> auto parseEach(const Value& list, Parser parse)
{
    std::vector<decltype(parse(list))> results;
    for (const Value& item : itemsOfList(list))
        results.push_back(parse(item));
    return results;
}

Rect parseRect(const Value& record)
{
    const double x = record["x"].toNumber();
    const double y = record["y"].toNumber();
    const double fx = record["fx"].toNumber();
    const double fy = record["fy"].toNumber();
    // Written as a negation so that NaN fails too: with x = NaN, `x < fx` is false and the record
    // is rejected.
    if (!(x < fx && y < fy))
        reject("a rectangle has no area");
    return {x, y, fx, fy};
}

Obstacle parseObstacle(const Value& record)
{
    return {parseRect(record), record["escapeToCenter"].truthy(), record["isSkippable"].truthy()};
}

WayPoint parseWayPoint(const Value& record)
{
    WayPoint waypoint;
    waypoint.points = parseGrid(record["points"]);
    // Has to come before the division: without points, 0 / 0 would make the position NaN.
    if (waypoint.points.empty())
        reject("a waypoint has no points");
    for (const Dot& point : waypoint.points)
        waypoint.moveBy(point);
    // Turns the sum into the mean: (2, 4) and (4, 8) add up to (6, 12), which gives (3, 6).
    const auto count = static_cast<double>(waypoint.points.size());
    waypoint.setTo(waypoint.x / count, waypoint.y / count);
    waypoint.secondPlayer = record["secondPlayer"].truthy();
    waypoint.isLeft = record["isLeft"].truthy();
    waypoint.radius = record["radius"].toNumber();
    return waypoint;
}

TowerPlace parseTowerPlace(const Value& record)
{
    return {{record["x"].toNumber(), record["y"].toNumber()}, record["id"].toNumber()};
}

NavRect parseNavRect(const Value& record)
{
    return {parseRect(record), record["id"].toNumber(), readAs<std::vector<double>>(record["links"])};
}

// Links become positions, so the list must not be reordered afterwards. With ids 7, 9, 4, a link
// to 4 becomes position 2. An id that no rectangle has adds nothing; of two rectangles with the
// same id, the first is taken.
void linkNavRects(std::vector<NavRect>& rects)
{
    for (NavRect& rect : rects) {
        for (const double id : rect.linkIds) {
            if (const auto linked = std::ranges::find(rects, id, &NavRect::id); linked != rects.end())
                rect.links.push_back(static_cast<std::size_t>(linked - rects.begin()));
        }
    }
}

Zone parseZone(const Value& record)
{
    const double player = record["player"].toNumber();
    // The number later indexes an array of two, so 0.5 and NaN must be stopped here, before the
    // cast to int.
    if (player != 0 && player != 1)
        reject("a zone belongs to player " + numberToString(player));
    return {parseRect(record), trunc32(player), readAs<std::string>(record["side"]), record["conditioned"].truthy()};
}

std::vector<Dot> parsePairs(const Value& pairs)
{
    return parseEach(pairs, [](const Value& pair) { return Dot(pair[0].toNumber(), pair[1].toNumber()); });
}

} // namespace

void FieldLibItem::load(const Value& record)
{
    // Runs before the first assignment, so a missing key leaves the item untouched. `botZones` and
    // `meteoras` are read below without being required.
    for (const char* key : REQUIRED_KEYS) {
        if (!record[key].hasValue())
            reject(std::string("it has no ") + key);
    }
    id = record["id"].toInt();
    sizeX = record["sizeX"].toNumber();
    sizeY = record["sizeY"].toNumber();
    innerBounds = parseRect(record["innerBounds"]);
    outerBounds = parseRect(record["outerBounds"]);
    obstacles = parseEach(record["obstacles"], parseObstacle);
    waypoints = parseEach(record["waypoints"], parseWayPoint);
    buildings = parseEach(record["buildings"], parseTowerPlace);
    navRects = parseEach(record["navRects"], parseNavRect);
    linkNavRects(navRects);
    for (const Zone& zone : parseEach(record["zones"], parseZone))
        playerZones[static_cast<std::size_t>(zone.player)].push_back(zone);
    player0BadZoneCoordinates = parseEach(record["badzones"]["player0"], parsePairs);
    player1BadZoneCoordinates = parseEach(record["badzones"]["player1"], parsePairs);
    botZones = record["botZones"];
    metPoints = parsePairs(record["meteoras"]);
}

} // namespace mq::battle
