#pragma once

#include "platform/core/Ref.h"

namespace mq::app {

class BaseAppContent;

/// Marks a display object that the log of mouse events never names.
class INotMouseLoggable {
public:
    virtual ~INotMouseLoggable() = default;
};

/// From now on, logs which object of the content handles each click, and each hover if asked to. What happens in the
/// log viewer is left out.
void logMouseEvents(const Ref<BaseAppContent>& content, bool withHovers);

} // namespace mq::app
