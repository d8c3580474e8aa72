#pragma once

#include "platform/gpu/DisplayObject.h"

namespace mq::game {

/// Fades the tiles, titles and pop-ups below `list` that near the top or the bottom of a stage that many pixels high.
void updateScrollFade(gpu::DisplayObject& list, int stageHeight);

/// The alpha of one of them whose vertical middle is `middle` pixels down the stage. The deck's title fades sooner.
double scrollFadeAlpha(int middle, int stageHeight, bool isDeckTitle);

} // namespace mq::game
