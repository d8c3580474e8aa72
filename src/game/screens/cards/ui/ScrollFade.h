#pragma once

#include "platform/gpu/DisplayObject.h"

namespace mq::game {

/// Fades the tiles, titles and pop-ups below `list` that near the top or the bottom of a stage that many pixels high.
void updateScrollFade(gpu::DisplayObject& list, int stageHeight);

} // namespace mq::game
