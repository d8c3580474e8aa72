#pragma once

#include "platform/gpu/DisplayObjectContainer.h"

namespace mq::gpu {

/// The plain container, and the base of the game's views.
class Sprite : public DisplayObjectContainer {};

} // namespace mq::gpu
