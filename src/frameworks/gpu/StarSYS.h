#pragma once

#include "platform/core/Ref.h"

namespace mq::gpu {
class Engine;
class Juggler;
class Stage;
} // namespace mq::gpu

namespace mq::display {

class GpuRoot;

/// The way to the GPU display list. Filled as the application starts, and set for the rest of the process.
struct StarSYS {
    static inline Ref<gpu::Engine> gpuDisplay;
    static inline Ref<gpu::Stage> stage;
    static inline Ref<GpuRoot> rootSprite;
    static inline Ref<gpu::Juggler> juggler;
};

} // namespace mq::display
