/*
 * Fills a fixed row of tiles with the chests the player can buy at the moment and sends a tap on
 * to the purchase. The tiles and their labels are built in init(); load() dresses as many as there
 * are chests, hides the others and centres the visible ones below the title. A tile keeps the
 * price it was loaded with, and checkPriceColor() compares that with the player's hard currency.
 */
#include "game/screens/market/ui/ChestsBuyPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/data/Player.h"
#include "game/gfx/ChestPictures.h"
#include "game/gfx/Textures.h"
#include "game/lib/ChestLibrary.h"
#include "game/model/drop/PriceItems.h"
#include "game/module/MainModeManager.h"
#include "game/screens/market/ui/MarketPanelsTitle.h"
#include "game/screens/market/ui/MarketPrices.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

using display::StarMouseUtil;

namespace {

constexpr int TILE_STEP = 350;
constexpr int PICTURE_WIDTH = ChestBuyItem::WIDTH - 10;
constexpr int NAME_WIDTH = 320;
constexpr std::uint32_t ARENA_COLOR = 0xFACB03;

int crystalPriceOf(const ChestLibItem& chest)
{
    // A price is either a list, in which a currency entry is looked for, or a single currency
    // item. A list with an entry of 80 gives 80, and a price with no currency in it gives 0.
    const auto prices = chest.price.as<PriceArrayItem>();
    const auto crystals = prices ? prices->getPrice<PriceCurrencyItem>() : chest.price.as<PriceCurrencyItem>();
    return crystals ? crystals->count : 0;
}

} // namespace

void ChestBuyItem::init()
{
    addChild(create<gpu::Image>(GameSYS::textures->bg.market_01_bg_05()));
    _arena = _labels.add(*this, "", 36, ARENA_COLOR);
    _name = _labels.add(*this, "", 42);
    // The name keeps to a fixed width of 320, which leaves 10 on either side of the 340 wide tile.
    _name->setAutoWidth(false);
    _name->setWidth(NAME_WIDTH);
    _picture = addChild(create<gpu::Image>());
    _priceCaption = _labels.addText(*this, "screens.Market.price", 32, PRICE_CAPTION_COLOR);
    _crystal = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_crystal_02()));
    _priceLabel = _labels.add(*this, "", 42);
}

void ChestBuyItem::load(const Ref<ChestLibItem>& chest)
{
    using namespace LayoutUtil;
    _chest = chest;
    const app::ILocale& locale = *AppSYS::locale;
    _arena->setText(locale.getSourceText("arena").value_or("") + " " + std::to_string(chest->arenaId));
    _name->setText(locale.getSourceText("chests." + chest->chestAsset).value_or(""));

    _picture->setTexture(chestTexture(chest->chestAsset));
    _picture->readjustSize();
    // The scale left by an earlier chest is undone first, so that the width is measured at scale
    // 1. A picture 440 wide is then shrunk by 330 / 440 = 0.75, and one of 330 or less stays as it
    // is.
    _picture->setScale(1);
    if (_picture->width() > PICTURE_WIDTH)
        _picture->setScale(PICTURE_WIDTH / _picture->width());
    // The price is stored before the colour is chosen, since checkPriceColor() reads it from the
    // field.
    _price = crystalPriceOf(*chest);
    _priceLabel->setText(std::to_string(_price));
    checkPriceColor();

    moveToCenterX(_arena, WIDTH / 2.0);
    moveToTopBound(_arena, 24);
    moveToCenterX(_name, WIDTH / 2.0);
    moveBelow(_name, _arena, 2);
    moveToCenter(_picture, WIDTH / 2.0, 270);
    moveToTopBound(_priceCaption, PRICE_TOP);
    placePriceLine(_priceCaption, _crystal, _priceLabel, WIDTH);

    StarMouseUtil::addClickEventListener(showing(), this, {this, &ChestBuyItem::onTap});
}

void ChestBuyItem::checkPriceColor()
{
    _priceLabel->setColor(priceColor(Player::instance()->money.hard.value() >= _price));
}

void ChestBuyItem::onTap()
{
    MainModeManager::instance()->gotoMarketBuyChest(_chest);
}

void ChestsBuyPanel::init()
{
    _title = addChild(create<MarketPanelsTitle>(_labels));
    _itemsPlace = addChild(create<gpu::Sprite>());
    for (int i = 0; i < TILES; ++i) {
        _items[i] = _itemsPlace->addChild(create<ChestBuyItem>(_labels));
        _items[i]->setX(i * TILE_STEP);
    }
}

void ChestsBuyPanel::load()
{
    // Only three tiles fit: further chests are not offered, and the tiles that no chest fills are not shown.
    const auto chests = Player::instance()->controller.getAvailableMarketChests();
    LayoutGroup row;
    for (int i = 0; i < TILES; ++i) {
        const bool isFilled = i < std::ssize(chests);
        _items[i]->setVisible(isFilled);
        if (isFilled) {
            _items[i]->load(chests[i]);
            // With two chests the third tile stays out of the row, so the two are centred as a
            // pair.
            row.addElement(_items[i]);
        }
    }
    checkPriceColor();
    _title->load(AppSYS::locale->text("screens.Market.chests.title"),
                 AppSYS::locale->text("screens.Market.chests.info"));
    _itemsPlace->setX(0);
    LayoutUtil::moveBelow(_itemsPlace, _title, 20);
    LayoutUtil::moveToSameCenterX(row, _title);
}

void ChestsBuyPanel::clear()
{
    for (const auto& item : _items)
        item->clear();
}

void ChestsBuyPanel::checkPriceColor()
{
    for (const auto& item : _items) {
        if (item->chest())
            item->checkPriceColor();
    }
}

int ChestsBuyPanel::baseWidth() const
{
    return _title->baseWidth();
}

int ChestsBuyPanel::baseHeight() const
{
    // The full tile height counts even when no chest is on offer. The y is set in load(), so the
    // sum holds after that.
    return trunc32(_itemsPlace->y()) + ChestBuyItem::HEIGHT;
}

} // namespace mq::game
