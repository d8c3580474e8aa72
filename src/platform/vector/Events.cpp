/*
 * Turns a mouse event type into its name; the table is indexed by enum value, so both share one
 * order.
 */
#include "platform/vector/Events.h"

namespace mq::vec {

const char* nameOf(Mouse type)
{
    constexpr const char* NAMES[] = {"mouseDown",   "mouseUp",   "releaseOutside", "click",
                                     "doubleClick", "mouseMove", "mouseWheel",     "mouseOver",
                                     "mouseOut",    "rollOver",  "rollOut"};
    return NAMES[static_cast<int>(type)];
}

} // namespace mq::vec
