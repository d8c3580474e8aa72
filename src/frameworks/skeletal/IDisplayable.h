#pragma once

#include "platform/gpu/DisplayObject.h"

namespace mq::display {

/// Anything that has a display object without being one.
class IDisplayable {
public:
    virtual ~IDisplayable() = default;

    virtual Ref<gpu::DisplayObject> display() const = 0;
    virtual void dispose() = 0;
};

} // namespace mq::display
