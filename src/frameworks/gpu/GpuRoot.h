#pragma once

#include "platform/gpu/Sprite.h"

namespace mq::display {

/// The root object of the GPU display list, which reports when the engine has made it.
class GpuRoot : public gpu::Sprite {
public:
    /// Replaces the earlier callback, and stays after use.
    static void callOnCreated(const Handler<>& callback) { _onCreated = callback; }
    /// The root factory to give to gpu::Engine.
    static Ref<gpu::Sprite> make() { return create<GpuRoot>(); }

private:
    void init() override;

    static inline Handler<> _onCreated;
};

} // namespace mq::display
