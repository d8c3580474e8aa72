/*
 * Creates the six render layers from back to front, pictures at the bottom and text labels on top,
 * and returns them together with the text cache.
 */
#include "game/screens/cards/ui/CardLayers.h"

namespace mq::game {

CardLayers CardLayers::addTo(gpu::DisplayObjectContainer& owner, Ref<display::TextureCache> cache)
{
    const auto addLayer = [&](const char* name) { return owner.addChild(create<gpu::RenderLayer>(name)); };

    CardLayers layers{.cache = std::move(cache)};
    layers.cardImageLayer = addLayer("card Image Layer");
    // Below the content, which includes the strip across a grey picture.
    layers.filterLayer = addLayer("filterLayer");
    // A saturation of -1 removes the colour from whatever is drawn through this layer.
    layers.filterLayer->setFilter(gpu::ColorMatrix::saturation(-1));
    layers.cardContentLayer = addLayer("card Content Layer");
    layers.overlayLayer = addLayer("overLay Layer");
    layers.numbersLayer = addLayer("numbers Layer");
    layers.labelLayer = addLayer("label Layer");
    return layers;
}

} // namespace mq::game
