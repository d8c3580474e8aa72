/*
 * Builds the gold and crystal counters side by side and keeps their numbers in step with the
 * player's money. Gold is read from money.soft and crystals from money.hard. Handlers are attached
 * in onShow() and dropped in onHide(), so the two calls belong in pairs; update() refreshes both
 * numbers without waiting for a change.
 */
#include "game/view/CurrencyPanel.h"

#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/module/MainModeManager.h"
#include "game/uiComponents/button/CustomButton.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void CurrencyPanelItem::init()
{
    const ImgsTextureFolder& imgs = GameSYS::textures->imgs;
    const auto bar = addChild(create<gpu::Image>(GameSYS::textures->bg.pb_exp_01_bg()));
    const auto icon = addChild(create<gpu::Image>(_coinType ? imgs.ico_coin_01() : imgs.ico_crystal_01()));
    LayoutUtil::moveToSameCenterY(bar, icon);
    // The bar starts at half the icon's width, so the icon covers its left end.
    LayoutUtil::moveToLeftBound(bar, icon->width() / 2);

    _count = addChild(
        create<gpu::TextField>(bar->width(), 60, "0", gpu::TextFormat{.font = "eu42", .size = 42, .color = 0xFFFFFF}));
    // The field grows with its number, so the initial "0" does not limit what setCount() can show.
    _count->setAutoSize(gpu::TextField::AutoSize::BothDirections);
    LayoutUtil::moveToSameCenterY(_count, bar);
    LayoutUtil::moveRightOf(_count, icon);

    if (_coinType) {
        const auto plus = addChild(CustomButton::withIcon(
            imgs.ico_btn_01b_plus(), [] { MainModeManager::instance()->gotoBuyGold(); },
            ButtonSkin::ORANGE_ROUND_BUTTON));
        LayoutUtil::moveToSameRight(plus, bar, 10);
        LayoutUtil::moveToSameCenterY(plus, bar);
    } else {
        icon->setY(-5);
    }
}

void CurrencyPanelItem::setCount(int count)
{
    _count->setText(std::to_string(count));
}

void CurrencyPanel::init()
{
    _gold = addChild(create<CurrencyPanelItem>(true));
    _crystals = addChild(create<CurrencyPanelItem>());
    LayoutGroup(_gold, _crystals).arrangeInHorizontalLineWithSpacing(10);
}

void CurrencyPanel::update()
{
    updateCrystals();
    updateGold();
}

void CurrencyPanel::onShow()
{
    // Both handlers go through _showing, so that onHide() can end them together with one close().
    _showing.on(Player::instance()->money.soft.onChange, {this, &CurrencyPanel::updateGold});
    _showing.on(Player::instance()->money.hard.onChange, {this, &CurrencyPanel::updateCrystals});
}

void CurrencyPanel::onHide()
{
    _showing.close();
}

// Runs from update() too, so a plain refresh also announces a card change.
void CurrencyPanel::updateGold()
{
    _gold->setCount(Player::instance()->money.soft.intValue());
    // Gold decides which cards can be upgraded, and the cards' badge hears of it only this way.
    Player::instance()->controller.onCardsChange.send();
}

void CurrencyPanel::updateCrystals()
{
    _crystals->setCount(Player::instance()->money.hard.intValue());
}

} // namespace mq::game
