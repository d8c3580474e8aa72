/*
 * Finds the deck slot under the centre of a held card, enlarges the tile there and remembers it as
 * the drop target.
 */
#include "game/screens/cards/ui/DeckDropTarget.h"

#include "platform/core/Numbers.h"

#include <cmath>

namespace mq::game {

namespace {

constexpr double ENLARGED = 1.1;
constexpr int NO_SLOT = -1;

/// A step of 0 puts everything into the first cell.
int cellOf(double offset, double step)
{
    // Rounding down keeps points before the grid out of the first cell: with a step of 280, an
    // offset of -5 gives -1, where truncation would give 0.
    return trunc32(std::floor(trunc32(offset) / step));
}

} // namespace

void DeckDropTarget::checkPosition(const CardItem& held)
{
    const Point centre = held.getBounds(_deck.get()).center();
    highlight(slotAt(centre));
    const Rectangle area = _deck->bg()->bounds();
    _isOverDeck = centre.x >= area.x && centre.x <= area.right() && centre.y >= area.y && centre.y <= area.bottom();
}

void DeckDropTarget::reset()
{
    if (_highlighted)
        highlight(NO_SLOT);
    _isOverDeck = false;
}

int DeckDropTarget::slotAt(Point point) const
{
    constexpr int COLUMNS = CardSection::ITEMS_COUNT_IN_ROW;
    const Point offset = point - _deck->cardsPanel()->position();
    const int column = cellOf(offset.x, _deck->cardsXDistance());
    const int row = cellOf(offset.y, _deck->cardsYDistance());
    // Slots run row by row, so column 2 of row 1 is slot 2 + 4 = 6.
    return column >= 0 && column < COLUMNS && (row == 0 || row == 1) ? column + COLUMNS * row : NO_SLOT;
}

void DeckDropTarget::highlight(int slot)
{
    const CardItems& tiles = _deck->cards();
    for (int index = 0; index < std::ssize(tiles); ++index)
        setCardScale(index, index == slot ? ENLARGED : 1);
    _highlighted = slot >= 0 && slot < std::ssize(tiles) ? tiles[slot] : nullptr;
}

void DeckDropTarget::setCardScale(int slot, double scale)
{
    const Ref<CardItem>& tile = _deck->cards()[slot];
    if (tile->scale() == scale || !tile->visible())
        return;
    const Point growth = Point{CardItem::WIDTH, CardItem::HEIGHT} * (scale - 1);
    tile->setScale(scale);
    // At 1.1 the tile grows by 26 by 32.6, so it moves 13 left and 16.3 up to stay centred on its
    // slot.
    tile->setPosition(_deck->normacCardsCoordinates().at(slot) - growth * 0.5);
    // Adding the tile again brings it in front of its neighbours.
    if (scale > 1)
        _deck->cardsPanel()->addChild(tile);
}

} // namespace mq::game
