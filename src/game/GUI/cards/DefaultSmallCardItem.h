/*
 * Declares a sprite whose two load functions feed one private show(), so a player's card and a
 * recorded one look alike.
 */
#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::display {
class TextArea;
class TextureCache;
} // namespace mq::display

namespace mq::game {

class CardData;
struct ReplayCardData;

/// A card in a deck strip: its small picture and its level.
class DefaultSmallCardItem : public gpu::Sprite {
public:
    explicit DefaultSmallCardItem(const Ref<gpu::RenderLayer>& cardLayer = nullptr,
                                  const Ref<gpu::RenderLayer>& frameLayer = nullptr,
                                  const Ref<gpu::RenderLayer>& labelLayer = nullptr,
                                  const Ref<display::TextureCache>& cache = nullptr);

    void load(Ref<CardData> card);
    /// Leaves cardData() as it was.
    void loadForReplay(const ReplayCardData& card);
    // Empty until the first load(), so an item that has shown only replay cards has none.
    const Ref<CardData>& cardData() const { return _cardData; }

protected:
    void init() override;

private:
    // Takes plain values, so that a card without a library entry can be shown too.
    void show(int cardId, int rarity, int level);

    Ref<CardData> _cardData;
    // Created with the item rather than in init(), because the constructor assigns its render
    // layer.
    Ref<gpu::Image> _cardImg = create<gpu::Image>();
    Ref<display::TextArea> _levelLabel;
    Ref<gpu::Image> _rarityFrame = create<gpu::Image>();
    // Empty until init(), and needed by show().
    Ref<gpu::Image> _cardFrame;
};

} // namespace mq::game
