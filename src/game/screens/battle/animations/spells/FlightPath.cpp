/*
 * Finds a place on a path by seeking a timeline to the time since the launch and reading the point
 * that it moves. Each constructor lays one tween over the whole duration, and a swell adds its
 * tweens to the same timeline, so one call of pointAt moves the point and scales the clip
 * together.
 */
#include "game/screens/battle/animations/spells/FlightPath.h"

#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

FlightPath::FlightPath(int launchTime, int impactTime, Point start, Point end)
    : launch(launchTime), impact(impactTime), _tweenObject(create<Point>(start))
{
    _timeLine->to(_tweenObject, duration(), 0)
        .field<&Point::x>(end.x)
        .field<&Point::y>(end.y)
        .ease(tween::Ease::Linear);
}

FlightPath::FlightPath(int launchTime, int impactTime, Point start, Point bend, Point end)
    : launch(launchTime), impact(impactTime), _tweenObject(create<Point>(start))
{
    _timeLine->to(_tweenObject, duration(), 0).through(start, bend, end).ease(tween::Ease::QuadIn);
}

Point FlightPath::bendPoint(Point start, Point end, Point anchor, double length, double turn)
{
    // A vertical way counts as leading down, whichever end is on top.
    const Point way = start.x == end.x ? Point{0, 1} : end - start;
    return anchor + polar(trunc32(length), angleOf(way) + turn);
}

void FlightPath::addSwell(const Ref<gpu::DisplayObject>& clip)
{
    constexpr double LARGEST = 1.5;
    clip->setScale(1);
    // In a flight of 1000 ms the clip grows from 200 to 600 and shrinks back from 600 to 1000.
    _timeLine->to(clip, 0.4 * duration(), 0.2 * duration()).scale(LARGEST);
    _timeLine->to(clip, 0.4 * duration(), 0.6 * duration()).scale(1);
}

Point FlightPath::pointAt(double time)
{
    _timeLine->seek(time - launch);
    return *_tweenObject;
}

} // namespace mq::game
