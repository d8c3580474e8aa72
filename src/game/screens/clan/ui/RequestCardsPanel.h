#pragma once

#include "game/screens/cards/ui/CardLayers.h"
#include "game/uiComponents/scroll/TBBaseScroller.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"

namespace mq::display {
class HitArea;
class StarMouseEvent;
} // namespace mq::display

namespace mq::game {

class CardItem;
class CollectionCardsPanel;
class SelectedRequestCardPanel;
class TBScrollerGpu;

/// The scrolling list of the cards that the player may ask the clan for, with the pop-up of the tapped one.
class RequestCardsPanel final : public ShowingPanel<gpu::Sprite>, public ITBScrollerReceiver {
public:
    /// Below the list: the title bar above it and the back button under it.
    static constexpr int AREA_SHORTFALL = 350;

    Signal onUseCardShow;

    explicit RequestCardsPanel(Ref<display::TextureCache> cache) : _cache(std::move(cache)) {}

    void loadCardsPanels();
    void clearCardsPanels() { clear(); }
    void setHitAreaSize(int height, int width);
    /// In pixels.
    void setHeight(int pixels) { _stageHeight = pixels; }
    void updateRequestCardsPanelAlphas();
    void updateContentPosition() { updateRequestCardsPanelAlphas(); }
    void onScrollerMove() override { updateRequestCardsPanelAlphas(); }

    const Ref<CollectionCardsPanel>& collectionCardsPanel() const { return _collection; }
    /// None before the first tap.
    const Ref<SelectedRequestCardPanel>& selectedCard() const { return _selected; }
    const Ref<gpu::Sprite>& panelPlace() const { return _panelPlace; }

private:
    void clearPanel() override;
    void init() override;
    void onCardClick(const Ref<CardItem>& tile);
    void closeSelected();
    void onSelectedTouch(display::StarMouseEvent& event);
    void centrePanelPlace();
    void applyMask();

    const Ref<display::TextureCache> _cache;
    Ref<display::HitArea> _hitArea;
    Ref<gpu::Sprite> _panelPlace;
    Ref<CollectionCardsPanel> _collection;
    Ref<TBScrollerGpu> _scroller;
    Ref<CardItem> _tappedTile;
    Ref<SelectedRequestCardPanel> _selected;
    int _stageHeight = 0;
    Point _maskSize;
    /// How far the pop-up stands above its tile, which the mask leaves uncut.
    double _popUpRise = 0;
    /// While the chosen card is shown.
    ShowingScope _selectedShown;
};

/// The opacity of a tile whose vertical middle lies at `middle` on a screen `screenHeight` pixels high, and which is
/// still partly on the screen while `isOnScreen`.
double requestTileAlpha(int middle, int screenHeight, bool isOnScreen);

} // namespace mq::game
