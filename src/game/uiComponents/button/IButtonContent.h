#pragma once

#include "platform/gpu/DisplayObject.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

/// What a button shows in its middle.
class IButtonContent : public ILayoutResizable {
public:
    virtual Ref<gpu::DisplayObject> displayObject() = 0;
    /// The content calls it after its size has changed.
    virtual void setOnSizeChange(const Handler<>& callback) = 0;
};

} // namespace mq::game
