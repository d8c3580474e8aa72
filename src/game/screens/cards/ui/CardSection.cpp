/*
 * Holds borrowed tiles for as long as a card section shows: borrow() loads and wires them,
 * arrange() lays them out, and clearPanel() lets them go.
 */
#include "game/screens/cards/ui/CardSection.h"

#include "game/utils/ItemArrangeUtil.h"

namespace mq::game {

void CardSection::borrow(CardItems tiles)
{
    _cards = std::move(tiles);
    for (const auto& tile : _cards) {
        tile->load();
        tile->setLayers(_layers);
        showing().on(tile->onCLick, {this, &CardSection::onTileClick});
    }
}

void CardSection::arrange(int itemWidth, int rowStep)
{
    _cardsPlace->removeChildren();
    _cardsPlace->setX(IMAGE_PLACE_X);
    ItemArrangeUtil::apply(
        ITEMS_COUNT_IN_ROW * (itemWidth + ITEM_X_PADDING) - ITEM_X_PADDING, _cardsPlace, _cards,
        {.intervalY = rowStep, .intervalX = ITEM_X_PADDING, .align = ItemArrangeUtilParams::ALIGN_LEFT});
}

void CardSection::clearPanel()
{
    // The list is emptied before the loop, so cards() no longer offers tiles that are being
    // cleared.
    for (const auto& tile : std::exchange(_cards, {})) {
        tile->clear();
        _cardsPlace->removeChild(tile);
    }
}

} // namespace mq::game
