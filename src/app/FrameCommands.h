#pragma once

#include "platform/core/Ref.h"

namespace mq {
class IConsole;
}

namespace mq::app {

class BaseAppContent;

/// The application frame's own console commands.
void registerConsoleCommands(IConsole& console, const Ref<BaseAppContent>& content);

} // namespace mq::app
