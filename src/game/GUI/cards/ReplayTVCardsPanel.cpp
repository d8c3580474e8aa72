/*
 * Builds one player's half of a replay's card display: a coloured plate with small cards arranged
 * on it. The layers and the cache given to the constructor are passed on to the cards, and load()
 * rebuilds the content from nothing, so the panel can be reused.
 */
#include "game/GUI/cards/ReplayTVCardsPanel.h"

#include "display/textureCache/TextureCache.h"
#include "game/GUI/DesignHelper.h"
#include "game/GUI/cards/DefaultSmallCardItem.h"
#include "game/data/ShortReplay.h"
#include "game/gfx/Textures.h"
#include "game/utils/ItemArrangeUtil.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

ReplayTVCardsPanel::ReplayTVCardsPanel(Ref<gpu::RenderLayer> labelLayer, Ref<gpu::RenderLayer> cardLayer,
                                       Ref<gpu::RenderLayer> frameLayer, Ref<display::TextureCache> cache)
    : _labelLayer(std::move(labelLayer)), _cardLayer(std::move(cardLayer)), _frameLayer(std::move(frameLayer)),
      _cache(std::move(cache))
{
}

void ReplayTVCardsPanel::load(const ReplayPlayerInfo& player, int width, bool leftSide)
{
    removeChildren(true);
    const auto& textures = GameSYS::textures->bg;
    const auto plate =
        addChild(create<gpu::Image>(leftSide ? textures.replay_bg_blue_01() : textures.replay_bg_red_01()));
    DesignHelper::centerGrid(plate);
    // Leaves a gap of 2 between the halves: a width of 1000 gives 499 for each.
    const int plateWidth = (width - 2) / 2;

    std::vector<Ref<DefaultSmallCardItem>> cards;
    for (const ReplayCardData& card : player.cards) {
        // The order differs from this panel's own constructor. The three layers share one type, so
        // the compiler would not notice a swap.
        cards.push_back(create<DefaultSmallCardItem>(_cardLayer, _frameLayer, _labelLayer, _cache));
        cards.back()->loadForReplay(card);
    }
    const auto holder = addChild(create<gpu::Sprite>());
    ItemArrangeUtil::apply(plateWidth, holder, cards,
                           {.intervalY = 150, .intervalX = 4, .align = ItemArrangeUtilParams::ALIGN_LEFT});
    // The height is known only after the cards are arranged; 300 gives a plate of 340.
    LayoutUtil::setSize(plate, plateWidth, holder->height() + 40);
    LayoutUtil::moveToSameCenter(holder, plate, 0, 5);
}

} // namespace mq::game
