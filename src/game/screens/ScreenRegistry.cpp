/*
 * Looks up the maker registered for a kind and calls it, so each call gives a new object.
 */
#include "game/screens/ScreenRegistry.h"

#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::game {

Ref<IScreenView> ScreenRegistry::createScreen(ScreenKind kind)
{
    if (_screens.contains(kind))
        return _screens.at(kind)();
    logger().logWarning(fmt::format("No screen is registered as {}", nameOf(kind)));
    return nullptr;
}

Ref<gpu::DisplayObject> ScreenRegistry::createBadge(ScreenKind tab)
{
    // A tab without a badge is normal, hence no warning here.
    return _badges.contains(tab) ? _badges.at(tab)() : nullptr;
}

} // namespace mq::game
