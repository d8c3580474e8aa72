/*
 * Builds the action row once in init() and fills it for a card in load(), which ends with the
 * layout because sizes depend on the texts. Presses are only passed on through onUpgrade and
 * onUse; the panel itself changes neither card nor deck. Nothing here watches the player's money
 * or deck, so load() has to run again after either changes.
 */
#include "game/screens/cardInfo/ui/CardActionsPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/lib/RarityLibrary.h"
#include "game/model/drop/PromiseItems.h"
#include "game/screens/cardInfo/statsItems/BaseStatsItem.h"
#include "game/screens/cardInfo/ui/AbilityPanelUpgradeBtnContent.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

// The promise is either an array, which is asked for its experience part, or a single item, which
// counts only if it is experience itself. A null result, as for a card with no next upgrade, hides
// the line in load().
Ref<PromiseXPItem> upgradeXPOf(const CardData& card)
{
    const RarityLevel* upgrade = card.nextUpgrade();
    if (!upgrade)
        return nullptr;
    const auto rewards = upgrade->promise.as<PromiseArrayItem>();
    return rewards ? rewards->getXPPromise() : upgrade->promise.as<PromiseXPItem>();
}

} // namespace

void CardActionsPanel::init()
{
    // Made before the button that wraps it, and kept because load() sets the price on it and the
    // layout reads its height.
    _upgradeFace = create<AbilityPanelUpgradeBtnContent>(_labels);
    _upgradeButton = addChild(
        CustomButton::withIcon(_upgradeFace, {this, [this] { onUpgrade.send(); }}, ButtonSkin::RECT_GREEN_BUTTON));

    _xpLine = addChild(create<gpu::Sprite>());
    _xpCaption = _labels.add(*_xpLine, AppSYS::locale->text("screens.CardInfo.upgradeGives") + ":", 32);
    _xpIcon = _xpLine->addChild(create<gpu::Image>(GameSYS::textures->imgs.achivement_player_ico_01()));
    _xp = _labels.add(*_xpLine, "", 42, BaseStatsItem::BONUS_COLOR);

    _useButton =
        addChild(TextFieldButton::withText(AppSYS::locale->text("buttons.use"), {this, [this] { onUse.send(); }},
                                           ButtonSkin::RECT_ORANGE_BUTTON, 52, _labels.cache, _labels.layer));
}

void CardActionsPanel::load(const Ref<CardData>& card, bool readOnly)
{
    _upgradeButton->setVisible(!readOnly);
    _upgradeButton->setIsDisabled(!card->isReadyForUpgrade());
    // Needed for previews too: this call lays out the face, and both buttons take their height
    // from it.
    _upgradeFace->setUpdatePrice(card->upgradePriceGoldValue());

    const auto xp = readOnly ? nullptr : upgradeXPOf(*card);
    _xpLine->setVisible(static_cast<bool>(xp));
    if (xp)
        _xp->setText(std::to_string(xp->value));

    // Use is offered only for a card that is not yet in the current deck.
    _useButton->setVisible(!readOnly && !Player::instance()->cards.currentDeck()->getHasCard(card));
    updateContentPosition();
}

void CardActionsPanel::updateContentPosition()
{
    constexpr int BUTTON_WIDTH = 310;
    for (const auto& button : {_upgradeButton, _useButton}) {
        button->setBaseWidth(BUTTON_WIDTH);
        // Both buttons get the height of the Upgrade face plus 20, so they match although their
        // contents differ.
        button->setBaseHeight(_upgradeFace->height() + 20);
        button->refresh();
    }
    // Ends at the right edge: 1010 - 310 puts it at 700, while Upgrade stays at 0.
    _useButton->setX(baseWidth() - BUTTON_WIDTH);

    LayoutUtil::moveRightOf(_xp, _xpIcon, 6);
    LayoutUtil::moveToSameCenterY(_xp, _xpIcon);
    const LayoutGroup reward(_xpIcon, _xp);
    LayoutUtil::moveBelow(reward, _xpCaption, -4);
    LayoutUtil::moveToSameCenterX(reward, _xpCaption);
    // The centre, 505, is also the middle of the gap between the buttons, from 310 to 700. This
    // has to follow the loop, because baseHeight() reads the height of the Upgrade button.
    LayoutUtil::moveToCenter(_xpLine, LayoutUtil::halfOf(baseWidth()), LayoutUtil::halfOf(baseHeight()));
}

// Follows the button, so it is the final height only after load() has sized it.
int CardActionsPanel::baseHeight() const
{
    return _upgradeButton->baseHeight();
}

} // namespace mq::game
