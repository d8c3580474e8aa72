#pragma once

#include "bench/draw/Swarm.h"

#include <memory>

namespace mq::bench {

/// A vertex buffer and the simplest shader, in a window and a context of its own: about the least that OpenGL can take.
std::unique_ptr<Contender> createBareGl();
/// SDL's own batching renderer, in a window of its own.
std::unique_ptr<Contender> createSdlRenderer();

} // namespace mq::bench
