#pragma once

#include "platform/vector/Sprite.h"

namespace mq::app {

/// What covers the stage while the main loading chain runs. The frame calls these in the order they stand in.
class BasePreloadScreen : public vec::Sprite {
public:
    virtual void setLayout(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    virtual void initialize() {}
    /// From 0 to 1, and never falling.
    virtual void updateLoadingProgress(double /*ratio*/) {}
    /// What the progress will be when the running steps are done; -1 when that is unknown.
    virtual void predictLoadingProgressAtNextStep(double /*ratio*/) {}
    /// The frame's texts have arrived.
    virtual void processLocale() {}
    virtual void cleanup() {}
};

} // namespace mq::app
