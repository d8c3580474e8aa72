/*
 * Builds the action part of the chest screen. ButtonPanel picks one panel by the state of the
 * chest and replaces the former one. The panels share a base that stacks text lines from the top
 * and puts one button below them, so lines must be added before the button. What a button does
 * goes through the player's controller, or to the market when the crystals don't suffice.
 */
#include "game/screens/chestInfo/ButtonPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GUI/DesignHelper.h"
#include "game/data/Player.h"
#include "game/lib/ChestLibrary.h"
#include "game/model/drop/PriceItems.h"
#include "game/module/MainModeManager.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/utils/TimeUtil.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

#include <utility>

namespace mq::game {

namespace {

std::string chestText(const std::string& key)
{
    return AppSYS::locale->text("screens.BattleChoice.chests." + key);
}

int forcePriceOf(const Ref<DefaultChest>& chest)
{
    return Player::instance()->chests.getChestForcePrice(chest);
}

Handler<> forceOpening(const Ref<DefaultChest>& chest)
{
    // The handler has no owner, and it holds its own reference to the chest, so it doesn't depend
    // on the panel that asked for it.
    return unowned([chest] { Player::instance()->controller.forceOpen(chest); });
}

} // namespace

Ref<display::NativeTextArea> BaseChestTryOpenButtonPanel::addLine(const std::string& text, std::uint32_t color)
{
    constexpr int LINE_HEIGHT = 62;
    auto line = ScreenLabels().add(*this, text, 42, color);
    // The first line is centred at y 31 and the second at 93. After two lines the stack is 124
    // high.
    LayoutUtil::moveToCenter(line, WIDTH / 2.0, _linesHeight + LINE_HEIGHT / 2.0);
    _linesHeight += LINE_HEIGHT;
    return line;
}

void BaseChestTryOpenButtonPanel::setButton(Ref<CustomButton> button)
{
    constexpr int GAP = 20;
    // A new price brings a new button, so the old one is removed before its place is taken.
    if (_button)
        _button->removeFromParent(true);
    _button = addChild(std::move(button));
    LayoutUtil::moveToCenterX(_button, WIDTH / 2.0);
    // Below two lines the button's top is at 124 + 20 = 144. The panel's height is the button's
    // bottom edge, and stays 0 as long as no button is set.
    LayoutUtil::moveToTopBound(_button, _linesHeight + GAP);
    _height = MeasureUtil::getBottom(_button);
}

void BaseChestTryOpenButtonPanel::showPrice(int price, const Handler<>& action)
{
    constexpr std::uint32_t RED = 0xFF0000;
    // A balance equal to the price is enough. The choice is made when the button is built, and
    // holds until the next call.
    if (Player::instance()->money.hard.value() < price)
        setButton(DesignHelper::getBuyForMoneyButton(price, RED, [] { MainModeManager::instance()->gotoMarket(); }));
    else
        setButton(DesignHelper::getBuyForMoneyButton(price, ScreenLabels::WHITE, action));
}

void MarketBuyButtonPanel::load(const Ref<ChestLibItem>& chest)
{
    // The price may be a list or a single currency item. A list is asked for its currency entry,
    // and if it has none, the item itself is not tried.
    const auto prices = chest->price.as<PriceArrayItem>();
    if (const auto price = prices ? prices->getPrice<PriceCurrencyItem>() : chest->price.as<PriceCurrencyItem>())
        showPrice(price->count, unowned([chest] { Player::instance()->controller.buyChest(chest); }));
}

void StartUnlockButtonPanel::load(const Ref<DefaultChest>& chest)
{
    addLine(AppSYS::locale->text("chests.openTake") + " " + TimeUtil::getCountdown(chest->lib->time));
    // The chest is started before the switch to the battle choice screen.
    const auto start = [chest] {
        Player::instance()->controller.startDefaultChest(chest);
        MainModeManager::instance()->gotoBattleChoice();
    };
    const auto button = TextFieldButton::withText(AppSYS::locale->text("chests.openTakeBtn"), {this, start},
                                                  ButtonSkin::RECT_GREEN_BUTTON, 52);
    button->setBaseWidth(400);
    button->setBaseHeight(135);
    setButton(button);
}

void ForceUnlockButtonPanel::load(const Ref<DefaultChest>& chest)
{
    _chest = chest;
    // The line is added without its time to take the first place in the stack. The refresh below
    // adds the time, and it reads the chest, so that is stored first.
    _countdown = addLine(chestText("willUnlcok"));
    addLine(chestText("unlockNow"));
    refresh();
}

void ForceUnlockButtonPanel::refresh()
{
    // Leaving here books no further call, which ends the chain of refreshes.
    if (!_chest->isRunning())
        return MainModeManager::instance()->goToPrevScreen();
    _countdown->setText(chestText("willUnlcok") + TimeUtil::getCountdown(_chest->timeLeft()));
    LayoutUtil::moveToCenterX(_countdown, WIDTH / 2.0);
    // The stored price starts empty and so differs from any number, which builds the first button.
    // Later the button is replaced only when the price changes: prices of 12, 12 and 11 build it
    // at the first and the third.
    if (const int price = forcePriceOf(_chest); std::exchange(_shownPrice, price) != price)
        showPrice(price, forceOpening(_chest));
    // Each run books just the next one, through the showing scope of this panel.
    showing().delayedCall(1, {this, &ForceUnlockButtonPanel::refresh});
}

void OtherChestUnlockedButtonPanel::load(const Ref<DefaultChest>& chest)
{
    constexpr std::uint32_t ALERT_COLOR = 0xFC432F;
    addLine(chestText("Unlocking"), ALERT_COLOR);
    addLine(chestText("unlockNow"));
    showPrice(forcePriceOf(chest), forceOpening(chest));
}

template <class Panel, class Chest> void ButtonPanel::show(const Chest& chest)
{
    // The local keeps the concrete type, whose load the base doesn't have, while the member holds
    // it as the base.
    clear();
    const auto panel = addChild(create<Panel>());
    _panel = panel;
    panel->load(chest);
}

void ButtonPanel::loadMarketBuy(const Ref<ChestLibItem>& chest)
{
    show<MarketBuyButtonPanel>(chest);
}

void ButtonPanel::loadDefaultBuy(const Ref<DefaultChest>& chest)
{
    // The chest's own state is tested first, so a running chest gets its countdown even if the
    // controller also reports an opened one.
    if (chest->isRunning())
        show<ForceUnlockButtonPanel>(chest);
    else if (Player::instance()->controller.defaultChestIsOpened())
        show<OtherChestUnlockedButtonPanel>(chest);
    else
        show<StartUnlockButtonPanel>(chest);
}

void ButtonPanel::clear()
{
    // The member is emptied before the panel is torn down, so the size getters already give 0, and
    // a second call does nothing.
    if (const auto panel = std::exchange(_panel, nullptr)) {
        panel->clear();
        panel->removeFromParent(true);
    }
}

} // namespace mq::game
