#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/RenderLayer.h"

namespace mq::game {

/// The render layers through which a screen draws all its card tiles in few batches, and its text atlas. The parts of
/// a layer that is left out are drawn in place.
struct CardLayers {
    /// Makes all six and adds them to `owner`, which must hold the tiles already or put them below.
    static CardLayers addTo(gpu::DisplayObjectContainer& owner, Ref<display::TextureCache> cache);

    ScreenLabels labels() const { return {labelLayer, cache}; }

    Ref<gpu::RenderLayer> labelLayer;
    Ref<gpu::RenderLayer> cardImageLayer;
    /// Frames, strips, bars and icons.
    Ref<gpu::RenderLayer> cardContentLayer;
    /// The upgrade flames.
    Ref<gpu::RenderLayer> overlayLayer;
    Ref<display::TextureCache> cache;
    Ref<gpu::RenderLayer> numbersLayer;
    /// Turns the pictures of cards that are not owned grey.
    Ref<gpu::RenderLayer> filterLayer;
};

} // namespace mq::game
