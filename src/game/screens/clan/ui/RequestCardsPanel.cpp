/*
 * Shows a scrolling collection of cards, fades its tiles near the screen's top and bottom, and
 * opens one reused pop-up over the tapped tile. setHitAreaSize feeds the hit area, the scroller's
 * bound and the mask, and scroller moves recompute the tile opacities. The pop-up is a child of
 * the same sprite that the scroller is given, so it travels with its tile.
 */
#include "game/screens/clan/ui/RequestCardsPanel.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/HitArea.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/screens/cards/ui/CardItem.h"
#include "game/screens/cards/ui/CollectionCardsPanel.h"
#include "game/screens/clan/ui/SelectedRequestCardPanel.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::StarMouseUtil;

namespace {

/// In pixels from the screen's top.
constexpr int TOP_FADE = 60;
constexpr double MIN_SHOWN_ALPHA = 0.1;

} // namespace

// At the top, middle = 30 gives 30 / 60 = 0.5, and a tile that still shows never drops below 0.1.
// At the bottom the last fifth fades: with a height of 1000, middle = 900 gives 100 / 200 = 0.5,
// and 1000 or more gives 0.
double requestTileAlpha(int middle, int screenHeight, bool isOnScreen)
{
    const int bottomZone = screenHeight / 5;
    if (middle < TOP_FADE) {
        if (!isOnScreen)
            return 0;
        return std::max(static_cast<double>(middle) / TOP_FADE, MIN_SHOWN_ALPHA);
    }
    // A height below 5 makes the zone 0, and the test for it keeps the division below from
    // running.
    if (middle < screenHeight - bottomZone || bottomZone <= 0)
        return 1;
    return std::clamp(static_cast<double>(screenHeight - middle) / bottomZone, 0.0, 1.0);
}

void RequestCardsPanel::init()
{
    _hitArea = addChild(create<display::HitArea>(0, 0));
    _panelPlace = addChild(create<gpu::Sprite>());
    CardLayers layers = CardLayers::addTo(*_panelPlace, _cache);
    // Every card listed is owned: nothing is grey.
    layers.filterLayer->setFilter(std::nullopt);
    _collection = create<CollectionCardsPanel>(layers, true);
    _panelPlace->addChildAt(_collection, 0);
    _collection->removeTitle();
    // The bound starts at 1 by 1 and is replaced by setHitAreaSize.
    _scroller = create<TBScrollerGpu>(_panelPlace, Rectangle{0, 0, 1, 1}, this, this);
    _scroller->addReceiver(this);
}

void RequestCardsPanel::loadCardsPanels()
{
    _collection->load();
    centrePanelPlace();
    showing().on(_collection->onCardClick, {this, &RequestCardsPanel::onCardClick});
    _panelPlace->setY(0);
    _scroller->activate(showing());
}

void RequestCardsPanel::clearPanel()
{
    _collection->clear();
    closeSelected();
}

void RequestCardsPanel::setHitAreaSize(int height, int width)
{
    const int areaHeight = height - AREA_SHORTFALL;
    LayoutUtil::setSize(_hitArea, width, std::max(areaHeight, 0));
    _scroller->bound =
        Rectangle{0, 0, static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(areaHeight, 1))};
    if (_selected && _selected->parent() && _tappedTile)
        _selected->setPosition(_panelPlace->globalToLocal(_tappedTile->localToGlobal({0, 0})));
    _maskSize = {static_cast<double>(width), static_cast<double>(height)};
    applyMask();
    centrePanelPlace();
    _scroller->refresh();
}

void RequestCardsPanel::applyMask()
{
    // The top edge rises and the height grows by the same amount, so the bottom edge stays put: a
    // rise of 40 on a height of 800 gives y = -40 and a height of 840.
    if (_maskSize.x > 0 && _maskSize.y > 0)
        setMask(Rectangle{0, -_popUpRise, _maskSize.x, _maskSize.y + _popUpRise});
}

void RequestCardsPanel::centrePanelPlace()
{
    _panelPlace->setX(std::round((_hitArea->width() - CollectionCardsPanel::PANEL_WIDTH) / 2));
}

void RequestCardsPanel::onCardClick(const Ref<CardItem>& tile)
{
    // Closes the previous showing first, so its touch listener is gone before a new one is added
    // to the same scope.
    closeSelected();
    _tappedTile = tile;
    if (!_selected)
        _selected = create<SelectedRequestCardPanel>();
    _selected->load(tile->cardData());
    StarMouseUtil::addEventListener(_selectedShown, _selected->content(), StarMouseUtil::MOUSE_DOWN,
                                    {this, &RequestCardsPanel::onSelectedTouch});
    _panelPlace->addChild(_selected);
    // The tile and the pop-up have different parents, so the tile's corner goes through global
    // coordinates.
    _selected->setPosition(_panelPlace->globalToLocal(tile->localToGlobal({0, 0})));
    // Over the first row the pop-up reaches above the list's top edge.
    _popUpRise = std::max(_popUpRise, _selected->y() - _selected->getBounds(_panelPlace.get()).y);
    applyMask();
    onUseCardShow.send();
}

void RequestCardsPanel::onSelectedTouch(display::StarMouseEvent&)
{
    closeSelected();
}

void RequestCardsPanel::closeSelected()
{
    if (!_selected)
        return;
    _selectedShown.close();
    _selected->removeFromParent();
}

void RequestCardsPanel::updateRequestCardsPanelAlphas()
{
    for (const auto& tile : _collection->cards()) {
        const Point top = tile->localToGlobal({0, 0});
        const Point bottom = tile->localToGlobal({0, tile->height()});
        const int middle = trunc32((top.y + bottom.y) / 2);
        tile->setAlpha(requestTileAlpha(middle, _stageHeight, bottom.y > 0));
    }
}

} // namespace mq::game
