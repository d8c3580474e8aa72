/*
 * Asks the player to confirm a purchase of gold for crystals, then sends the order. init() builds
 * the pieces with no item in them, load() fills in picture, price and title from one market item,
 * and layOut() stacks them and fits the frame's height to the result. The item and the handler
 * stay in members between load() and buy(), so load() must come before a click on the buy button.
 * buy() closes the window first and then either places the order and runs the handler, or shows an
 * alert and drops the handler.
 */
#include "game/windows/BuyGoldWindow.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/textureCache/TextureCache.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/gfx/ChestPictures.h"
#include "game/gfx/Textures.h"
#include "game/lib/MarketLibrary.h"
#include "game/model/drop/PromiseItems.h"
#include "game/screens/ScreenParts.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

#include <utility>

namespace mq::game {

namespace {

constexpr int WIDTH = 760;
constexpr Point BUTTON_SIZE{266, 126};
constexpr double CRYSTAL_SCALE = 0.68;

// Prefixes the key with this window's section, so "title" is looked up as "windows.goldBuy.title".
std::string windowText(std::string_view key, const app::MacroValues& values = {})
{
    return AppSYS::locale->text("windows.goldBuy." + std::string(key), values);
}

} // namespace

void BuyGoldWindow::init()
{
    FramedWindow::init();
    canCloseByBackButton = true;
    // addTitle() takes its strip's width from the frame, so the width must be set first. The
    // height is provisional: layOut() replaces it.
    setFrameSize(WIDTH, WIDTH);
    addTitle({});
    _picture = addChild(create<gpu::Image>());
    _message = addLabel(windowText("message"), 32);
    wrapAt(*_message, WIDTH - 40);

    _cancelButton =
        addButton(windowText("closeBtn"), {this, &BuyGoldWindow::close}, ButtonSkin::RECT_ORANGE_BUTTON, BUTTON_SIZE);
    // The button's face is one sprite holding the caption, the crystal and the price. layOut()
    // arranges them inside it, apart from the window's own pieces.
    const auto face = create<gpu::Sprite>();
    _buyLabel = display::VivarLabelFactory::getDefaultLabel(_cache);
    _buyLabel->setFontSize(32);
    _buyLabel->setText(windowText("buyBtn"));
    face->addChild(_buyLabel->display());
    _crystal = face->addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_crystal_01()));
    _crystal->setScale(CRYSTAL_SCALE);
    _price = addCounter(*face, "eu42", 42);
    _buyButton = addChild(CustomButton::withIcon(face, {this, &BuyGoldWindow::buy}, ButtonSkin::RECT_GREEN_BUTTON));
    _buyButton->setBaseWidth(BUTTON_SIZE.x);
    _buyButton->setBaseHeight(BUTTON_SIZE.y);
}

void BuyGoldWindow::load(const Ref<MarketLibItem>& item, const Handler<>& onBought)
{
    _item = item;
    _onBought = onBought;
    display::TextureCache::suspendAllCaches();
    _picture->setTexture(marketTexture(item->icon));
    // The image would otherwise keep the size of the texture it had before.
    _picture->readjustSize();
    _price->setText(std::to_string(item->currency ? item->currency->count : 0));
    // An item without a drop, or whose drop promises no gold, gives a title with the count 0. A
    // fractional promise is cut, not rounded: 1200.9 shows as 1200.
    const auto gold = item->drop ? item->drop->getGoldPromise() : nullptr;
    setTitle(windowText("title", {{"count", std::to_string(gold ? trunc32(gold->value) : 0)}}));
    display::TextureCache::resumeAllCaches();
    layOut();
}

// Works from top to bottom, each piece hanging from the one above, so the order of the calls
// matters. It must run after load() has set the texture and texts, whose sizes it uses.
void BuyGoldWindow::layOut()
{
    using namespace LayoutUtil;
    moveToCenterX(_picture, LayoutUtil::halfOf(WIDTH));
    moveBelow(_picture, _titleBg, 10);
    moveToCenterX(_message, LayoutUtil::halfOf(WIDTH));
    moveBelow(_message, _picture, 16);

    moveRightOf(_price, _crystal, 4);
    moveToSameBottom(_price, _crystal, -10);
    const LayoutGroup priceRow(_crystal, _price);
    moveBelow(priceRow, _buyLabel, -16);
    moveToSameCenterX(_buyLabel, priceRow, 10);
    // Comes after the caption and price row have moved, since the button's face has changed by
    // then.
    _buyButton->refresh();

    LayoutGroup buttons(_cancelButton, _buyButton);
    buttons.arrangeInHorizontalLineWithSpacing(40);
    buttons.arrangeToSameTop();
    moveBelow(buttons, _message, 36);
    moveToCenterX(buttons, LayoutUtil::halfOf(WIDTH));
    // The frame ends 38 below the buttons: with their top at 500 the height is 500 + 126 + 38 =
    // 664.
    setFrameSize(WIDTH, MeasureUtil::getTop(_cancelButton) + BUTTON_SIZE.y + 38);
}

void BuyGoldWindow::buy()
{
    close();
    // The crystals may have gone since the window opened, and the server refuses an order that they cannot pay.
    PlayerController& controller = Player::instance()->controller;
    if (!controller.isAffordable(_item->price)) {
        // Nothing was ordered, so the handler is dropped without being run.
        _onBought = {};
        const app::ILocale& locale = *AppSYS::locale;
        WindowsHelper::showAlert(locale.text("alert.goldBuy.title"), locale.text("alert.goldBuy.message"));
        return;
    }
    controller.marketGoldBuy(_item);
    // The member is emptied before the handler runs, so a handler that calls load() again keeps
    // the new one it sets.
    std::exchange(_onBought, {})();
}

} // namespace mq::game
