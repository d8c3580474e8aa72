/*
 * Scores a step by its worst mismatch in kind, direction or timing.
 */
#include "app/project/debugGesture/DebugGesture.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace mq::app {

double GestureEvent::diff(const GestureEvent& recorded, double timeImportance, int timeSlack) const
{
    const auto deviation = static_cast<double>(std::abs(stamp - recorded.stamp) - timeSlack);
    // For 400 ms against 700 at an importance of 0.4: (300 - 100) / 701 * 0.4, about 0.11. The
    // added 1 avoids division by zero.
    const double timing = std::clamp(deviation / static_cast<double>(recorded.stamp + 1) * timeImportance, 0.0, 1.0);
    return std::max({isUp == recorded.isUp ? 0.0 : 1.0, std::abs(x - recorded.x), std::abs(y - recorded.y), timing});
}

std::string GestureEvent::toString() const
{
    return fmt::format("[ {} {} {} {} ]", toFixed(x, 2), toFixed(y, 2), stamp, isUp);
}

} // namespace mq::app
