/*
 * Extrapolates server time from the last answer with the runtime's timer, holding one reading
 * until it is marked stale.
 */
#include "sapi/ServerClock.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace mq::sapi {

namespace {

constexpr double LAST_TIME_IN_SECONDS = 1e12;

} // namespace

void ServerClock::update(double serverTime)
{
    const double current = milliseconds();
    const double reported = serverTime <= LAST_TIME_IN_SECONDS ? serverTime * 1000 : serverTime;
    if (reported < current)
        _penalty = current - reported;
    _base = std::max(reported, current);
    _syncStamp = static_cast<double>(runtime::getTimer());
    markStale();
}

double ServerClock::milliseconds()
{
    if (!_reading) {
        const auto now = static_cast<double>(runtime::getTimer());
        // If the clock shows 10000 and an answer says 9400, it stands at 10000 for 600 ms; after
        // 700 ms it reads 10100.
        if (_penalty < now - _syncStamp)
            _syncStamp += std::exchange(_penalty, 0);
        _reading = _penalty > 0 ? _base : _base + (now - _syncStamp);
    }
    return *_reading;
}

} // namespace mq::sapi
