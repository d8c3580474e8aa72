/*
 * Shows a small card with its level, from a player's CardData or from a replay's record. Both load
 * functions reduce their input to a card id, a rarity and a level and pass these to show(), which
 * sets the textures and text, sizes the frames from the picture and then places everything. The
 * item can be loaded again with another card, but init() must have run first, because it creates
 * the outer frame.
 */
#include "game/GUI/cards/DefaultSmallCardItem.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/components/gpu/textArea/NativeTextArea.h"
#include "game/GUI/DesignHelper.h"
#include "game/data/CardData.h"
#include "game/data/ShortReplay.h"
#include "game/gfx/GFXAssets.h"
#include "game/lib/RarityLibrary.h"
#include "game/logicServer/lib/CardLibrary.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

DefaultSmallCardItem::DefaultSmallCardItem(const Ref<gpu::RenderLayer>& cardLayer,
                                           const Ref<gpu::RenderLayer>& frameLayer,
                                           const Ref<gpu::RenderLayer>& labelLayer,
                                           const Ref<display::TextureCache>& cache)
    : _levelLabel(display::VivarLabelFactory::getDefaultLabel(cache))
{
    // The picture and the rarity frame already exist here through their member initialisers. The
    // outer frame does not, and is given no layer.
    _cardImg->setRenderLayer(cardLayer);
    _rarityFrame->setRenderLayer(frameLayer);
    _levelLabel->setFontSize(32);
    _levelLabel->setRenderLayer(labelLayer);
}

void DefaultSmallCardItem::init()
{
    addChild(_cardImg);
    addChild(_levelLabel->display());
    addChild(_rarityFrame);
    _cardFrame = addChild(create<gpu::Image>(DesignHelper::COMMON_BORDER));
    DesignHelper::centerGridBorder(_rarityFrame);
    DesignHelper::centerGridBorder(_cardFrame);
}

void DefaultSmallCardItem::load(Ref<CardData> card)
{
    _cardData = std::move(card);
    // Reads the library entry without a check, so the card must have one; loadForReplay() copes
    // without it.
    show(_cardData->libId, _cardData->lib->rarity, _cardData->level.intValue());
}

void DefaultSmallCardItem::loadForReplay(const ReplayCardData& card)
{
    // An old replay may hold a card that the library has dropped since.
    show(card.libId, card.lib ? card.lib->rarity : RarityLibrary::COMMON_TYPE, card.level);
}

void DefaultSmallCardItem::show(int cardId, int rarity, int level)
{
    _cardImg->setTexture(GameSYS::assets->getSmallCard(cardId));
    _cardImg->readjustSize();
    _levelLabel->setColor(DesignHelper::getColorByRarity(rarity));
    _levelLabel->setText("lvl " + std::to_string(level));
    _rarityFrame->setTexture(DesignHelper::getBorderByRarity(rarity));
    _rarityFrame->readjustSize();
    // The frames follow the picture's new size: 100 by 120 gives an outer frame of 116 by 133 and
    // a rarity frame of 106 by 120.
    LayoutUtil::setSameSize(_cardFrame, _cardImg, 16, 13);
    LayoutUtil::setSameSize(_rarityFrame, _cardImg, 6, 0);

    LayoutUtil::moveToSameCenter(_cardImg, _cardFrame, 0, -2);
    LayoutUtil::moveToSameCenter(_rarityFrame, _cardFrame, 0, -2);
    LayoutUtil::moveToSameCenterX(_levelLabel, _cardImg);
    LayoutUtil::moveToSameBottom(_levelLabel, _cardImg, -10);
    // The pieces were aligned to each other; now they move together, so the offsets between them
    // stay and the group starts at the item's origin.
    LayoutUtil::moveToPosition(LayoutGroup(_cardImg, _levelLabel, _rarityFrame, _cardFrame), 0, 0);
}

} // namespace mq::game
