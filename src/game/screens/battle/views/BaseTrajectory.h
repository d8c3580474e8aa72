#pragma once

#include "platform/core/Numbers.h"

namespace mq::game {

/// The base of paths that lead from (x1, y1) at time t1 to (x2, y2) at time t2.
struct BaseTrajectory {
    double x1 = NaN;
    double y1 = NaN;
    double t1 = NaN;
    double x2 = NaN;
    double y2 = NaN;
    double t2 = NaN;
    /// The point at the time last given to moveTo().
    double x = NaN;
    double y = NaN;
    double lastTimeInput = NaN;
    bool recalculateOnDemand = false;

    virtual ~BaseTrajectory() = default;

    virtual void moveTo(double time) { lastTimeInput = time; }
    virtual void recalculateParams() {}
    /// Makes this path begin where and when the other ends.
    void connectTo(const BaseTrajectory& other)
    {
        x1 = other.x2;
        y1 = other.y2;
        t1 = other.t2;
    }
};

} // namespace mq::game
