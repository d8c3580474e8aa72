/*
 * Fills the collection section with tiles for the normal or the request mode, then sizes the
 * section to fit its rows.
 */
#include "game/screens/cards/ui/CollectionCardsPanel.h"

#include "frameworks/gpu/HitArea.h"
#include "game/data/Player.h"
#include "game/screens/cards/CardsManager.h"

namespace mq::game {

void CollectionCardsPanel::init()
{
    _area = addChild(create<display::HitArea>(PANEL_WIDTH, 0));
    _title = addChild(create<CollectionCardsPanelTitle>(_layers.labels()));
    _title->setY(10);
    addChild(_cardsPlace);
}

void CollectionCardsPanel::load()
{
    constexpr int TITLE_HEIGHT = 170;
    constexpr int BOTTOM_MARGIN = 70;

    CardsManager& tiles = CardsManager::instance();
    borrow(_isRequestMode ? tiles.getRequestCards() : tiles.getCurrentCollectionCards());
    // Counts every card the player owns, including those in the current deck, which are not among
    // the tiles here.
    _title->setCount(static_cast<int>(Player::instance()->cards.playerCards().size()));
    _title->updateContentPosition(IMAGE_PLACE_X, IMAGE_PLACE_WIDTH);
    arrange(ITEM_WIDTH, ITEM_Y_PADDING);
    _cardsPlace->setY(_isRequestMode ? 0 : TITLE_HEIGHT);
    // The height is read only after arrange() has placed the rows.
    _area->setHeight(TITLE_HEIGHT + _cardsPlace->height() + BOTTOM_MARGIN);
}

} // namespace mq::game
