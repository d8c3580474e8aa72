#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"

namespace mq::game {

/// Small pieces that the menu screens build alike. Each is added to `parent`, for the caller to place.

/// A picture stretched to that size with its corners intact.
Ref<gpu::Image> addPlate(gpu::DisplayObjectContainer& parent, const Ref<gpu::Texture>& texture, double width,
                         double height);
/// The ribbon behind a heading.
Ref<gpu::Image> addTitleBand(gpu::DisplayObjectContainer& parent, double width);
/// A white text in a bitmap font, as large as its glyphs.
Ref<gpu::TextField> addCounter(gpu::DisplayObjectContainer& parent, const char* font, int size);

} // namespace mq::game
