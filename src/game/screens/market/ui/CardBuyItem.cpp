/*
 * Shows one card offer as a tile, with its price, its stock and the player's copies of the card.
 * The pictures are made in init() and the labels at the first loadLayers(); load() then binds a
 * card and an offer, and has to come after loadLayers() because it writes into the labels. It
 * finishes through afterBuyUpdate(), which can also run alone to refresh the numbers and colours
 * and lay the tile out again.
 */
#include "game/screens/market/ui/CardBuyItem.h"

#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GUI/DesignHelper.h"
#include "game/data/CardData.h"
#include "game/data/Player.h"
#include "game/data/PlayerMarketData.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/market/ui/MarketPrices.h"
#include "game/uiComponents/ProgressBar.h"
#include "platform/core/Text.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::StarMouseUtil;

namespace {

constexpr double PICTURE_SCALE_X = 0.64;
constexpr double PICTURE_SCALE_Y = 0.65;
constexpr int PICTURE_TOP = 110;
constexpr int BAR_HEIGHT = 46;
constexpr int OUT_OF_STOCK_GAP = 30;
constexpr std::uint32_t READY_COLOR = 0x80EA52;
constexpr std::uint32_t OUT_OF_STOCK_COLOR = 0xFC432F;

} // namespace

void CardBuyItem::init()
{
    addPlate(*this, GameSYS::textures->bg.replay_bg_01(), WIDTH, HEIGHT);
    _picture = addChild(create<gpu::Image>());
    _picture->setScaleX(PICTURE_SCALE_X);
    _picture->setScaleY(PICTURE_SCALE_Y);
    _rarityFrame = addChild(create<gpu::Image>());
    _cardFrame = addChild(create<gpu::Image>(DesignHelper::COMMON_BORDER));
    DesignHelper::centerGridBorder(_rarityFrame);
    DesignHelper::centerGridBorder(_cardFrame);
    _copiesBar = addChild(create<ProgressBar>());
    _copiesBar->isClipType = true;
    _coin = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_coin_02()));
}

void CardBuyItem::loadLayers(const Ref<gpu::RenderLayer>& labelLayer, const Ref<display::TextureCache>& cache)
{
    _labelLayer = labelLayer;
    _cache = cache;
    // exchange() hands back the old flag, so build() runs at the first call and a tile from the
    // pool does not get a second set of labels.
    if (!std::exchange(_isBuilt, true))
        build();
}

/// The labels wait for the layer and the cache of the screen that first shows the tile.
void CardBuyItem::build()
{
    const ScreenLabels labels{_labelLayer, _cache};
    _title = labels.add(*this, "", 36);
    _rarity = labels.add(*this, "", 30);
    _copies = labels.add(*this, "", 32);
    _needed = labels.add(*this, "", 32);
    _priceCaption = labels.addText(*this, "screens.Market.price", 32, PRICE_CAPTION_COLOR);
    _price = labels.add(*this, "", 42);
    _outOfStock = labels.addText(*this, "screens.Market.OutOfStock", 42, OUT_OF_STOCK_COLOR);
}

void CardBuyItem::load(const Ref<CardData>& card, const Ref<MarketCardData>& offer)
{
    _card = card;
    _offer = offer;
    const battle::CardLibItem& kind = *offer->card;
    _title->setText(kind.title);
    _rarity->setText(utf8::toUpper(DesignHelper::getRarityName(kind.rarity).value_or("")));
    _rarity->setColor(DesignHelper::getColorByRarity(kind.rarity));

    _picture->setTexture(GameSYS::assets->getCardTexture(kind.id));
    // The tile may still have the size of the card it showed before. The image has to take the new
    // texture's size before the two frames below are sized from it.
    _picture->readjustSize();
    _rarityFrame->setTexture(DesignHelper::getBorderByRarity(kind.rarity));
    _rarityFrame->readjustSize();
    LayoutUtil::setSameSize(_cardFrame, _picture, 4, 1);
    LayoutUtil::setSameSize(_rarityFrame, _picture, -8, -11);

    afterBuyUpdate();
    StarMouseUtil::addClickEventListener(showing(), this, {this, &CardBuyItem::onTap});
}

void CardBuyItem::afterBuyUpdate()
{
    const bool isAvailable = _offer->isAvailable();
    _price->setText(std::to_string(trunc32(_offer->getPrice(1))));
    // The price line and the sold-out text share the place below the card, so one of the two is
    // shown and the other hidden.
    for (const auto& priced : {_priceCaption, _price})
        priced->setVisible(isAvailable);
    _coin->setVisible(isAvailable);
    _outOfStock->setVisible(!isAvailable);
    checkPriceColor();
    showCopies();
    layOut();
}

void CardBuyItem::showCopies()
{
    const bool isReady = _card->isReadyForUpgrade();
    const int needed = _card->upgradePriceCardValue();
    // The count and the needed number are two labels because the colour marks the count alone:
    // with 12 copies and an upgrade that is ready, the 12 turns to READY_COLOR and the "/10"
    // beside it stays as it was.
    _copies->setText(std::to_string(_card->count.intValue()));
    _copies->setColor(isReady ? READY_COLOR : ScreenLabels::WHITE);
    _needed->setText("/" + std::to_string(needed));
    _copiesBar->setup(GameSYS::textures->bg.pb_card_01_emp(), DesignHelper::CARD_PROGRESS_TEXTURES[isReady ? 1 : 0], {},
                      0, needed);
    // The value follows setup(), which is given the range from 0 to the needed number.
    _copiesBar->setValue(_card->count.value());
}

void CardBuyItem::checkPriceColor()
{
    // A balance equal to the price is enough: at a price of 100, a balance of 100 passes and 99
    // does not.
    _price->setColor(priceColor(Player::instance()->money.soft.value() >= _offer->getPrice(1)));
}

void CardBuyItem::layOut()
{
    using namespace LayoutUtil;
    moveToCenterX(_title, WIDTH / 2.0);
    moveToTopBound(_title, 18);
    moveToCenterX(_rarity, WIDTH / 2.0);
    moveBelow(_rarity, _title, -2);

    moveToCenterX(_cardFrame, WIDTH / 2.0);
    moveToTopBound(_cardFrame, PICTURE_TOP);
    moveToSameCenter(_picture, _cardFrame, 0, 1);
    moveToSameCenter(_rarityFrame, _cardFrame, 0, -2);
    _copiesBar->setWidth(_rarityFrame->width() - 10);
    _copiesBar->setHeight(BAR_HEIGHT);
    moveToSameCenterX(_copiesBar, _rarityFrame);
    moveToSameBottom(_copiesBar, _rarityFrame);
    moveRightOf(_needed, _copies, -6);
    moveToSameCenterY(_needed, _copies);
    // The needed number is first set against the count and the pair is then centred as one, so the
    // text stays in the middle of the bar whether the count has one digit or three.
    moveToSameCenter(LayoutGroup(_copies, _needed), _copiesBar);

    moveToCenterX(_outOfStock, WIDTH / 2.0);
    moveBelow(_outOfStock, _cardFrame, OUT_OF_STOCK_GAP);
    moveBelow(_priceCaption, _cardFrame, 12);
    placePriceLine(_priceCaption, _coin, _price, WIDTH);
}

void CardBuyItem::onTap()
{
    // Neither the stock nor the balance is tested here; the offer is passed on as it is.
    MainModeManager::instance()->goToBuyCard(_offer);
}

} // namespace mq::game
