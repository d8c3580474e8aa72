#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/RenderLayer.h"
#include "platform/gpu/Sprite.h"

namespace mq::display {
class TextureCache;
}

namespace mq::game {

struct ReplayPlayerInfo;

/// The deck of one player of a recorded battle, on a blue or a red plate.
class ReplayTVCardsPanel final : public gpu::Sprite {
public:
    explicit ReplayTVCardsPanel(Ref<gpu::RenderLayer> labelLayer = nullptr, Ref<gpu::RenderLayer> cardLayer = nullptr,
                                Ref<gpu::RenderLayer> frameLayer = nullptr, Ref<display::TextureCache> cache = nullptr);

    /// `width` is that of both players' strips together.
    void load(const ReplayPlayerInfo& player, int width, bool leftSide);

private:
    Ref<gpu::RenderLayer> _labelLayer;
    Ref<gpu::RenderLayer> _cardLayer;
    Ref<gpu::RenderLayer> _frameLayer;
    Ref<display::TextureCache> _cache;
};

} // namespace mq::game
