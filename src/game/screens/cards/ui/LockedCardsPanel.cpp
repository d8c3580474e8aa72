/*
 * Shows the cards not yet found and answers a tap on one of them with either an explanation or a
 * preview of the card.
 */
#include "game/screens/cards/ui/LockedCardsPanel.h"

#include "game/GameSYS.h"
#include "game/data/CardData.h"
#include "game/module/MainModeManager.h"
#include "game/screens/cards/CardsManager.h"
#include "game/screens/cards/ui/CardLock.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void LockedCardsPanel::init()
{
    _title = addChild(create<LockedCardsPanelTitle>(_layers.labels()));
    addChild(_cardsPlace);
    // Connected once in init(), outside the showing, so repeated loads do not add further
    // handlers.
    onCardClick.addHandler(&LockedCardsPanel::explain);
}

void LockedCardsPanel::load()
{
    _title->load();
    LayoutUtil::moveToCenterX(_title, LayoutUtil::halfOf(PANEL_WIDTH));
    borrow(CardsManager::instance().getNotOpenedCards());
    arrange(ITEM_WIDTH, ITEM_Y_PADDING);
    _cardsPlace->setY(90);
}

void LockedCardsPanel::explain(const Ref<CardItem>& tile)
{
    // The lock is worked out at the tap, so an arena reached since load() already leads to the
    // preview.
    if (const auto lock = CardLock::of(tile->cardData()->libId))
        GameSYS::popUpMessageManager->showMessage(lock->message);
    else
        MainModeManager::instance()->gotoCardInfo(tile->cardData(), true);
}

} // namespace mq::game
