#pragma once

#include "platform/gpu/DisplayObject.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

/// Where a thrown thing is at any battle time: at its start before the launch, at its end after the impact.
/// Places are in view units, times in battle milliseconds.
class FlightPath {
public:
    /// Straight, at an even pace.
    FlightPath(int launchTime, int impactTime, Point start, Point end);
    /// A smooth curve through the bend, gathering speed.
    FlightPath(int launchTime, int impactTime, Point start, Point bend, Point end);

    /// A point for the bend: `length` from the anchor, which lies on the way, and `turn` radians off the way.
    static Point bendPoint(Point start, Point end, Point anchor, double length, double turn);

    /// Makes the clip grow in mid-flight, as if it came nearer. It follows the time last asked for.
    void addSwell(const Ref<gpu::DisplayObject>& clip);
    Point pointAt(double time);
    double duration() const { return impact - launch; }

    const int launch;
    const int impact;

private:
    Ref<Point> _tweenObject;
    Ref<tween::Timeline> _timeLine = create<tween::Timeline>();
};

} // namespace mq::game
