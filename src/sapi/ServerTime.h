#pragma once

#include "platform/core/Numbers.h"

namespace mq::sapi {

/// Narrows down the offset between the server's time and the wall clock: each answer was stamped somewhere between
/// the sending of its call and its arrival.
class ServerTime {
public:
    /// The local times are wall-clock milliseconds; the server's may be in seconds.
    void addMeasurement(double sendTime, double serverTime, double receiveTime);
    void reset() { *this = {}; }

    double localToServerUpperBound(double localTime) const { return localTime + _minDelta; }
    double localToServerLowerBound(double localTime) const { return localTime + _maxDelta; }
    double serverToLocalUpperBound(double serverTime) const { return serverTime - _maxDelta; }
    double serverToLocalLowerBound(double serverTime) const { return serverTime - _minDelta; }

    /// The best guess at the server's time now.
    double mean() const;
    double uncertainty() const { return _minDelta - _maxDelta; }

private:
    double _minDelta = Infinity;
    double _maxDelta = -Infinity;
};

} // namespace mq::sapi
