/*
 * Draws a large card from a CardData: load() stores the card, sets what is visible, sizes the
 * picture and frames, then hands over to setCardCount(). That second step can also be called alone
 * when the number of copies changes; it rewrites the texts, refreshes the bar and lays everything
 * out again. The images and the bar do not exist until init() has run, so it must come before
 * load(), and load() before setCardCount().
 */
#include "game/GUI/cards/DefaultCardItem.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "display/components/gpu/textArea/NativeTextArea.h"
#include "game/GUI/DesignHelper.h"
#include "game/data/CardData.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/uiComponents/ProgressBar.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::VivarLabelFactory;

std::string DefaultCardItem::manaText(const battle::CardLibItem& card)
{
    // The unit is tested first because a card may have none; it then shows its plain mana number.
    const auto unit = UnitAdaptedLibrary::instance()->getItem(card.unitId);
    return unit && unit->abilitiesById[battle::AbilityFactory::CLONE] ? "?" : std::to_string(card.mana);
}

DefaultCardItem::DefaultCardItem(const Ref<gpu::RenderLayer>& labelLayer, const Ref<display::TextureCache>& cache,
                                 const Ref<gpu::RenderLayer>& numbersLayer)
    : _manaLabel(VivarLabelFactory::getDefaultLabel(cache)), _countLabel(VivarLabelFactory::default42BitmapLabel()),
      _neededLabel(VivarLabelFactory::default42BitmapLabel())
{
    _manaLabel->setFontSize(42);
    _manaLabel->setRenderLayer(labelLayer);
    _countLabel->setRenderLayer(numbersLayer);
    _neededLabel->setRenderLayer(numbersLayer);
}

void DefaultCardItem::init()
{
    // Children added later are drawn over earlier ones, so both frames come after the picture and
    // the bar.
    _cardImg = addChild(create<gpu::Image>());
    _progress = addChild(create<ProgressBar>());
    _progress->isClipType = true;
    _manaImg = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_mana_04()));
    for (const auto& label : {_manaLabel, _countLabel, _neededLabel})
        addChild(label->display());
    _rarityFrame = addChild(create<gpu::Image>());
    _cardFrame = addChild(create<gpu::Image>(DesignHelper::COMMON_BORDER));
    DesignHelper::centerGridBorder(_rarityFrame);
    DesignHelper::centerGridBorder(_cardFrame);
}

void DefaultCardItem::load(Ref<CardData> card, bool hideProgress, bool showMana)
{
    _cardData = std::move(card);
    _manaImg->setVisible(showMana);
    _manaLabel->setVisible(showMana);
    _progress->setVisible(!hideProgress);
    _countLabel->setVisible(!hideProgress);
    _neededLabel->setVisible(!hideProgress);

    const int needed = _cardData->upgradePriceCardValue();
    // With 12 copies and a price of 20 the two labels read "12/20". This label is written here and
    // not in setCardCount(), so a changed price needs a new load().
    _neededLabel->setText(needed > 0 ? "/" + std::to_string(needed) : "");
    // Must precede setCardCount(), which takes the bar's width from the rarity frame that is sized
    // here.
    showPicture();
    setCardCount();
}

void DefaultCardItem::setCardCount()
{
    _countLabel->setText(std::to_string(_cardData->count.intValue()));
    _manaLabel->setText(manaText(*_cardData->lib));
    showProgress();
    // Comes last because the new texts change the labels' widths, as when 9 becomes 10.
    updateContentPosition();
}

void DefaultCardItem::showPicture()
{
    _cardImg->setTexture(GameSYS::assets->getCardTexture(_cardData->libId));
    _cardImg->readjustSize();
    _rarityFrame->setTexture(DesignHelper::getBorderByRarity(_cardData->lib->rarity));
    _rarityFrame->readjustSize();
    // Both frames are measured from the picture, so it has to have its new size by now. For a
    // picture of 200 by 300 the outer frame becomes 204 by 301 and the rarity frame 192 by 289.
    LayoutUtil::setSameSize(_cardFrame, _cardImg, 4, 1);
    LayoutUtil::setSameSize(_rarityFrame, _cardImg, -8, -11);
}

void DefaultCardItem::showProgress()
{
    constexpr std::uint32_t READY_COLOR = 0x80EA52;
    constexpr int BAR_HEIGHT = 70;

    const bool isReady = _cardData->isReadyForUpgrade();
    _countLabel->setColor(isReady ? READY_COLOR : 0xFFFFFF);
    _progress->setup(GameSYS::textures->bg.pb_card_01_emp(), DesignHelper::CARD_PROGRESS_TEXTURES[isReady ? 1 : 0], {},
                     0, _cardData->upgradePriceCardValue());
    _progress->setValue(_cardData->count.value());
    // A rarity frame 192 wide gives a bar of 182.
    _progress->setWidth(_rarityFrame->width() - 10);
    _progress->setHeight(BAR_HEIGHT);
}

// Works outward from the outer frame, which is not moved: picture and rarity frame first, then the
// bar on the rarity frame, the counts on the bar and the mana on the picture. Moving a piece
// before its anchor would align it to an old place. An override runs on each change of the count,
// not just on load().
void DefaultCardItem::updateContentPosition()
{
    LayoutUtil::moveToSameCenter(_cardImg, _cardFrame, 0, 1);
    LayoutUtil::moveToSameCenter(_rarityFrame, _cardFrame, 0, -2);
    LayoutUtil::moveToSameCenterX(_progress, _rarityFrame);
    LayoutUtil::moveToSameBottom(_progress, _rarityFrame);
    LayoutUtil::moveRightOf(_neededLabel, _countLabel);
    LayoutUtil::moveToSameCenterY(_neededLabel, _countLabel);
    // The needed number was put beside the count first, so the pair is centred as one text.
    LayoutUtil::moveToSameCenter(LayoutGroup(_countLabel, _neededLabel), _progress);
    LayoutUtil::moveToSamePosition(_manaImg, _cardImg, 14, 14);
    LayoutUtil::moveToSameCenter(_manaLabel, _manaImg);
}

} // namespace mq::game
