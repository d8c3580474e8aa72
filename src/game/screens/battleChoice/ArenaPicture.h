#pragma once

#include "game/uiComponents/ArenaAnimationItem.h"

namespace mq::game {

/// Starts the picture of the player's arena and puts it behind all else in `screen`, taking it from the screen that had
/// it. None for an arena without a picture of its own.
Ref<ArenaAnimationItem> addArenaPicture(gpu::DisplayObjectContainer& screen);

} // namespace mq::game
