#pragma once

#include "game/screens/cards/ui/CollectionCardsPanel.h"
#include "game/screens/cards/ui/DeckDropTarget.h"
#include "game/screens/cards/ui/LockedCardsPanel.h"
#include "game/screens/cards/ui/SelectedCardPanel.h"
#include "game/screens/cards/ui/UseCardPanel.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "util/ShowingScope.h"

namespace mq::game {

/// The scrolled list of the cards screen: its three sections, the pop-up over a tapped tile, and the use-card mode, in
/// which a card waits below the deck for the player to give it a place.
class MainCardsPanel final : public ShowingPanel<gpu::Sprite>, public ITBScrollerReceiver {
public:
    /// Beyond the top of the scroll range, where the scroller's next refresh puts the list.
    static constexpr double ABOVE_TOP_Y = 300;

    /// True when the use-card mode opens, false when it ends.
    Signal1<bool> onTryChangeCard;
    /// A tap on a tile has opened the pop-up.
    Signal onUseCardShow;

    explicit MainCardsPanel(Ref<display::TextureCache> cache = nullptr) : _cache(std::move(cache)) {}

    /// Before the first load.
    void setScrollLink(const Ref<TBScrollerGpu>& scroller);
    void loadCardsPanels();
    /// The pop-up and the use-card mode stay until the next load.
    void clearCardsPanels() { clear(); }

    void updateContentPosition();
    /// In pixels, for the fade.
    void setStageHeight(int height) { _stageHeight = height; }
    /// The sections are centred in that width.
    void setDesignWidth(int width);
    void onScrollerMove() override;
    void updateMainCardsPanelAlphas();
    double lastScrollY() const { return _lastScrollY; }

    void showUseCardPanel(const Ref<CardData>& card);
    void removeUseCardPanel();

    /// Whether a touch on the pop-up's picture closes it, until the next pop-up opens.
    void addSelectedCardListeners();
    void removeSelectedCardListeners();

    const Ref<BattleDeckCardsPanel>& battleDeckCardsPanel() const { return _deck; }
    const Ref<CollectionCardsPanel>& collectionCardsPanel() const { return _collection; }
    const Ref<LockedCardsPanel>& lockedCardsPanel() const { return _locked; }
    /// Empty before its first opening.
    const Ref<SelectedCardPanel>& selectedCard() const { return _selectedCard; }

private:
    void clearPanel() override;
    void init() override;
    void onChangeDeckAndCollection();
    void removeOldUseCard();

    void onDeckItemClick(const Ref<CardItem>& tile);
    void showSelectCardPanel(const Ref<CardItem>& tile, bool fromCollection);
    void placeSelectedCard();
    void keepSelectedCardInWindow();
    void onSelectedCardTouch(gpu::TouchEvent& event);
    void onUpgradeCardClick(const Ref<CardData>& card);
    void onUseCardClick(const Ref<CardData>& card);

    void onCardMove(bool isHeld);
    void checkPosition();
    void stopHolding();
    void checkCardSwap();
    /// Into the lowest empty slot; in a full deck, in place of `target` if there is one.
    void putIntoDeck(const Ref<CardData>& card, const Ref<CardItem>& target);

    const Ref<display::TextureCache> _cache;
    Ref<display::HitArea> _hitArea;
    Ref<BattleDeckCardsPanel> _deck;
    Ref<CollectionCardsPanel> _collection;
    Ref<LockedCardsPanel> _locked;
    Ref<SelectedCardPanel> _selectedCard;
    Ref<CardItem> _selectedTile;
    Ref<gpu::Sprite> _useCardPlace;
    /// There for as long as the use-card mode lasts.
    Ref<UseCardPanel> _useCardPanel;
    Ref<DeckDropTarget> _dropTarget;
    Weak<TBScrollerGpu> _scroller;
    int _stageHeight = 0;
    double _lastScrollY = ABOVE_TOP_Y;
    ShowingScope _selectedCardTouches;
    /// While the card of the use-card mode is held.
    ShowingScope _holding;
};

} // namespace mq::game
