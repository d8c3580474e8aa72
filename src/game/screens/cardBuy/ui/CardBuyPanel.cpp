/*
 * Draws the purchase panel and carries out the purchase. setBuying() is the centre: it reads the
 * copies left from the offer, updates the plate, makes or removes the two buttons and stacks what
 * is there. load() calls it for a new offer, buy() after a purchase. The buttons depend on the
 * copies left and not on the player's gold; too little gold colours the price, and a click then
 * leads to the gold screen.
 */
#include "game/screens/cardBuy/ui/CardBuyPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/data/PlayerMarketData.h"
#include "game/gfx/Textures.h"
#include "game/module/MainModeManager.h"
#include "game/screens/market/ui/MarketPrices.h"
#include "game/utils/TextUtil.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

#include <algorithm>

namespace mq::game {

namespace {

constexpr Point BUTTON_SIZE{390, 165};
constexpr int STACK_GAP = 24;
constexpr std::uint32_t CARDS_LEFT_COLOR = 0xB4BDC1;

} // namespace

void BuyBtnContent::init()
{
    _caption = _labels.add(*this, "", 42);
    _coin = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_coin_02()));
    _price = _labels.add(*this, "", 52);
}

void BuyBtnContent::setContent(int price, int copies)
{
    using namespace LayoutUtil;
    // Labels redraw only what has changed.
    _caption->setText(AppSYS::locale->text("cards.buy", {{"value", std::to_string(copies)}}));
    _price->setText(TextUtil::formatBigNumber(price));
    // Having exactly the price is enough, which matches buy(), where only a smaller sum is turned
    // away.
    _price->setColor(priceColor(Player::instance()->money.soft.value() >= price));

    moveRightOf(_price, _coin, 6);
    moveToSameCenterY(_price, _coin);
    // Coin and price are centred under the caption as one piece. The last step moves the whole to
    // the origin, so the content starts at 0, 0 however long the texts are.
    const LayoutGroup priceLine(_coin, _price);
    moveToSameCenterX(priceLine, _caption);
    moveBelow(priceLine, _caption, -4);
    moveToPosition(LayoutGroup(_caption, priceLine), 0, 0);
}

const std::string& BuyBtnContent::priceText() const
{
    return _price->text();
}

void CardsLeftIem::init()
{
    using namespace LayoutUtil;
    const auto plate = addChild(create<gpu::Image>(GameSYS::textures->bg.bg_txt_02()));
    plate->setScale9Grid(Rectangle{20, 20, 2, 2});
    setSize(plate, WIDTH, HEIGHT);
    const auto title = _labels.addText(*this, "screens.cardBuy.cardsLeft", 36, CARDS_LEFT_COLOR);
    moveToCenterX(title, halfOf(WIDTH));
    moveToTopBound(title, 8);
    _picture = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_cards_01()));
    _count = display::VivarLabelFactory::default52BitmapLabel();
    _count->setRenderLayer(_numbersLayer);
    addChild(_count->display());
}

void CardsLeftIem::setCardCount(const MarketCardData& offer)
{
    using namespace LayoutUtil;
    // A count below zero is shown as x0, in the colour for prices that cannot be paid.
    const int left = std::max(0, offer.countLeft());
    _count->setText("x" + std::to_string(left));
    _count->setColor(left > 0 ? AFFORDABLE_PRICE_COLOR : UNAFFORDABLE_PRICE_COLOR);
    moveRightOf(_count, _picture, 10);
    moveToSameCenterY(_count, _picture);
    // The number's width changes with its digits, as from x9 to x10, so picture and number are
    // centred together each time.
    const LayoutGroup line(_picture, _count);
    moveToCenterX(line, halfOf(WIDTH));
    moveToBottomBound(line, HEIGHT - 8);
}

void CardBuyPanel::init()
{
    _cardsLeft = addChild(create<CardsLeftIem>(_labels, _numbersLayer));
}

void CardBuyPanel::load(const Ref<MarketCardData>& offer)
{
    _offer = offer;
    setBuying();
}

void CardBuyPanel::setBuying()
{
    _cardsLeft->setCardCount(*_offer);
    const int left = _offer->countLeft();
    // Three copies left give both buttons, the second for all 3. One copy gives only the first,
    // since buying all would be the same purchase, and none gives no button.
    if (left >= 1)
        showButton(_buyOneCardBtn, 1, &CardBuyPanel::onBuyOne);
    else
        removeButton(_buyOneCardBtn);
    if (left >= 2)
        showButton(_buyMoreCardsBtn, left, &CardBuyPanel::onBuyAll);
    else
        removeButton(_buyMoreCardsBtn);

    // The plate is on top in every case; a missing button is skipped and leaves no gap.
    LayoutGroup stack(_cardsLeft);
    for (const auto& button : {_buyOneCardBtn, _buyMoreCardsBtn}) {
        if (button)
            stack.addElement(button);
    }
    stack.arrangeInVerticalLineWithSpacing(STACK_GAP);
    stack.arrangeToSameCenterX();
    LayoutUtil::moveToPosition(stack, 0, 0);
}

void CardBuyPanel::showButton(Ref<CustomButton>& button, int copies, void (CardBuyPanel::*onClick)())
{
    // The click handler and the size are set only when the button is made. Caption and price are
    // set on each call, so an existing button follows the offer.
    if (!button) {
        const auto content = create<BuyBtnContent>(_labels);
        button = addChild(CustomButton::withIcon(content, {this, onClick}, ButtonSkin::RECT_GREEN_BUTTON));
        button->setBaseWidth(BUTTON_SIZE.x);
        button->setBaseHeight(BUTTON_SIZE.y);
    }
    // Taken from the button and not from the block above, so a new button and an old one go
    // through the same steps.
    const auto content = button->content().as<IconButtonContent>()->getIcon().as<BuyBtnContent>();
    content->setContent(trunc32(_offer->getPrice(copies)), copies);
    button->refresh();
    button->setIsDisabled(false);
}

// Takes the field by reference and empties it, because setBuying(), baseWidth() and baseHeight()
// read an empty field as "no button".
void CardBuyPanel::removeButton(Ref<CustomButton>& button)
{
    if (button)
        removeChild(std::exchange(button, nullptr));
}

void CardBuyPanel::onBuyOne()
{
    buy(1);
}

void CardBuyPanel::onBuyAll()
{
    // The count is read at the moment of the click, not when the button was last drawn.
    buy(_offer->countLeft());
}

void CardBuyPanel::buy(int copies)
{
    Player& player = *Player::instance();
    const auto& offers = player.market.availableCards;
    // Once the day's offers have run out or been renewed, this one can no longer be bought.
    if (!player.market.isAvailable() || std::ranges::find(offers, _offer) == offers.end()) {
        MainModeManager::instance()->gotoMarket();
        return;
    }
    // getPrice() gives the sum for all the copies together, the same figure that the button shows.
    if (player.money.soft.value() < _offer->getPrice(copies)) {
        MainModeManager::instance()->gotoBuyGold();
        return;
    }
    player.controller.buyCard(_offer, copies);
    // Comes before the signal, because CardBuyScreenUI answers it with a layout that measures this
    // panel.
    setBuying();
    onCardsBuy.send();
}

int CardBuyPanel::baseWidth() const
{
    // Testing the first button is enough: the second exists only with two or more copies left,
    // when the first exists too, and both have the same width.
    return _buyOneCardBtn ? std::max(_cardsLeft->baseWidth(), trunc32(BUTTON_SIZE.x)) : _cardsLeft->baseWidth();
}

int CardBuyPanel::baseHeight() const
{
    // The stack starts at 0, so the bottom of its lowest piece is its height. One button gives 130
    // + 24 + 165 = 319, two give 319 + 24 + 165 = 508.
    const auto& lowest = _buyMoreCardsBtn ? _buyMoreCardsBtn : _buyOneCardBtn;
    return lowest ? MeasureUtil::getBottom(lowest) : _cardsLeft->baseHeight();
}

} // namespace mq::game
