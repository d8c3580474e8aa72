/*
 * Keeps the tightest bounds on the server's offset that the measurements so far allow.
 */
#include "sapi/ServerTime.h"

#include "platform/runtime/Runtime.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace mq::sapi {

namespace {

constexpr double FIRST_MEASUREMENT_IN_MILLISECONDS = 2147483647;

} // namespace

void ServerTime::addMeasurement(double sendTime, double serverTime, double receiveTime)
{
    if (serverTime < FIRST_MEASUREMENT_IN_MILLISECONDS) {
        sendTime /= 1000;
        receiveTime /= 1000;
    }
    const double before = uncertainty();
    // A server stamp 500 ahead of the sending and 420 ahead of the arrival puts the offset between
    // 420 and 500. Later measurements can only narrow that range.
    _minDelta = std::min(_minDelta, serverTime - sendTime);
    _maxDelta = std::max(_maxDelta, serverTime - receiveTime);
    if (uncertainty() < before)
        logger().logSAPI(fmt::format("Server time uncertainty: {} ({}  {})", numberToString(uncertainty()),
                                     numberToString(_maxDelta), numberToString(_minDelta)));
    // NaN loses both comparisons above, so a first measurement with a NaN server time leaves the
    // bounds infinite and ends here.
    if (std::isinf(_minDelta) || std::isinf(_maxDelta))
        throw Error("Impossible server time");
}

double ServerTime::mean() const
{
    return static_cast<double>(runtime::wallTime()) + (_maxDelta + _minDelta) / 2;
}

} // namespace mq::sapi
