/*
 * Builds the row of gold packs from the market library and decides at a tap whether the player can
 * pay. A tile gets its pack when it is created, so its texts, picture and price are set in init(),
 * and load() renews just the price colour and the tap handler. The panel's load() also places the
 * row under the title, which baseHeight() depends on.
 */
#include "game/screens/market/ui/GoldBuyPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/gfx/ChestPictures.h"
#include "game/gfx/Textures.h"
#include "game/lib/MarketLibrary.h"
#include "game/model/drop/PromiseItems.h"
#include "game/screens/market/ui/MarketPanelsTitle.h"
#include "game/screens/market/ui/MarketPrices.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::StarMouseUtil;

namespace {

constexpr int TILE_STEP = 350;
constexpr int TITLE_WIDTH = 320;
constexpr double PICTURE_SCALE = 1.3;
constexpr int PICTURE_CENTER_Y = 270;
constexpr std::uint32_t GOLD_COLOR = 0xFECF00;

/// The first three packs' pictures sit better off the middle.
Point pictureShiftOf(int packId)
{
    // Pack 2 moves up by 17, so its centre goes from y 270 to 253. Pack 3 moves left by 10 and
    // keeps its height.
    switch (packId) {
    case 1:
        return {0, 35};
    case 2:
        return {0, -17};
    case 3:
        return {-10, 0};
    default:
        return {};
    }
}

} // namespace

void GoldBuyItem::init()
{
    using namespace LayoutUtil;
    addChild(create<gpu::Image>(GameSYS::textures->bg.market_01_bg_03()));

    const auto title = _labels.add(*this, _pack->title, 42);
    title->setAutoWidth(false);
    title->setWidth(TITLE_WIDTH);
    moveToCenterX(title, WIDTH / 2.0);
    moveToTopBound(title, 24);

    // A pack without a drop, or whose drop has no gold promise, shows an empty amount.
    const auto gold = _pack->drop ? _pack->drop->getGoldPromise() : nullptr;
    const auto amount = _labels.add(*this, gold ? std::to_string(trunc32(gold->value)) : "", 42, GOLD_COLOR);
    moveToCenterX(amount, WIDTH / 2.0);
    moveBelow(amount, title, 2);

    const auto picture = addChild(create<gpu::Image>(marketTexture(_pack->icon)));
    picture->setScale(PICTURE_SCALE);
    const Point shift = pictureShiftOf(_pack->id);
    moveToCenter(picture, WIDTH / 2.0 + shift.x, PICTURE_CENTER_Y + shift.y);

    const auto caption = _labels.addText(*this, "screens.Market.price", 32, PRICE_CAPTION_COLOR);
    moveToTopBound(caption, PRICE_TOP);
    const auto crystal = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_crystal_02()));
    _priceLabel = _labels.add(*this, std::to_string(price()), 42);
    placePriceLine(caption, crystal, _priceLabel, WIDTH);
}

int GoldBuyItem::price() const
{
    // A pack without a currency costs 0, so a balance of 0 is enough for it.
    return _pack->currency ? _pack->currency->count : 0;
}

void GoldBuyItem::load()
{
    checkPriceColor();
    StarMouseUtil::addClickEventListener(showing(), this, {this, &GoldBuyItem::onTap});
}

void GoldBuyItem::checkPriceColor()
{
    _priceLabel->setColor(priceColor(Player::instance()->money.hard.value() >= price()));
}

void GoldBuyItem::onTap()
{
    // The balance is read at the tap and not taken from the label's colour. At a price of 100, a
    // balance of 100 opens the purchase window and 99 shows the alert.
    if (Player::instance()->money.hard.value() >= price()) {
        WindowsHelper::showBuyGoldWindow(_pack);
        return;
    }
    const app::ILocale& locale = *AppSYS::locale;
    WindowsHelper::showAlert(locale.text("alert.goldBuy.title"), locale.text("alert.goldBuy.message"));
}

void GoldBuyPanel::init()
{
    _title = addChild(create<MarketPanelsTitle>(_labels));
    _title->load(AppSYS::locale->text("screens.Market.gold.title"));
    _itemsPlace = addChild(create<gpu::Sprite>());
    for (const auto& pack : MarketLibrary::instance()->goldItems()) {
        const auto item = _itemsPlace->addChild(create<GoldBuyItem>(_labels, pack));
        // The number of tiles before the push gives the place: 0, 350, 700 and so on.
        item->setX(std::ssize(_items) * TILE_STEP);
        _items.push_back(item);
    }
}

void GoldBuyPanel::load()
{
    for (const auto& item : _items)
        item->load();
    // The tiles are grouped so that the row is centred under the title as a whole, whatever number
    // of packs the library holds.
    LayoutGroup row;
    row.addElements(_items);
    LayoutUtil::moveBelow(_itemsPlace, _title, 20);
    LayoutUtil::moveToSameCenterX(row, _title);
}

void GoldBuyPanel::clear()
{
    for (const auto& item : _items)
        item->clear();
}

void GoldBuyPanel::checkPriceColor()
{
    for (const auto& item : _items)
        item->checkPriceColor();
}

int GoldBuyPanel::baseWidth() const
{
    return _title->baseWidth();
}

int GoldBuyPanel::baseHeight() const
{
    // The y comes from the placing in load(), so the height holds once that has run.
    return trunc32(_itemsPlace->y()) + GoldBuyItem::HEIGHT;
}

} // namespace mq::game
