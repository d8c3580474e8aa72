#pragma once

#include "game/logicServer/math/Polygon.h"
#include "platform/core/Value.h"

#include <array>
#include <string>

namespace mq::battle {

struct Obstacle {
    Rect polygon;
    /// A unit inside walks toward the middle of the field instead of away from the obstacle's.
    bool escapeToCenter = false;
    /// A unit that can jump may cross it.
    bool isSkippable = false;
};

/// One of the areas by which ground units find their way over the bridges.
struct NavRect : Rect {
    double id = NaN;
    std::vector<double> linkIds;
    /// The neighbours, as positions in the layout's `navRects`.
    std::vector<std::size_t> links;
};

/// A stop on a lane. Its own position is the mean of its points; a unit walks for the nearest of them.
struct WayPoint : Dot {
    std::vector<Dot> points;
    bool secondPlayer = false;
    bool isLeft = false;
    /// A unit nearer than this has passed it.
    double radius = NaN;
};

/// An area where a player may deploy.
struct Zone {
    Rect polygon;
    /// The player's position in the world state's `players`.
    int player = 0;
    /// "left", "right" or "both".
    std::string side;
    /// Open only once the enemy tower on `side` is gone.
    bool conditioned = false;
};

/// Where a tower of the second player stands. The first player's stands opposite.
struct TowerPlace : Dot {
    /// The unit kind.
    double id = NaN;
};

/// One field layout. Its coordinates are the same for both players: the second player's home is at small y.
struct FieldLibItem {
    /// A closed line: the last point repeats the first.
    using Outline = std::vector<Dot>;

    int id = 0;
    double sizeX = NaN;
    double sizeY = NaN;
    /// Where spells may be cast.
    Rect innerBounds;
    /// Where anything may be deployed while the zones are switched off.
    Rect outerBounds;
    std::vector<Obstacle> obstacles;
    std::vector<WayPoint> waypoints;
    std::vector<TowerPlace> buildings;
    std::vector<NavRect> navRects;
    std::array<std::vector<Zone>, 2> playerZones;

    /// For bots, as it was loaded.
    Value botZones;
    /// The area where each player cannot deploy, by the enemy's side towers: 0 both stand, 1 only the right one,
    /// 2 only the left one, 3 neither.
    std::vector<Outline> player0BadZoneCoordinates;
    std::vector<Outline> player1BadZoneCoordinates;
    /// Where the meteors of the kill-all ability land.
    std::vector<Dot> metPoints;

    /// Throws on a layout that no battle could be fought on.
    void load(const Value& record);
};

} // namespace mq::battle
