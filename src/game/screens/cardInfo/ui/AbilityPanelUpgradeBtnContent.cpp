/*
 * Builds the caption, coin and price once, then lays them out again for each new price, since the
 * width of the price text changes.
 */
#include "game/screens/cardInfo/ui/AbilityPanelUpgradeBtnContent.h"

#include "display/components/gpu/textArea/NativeTextArea.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void AbilityPanelUpgradeBtnContent::init()
{
    _caption = _labels.addText(*this, "screens.CardInfo.upgrade", 36);
    _coin = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_coin_01()));
    _coin->setScale(0.5);
    _price = _labels.add(*this, "", 42);
}

void AbilityPanelUpgradeBtnContent::setUpdatePrice(int price)
{
    _price->setText(std::to_string(price));
    // Set on every call, so a red price turns white again. Money equal to the price is enough: 100
    // against 100 stays white.
    _price->setColor(Player::instance()->money.soft.value() < price ? 0xFF0000 : ScreenLabels::WHITE);

    LayoutUtil::moveRightOf(_price, _coin, 4);
    LayoutUtil::moveToSameCenterY(_price, _coin);
    const LayoutGroup priceLine(_coin, _price);
    // The price was placed against the coin first, so the two now move as one line.
    LayoutUtil::moveToSameCenterX(priceLine, _caption);
    LayoutUtil::moveBelow(priceLine, _caption, -10);
    // Brings the whole face back to the origin after the relative moves above.
    LayoutUtil::moveToPosition(LayoutGroup(_caption, priceLine), 0, 0);
}

} // namespace mq::game
