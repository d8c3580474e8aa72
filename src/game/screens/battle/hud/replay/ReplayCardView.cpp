/*
 * Shows a replay card whose face changes when setCard() brings another id, with the id itself as a
 * label outside the release profile.
 */
#include "game/screens/battle/hud/replay/ReplayCardView.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/screens/battle/RenderInfo.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void ReplayCardView::init()
{
    build(*this, {.imageScale = 0.3,
                  .tint = GameSYS::textures->bg.card_tint_time(),
                  .manaIcon = GameSYS::textures->imgs.ico_mana_01_03(),
                  .cost = display::VivarLabelFactory::default32BitmapLabel()});
    _idLabel = display::VivarLabelFactory::default32BitmapLabel();
    addChild(_idLabel->display());
    // size() multiplies by this scale, so a card 150 wide reports 100 to the layout.
    if (isSmall)
        setScale(2.0 / 3);
}

void ReplayCardView::setCard(int cardId, const battle::BattleLibs& libs)
{
    // The new id is stored at once, while the comparison sees the old one; after clear(), a real
    // card therefore counts as new.
    if (std::exchange(_currentCard, cardId) == cardId)
        return;
    if (cardId != NO_CARD)
        showCard(libs.card->getItem(cardId));
    _idLabel->setVisible(!RenderInfo::releaseProfile);
    _idLabel->setText(std::to_string(cardId));
    LayoutUtil::moveToSameCenter(_idLabel, _picture);
}

} // namespace mq::game
