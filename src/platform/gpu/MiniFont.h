#pragma once

#include "platform/gpu/BitmapFont.h"

namespace mq::gpu {

/// The built-in font: printable ASCII in the system's monospaced face, so that it needs no asset.
Ref<BitmapFont> createMiniFont();

} // namespace mq::gpu
