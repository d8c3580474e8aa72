/*
 * Runs the scrolling card screen, which stacks the deck, the collection and the locked cards and
 * shares one set of render layers among them. A tapped tile opens a pop-up over itself; choosing
 * to use its card fills an empty deck slot at once or, with a full deck, enters a use-card mode in
 * which the player picks the card to replace by tapping or dragging. Both ways end in
 * putIntoDeck(), which swaps and reloads the sections. _selectedTile is set while the pop-up is
 * open, and _useCardPanel while the mode lasts.
 */
#include "game/screens/cards/ui/MainCardsPanel.h"

#include "frameworks/gpu/HitArea.h"
#include "game/data/Player.h"
#include "game/module/MainModeManager.h"
#include "game/screens/cards/ui/ScrollFade.h"
#include "game/utils/EnterFramer.h"
#include "game/view/GameView.h"
#include "platform/gpu/Stage.h"

#include <algorithm>

namespace mq::game {

namespace {

const Deck& currentDeck()
{
    return *Player::instance()->cards.currentDeck();
}

} // namespace

void MainCardsPanel::init()
{
    _hitArea = addChild(create<display::HitArea>(0, 0));
    const auto sections = addChild(create<gpu::Sprite>());
    const CardLayers layers = CardLayers::addTo(*this, _cache);
    _deck = sections->addChild(create<BattleDeckCardsPanel>(layers));
    _collection = sections->addChild(create<CollectionCardsPanel>(layers));
    _locked = sections->addChild(create<LockedCardsPanel>(layers));
    // Added after the layers, so the use-card panel is drawn above the tiles.
    _useCardPlace = addChild(create<gpu::Sprite>());
    _dropTarget = create<DeckDropTarget>(_deck);

    _deck->onCardClick.addHandler({this, &MainCardsPanel::onDeckItemClick});
    _deck->onChangeDeckSignal.addHandler({this, &MainCardsPanel::removeOldUseCard});
    _collection->onCardClick.addHandler({this, [this](const Ref<CardItem>& tile) { showSelectCardPanel(tile, true); }});
}

void MainCardsPanel::setScrollLink(const Ref<TBScrollerGpu>& scroller)
{
    _scroller = scroller;
    scroller->addReceiver(this);
}

void MainCardsPanel::loadCardsPanels()
{
    _collection->load();
    _deck->load();
    _locked->load();
    _scroller->activate(showing());
    showing().on(Player::instance()->cards.currentDeckIndex.onChange,
                 {this, &MainCardsPanel::onChangeDeckAndCollection});
    removeOldUseCard();
    _lastScrollY = ABOVE_TOP_Y;
}

void MainCardsPanel::clearPanel()
{
    // Holding ends while the deck still has its tiles, because resetting the drop target goes
    // through them to bring the enlarged one back to size.
    stopHolding();
    _collection->clear();
    _deck->clear();
    _locked->clear();
}

void MainCardsPanel::onChangeDeckAndCollection()
{
    stopHolding();
    // Both sections are cleared before either loads, so neither still holds a tile when the other
    // borrows.
    _collection->clear();
    _deck->clear();
    _collection->load();
    _deck->load();
    updateContentPosition();
    // Another deck can leave more or fewer rows to scroll through.
    _scroller->refresh();
    onScrollerMove();
}

void MainCardsPanel::updateContentPosition()
{
    constexpr int SECTION_GAP = 20;
    // Each position builds on the section above, so this order matters. With the deck at 0 and 800
    // high, the collection starts at 820; if that is 1000 high, the locked cards start at 1800,
    // using 20 of its bottom margin.
    _collection->setY(_deck->y() + _deck->height() + SECTION_GAP);
    _locked->setY(_collection->y() + _collection->height() - SECTION_GAP);
    _useCardPlace->setY(_collection->y());
    _hitArea->setHeight(_locked->bounds().bottom());
    updateMainCardsPanelAlphas();
}

void MainCardsPanel::setDesignWidth(int width)
{
    _hitArea->setWidth(width);
    // For a width of 1920 the sections start at 212, and the use-card place is at their middle,
    // 960.
    const int sectionX = (width - CardSection::PANEL_WIDTH) / 2;
    _deck->setX(sectionX);
    _collection->setX(sectionX);
    _locked->setX(sectionX);
    _useCardPlace->setX(sectionX + CardSection::PANEL_WIDTH / 2.0);
    placeSelectedCard();
}

void MainCardsPanel::onScrollerMove()
{
    updateMainCardsPanelAlphas();
    _lastScrollY = y();
}

void MainCardsPanel::updateMainCardsPanelAlphas()
{
    updateScrollFade(*this, _stageHeight);
}

void MainCardsPanel::removeOldUseCard()
{
    // The pop-up object is kept for the next tap and only _selectedTile is dropped, which tells
    // placeSelectedCard() that nothing is open.
    if (_selectedCard) {
        removeSelectedCardListeners();
        removeChild(_selectedCard);
        _selectedTile.reset();
    }
    removeUseCardPanel();
}

// The pop-up.

void MainCardsPanel::onDeckItemClick(const Ref<CardItem>& tile)
{
    if (!_useCardPanel)
        return showSelectCardPanel(tile, false);
    // The card must be read before removeUseCardPanel(), which drops the panel that holds it.
    putIntoDeck(_useCardPanel->card()->cardData(), tile);
    removeUseCardPanel();
}

void MainCardsPanel::showSelectCardPanel(const Ref<CardItem>& tile, bool fromCollection)
{
    if (_useCardPanel)
        return;
    removeOldUseCard();
    // A tile that is still being dealt in has no place yet for the pop-up to take.
    _deck->deckChangeAnimation().checkKill();

    _selectedTile = tile;
    if (!_selectedCard)
        _selectedCard = create<SelectedCardPanel>();
    _selectedCard->load(tile->cardData(), fromCollection, {this, &MainCardsPanel::onUpgradeCardClick},
                        {this, &MainCardsPanel::onUseCardClick}, {this, &MainCardsPanel::removeOldUseCard});
    addSelectedCardListeners();
    addChild(_selectedCard);
    placeSelectedCard();
    _selectedCard->setAlpha(1);
    onUseCardShow.send();
}

void MainCardsPanel::placeSelectedCard()
{
    // After a relayout the tile may have left this panel; the pop-up then stays where it is.
    if (!_selectedTile || !_selectedTile->isWithin(this))
        return;
    _selectedCard->setPosition(_selectedTile->getBounds(this).topLeft());
    keepSelectedCardInWindow();
}

/// The show opens with the card enlarged, so that over a tile at the window's edge its mana drop would stick out. On
/// opening this measures the show's first frame, which reaches farthest; after a relayout, the pop-up as it stands.
void MainCardsPanel::keepSelectedCardInWindow()
{
    const gpu::Stage* window = stage();
    if (!window)
        return;
    // The window's edges are brought into this panel's coordinates, in which the pop-up is
    // measured and moved.
    const double left = globalToLocal({0, 0}).x;
    const double right = globalToLocal({static_cast<double>(window->stageWidth()), 0}).x;
    const Rectangle drawn = _selectedCard->getBounds(this);
    if (drawn.x < left)
        _selectedCard->setX(_selectedCard->x() + left - drawn.x);
    else if (drawn.right() > right)
        _selectedCard->setX(_selectedCard->x() - std::min(drawn.right() - right, drawn.x - left));
}

void MainCardsPanel::addSelectedCardListeners()
{
    _selectedCardTouches.listen(_selectedCard->content(), gpu::TOUCH, {this, &MainCardsPanel::onSelectedCardTouch});
}

void MainCardsPanel::removeSelectedCardListeners()
{
    _selectedCardTouches.close();
}

void MainCardsPanel::onSelectedCardTouch(gpu::TouchEvent& event)
{
    if (event.getTouch(_selectedCard->content(), gpu::TouchPhase::Began))
        removeOldUseCard();
}

void MainCardsPanel::onUpgradeCardClick(const Ref<CardData>& card)
{
    MainModeManager::instance()->gotoCardInfo(card, false);
    GameView::instance()->hideMainButtonsPanel();
    removeOldUseCard();
}

void MainCardsPanel::onUseCardClick(const Ref<CardData>& card)
{
    removeOldUseCard();
    // Only a full deck needs the player to choose what to replace. Otherwise no target is needed,
    // as putIntoDeck() finds the empty slot.
    if (currentDeck().firstEmptyIndex() < 0)
        return showUseCardPanel(card);
    setY(ABOVE_TOP_Y);
    putIntoDeck(card, nullptr);
}

// The use-card mode.

void MainCardsPanel::showUseCardPanel(const Ref<CardData>& card)
{
    GameView::instance()->hideMainButtonsPanel();
    // A pause within the showing: the collection is hidden while a card is being placed in the deck.
    _scroller->deactivate();
    _collection->setVisible(false);
    _locked->setVisible(false);

    _useCardPanel = _useCardPlace->addChild(create<UseCardPanel>());
    _useCardPanel->load(card);
    _useCardPanel->cardMove.addHandler({this, &MainCardsPanel::onCardMove});
    onTryChangeCard.send(true);
}

void MainCardsPanel::removeUseCardPanel()
{
    // This check lets removeOldUseCard() call here at any time, and sends onTryChangeCard(false)
    // only after a matching true.
    if (!_useCardPanel)
        return;
    // checkPosition() reads _useCardPanel each frame while a card is held, so those calls must end
    // before the pointer is emptied.
    stopHolding();
    _scroller->activate();
    std::exchange(_useCardPanel, nullptr)->removeFromParent();
    _collection->setVisible(true);
    _locked->setVisible(true);
    onTryChangeCard.send(false);
}

void MainCardsPanel::onCardMove(bool isHeld)
{
    if (isHeld)
        EnterFramer::addEnterFrameUpdate(_holding, {this, &MainCardsPanel::checkPosition});
    else
        checkCardSwap();
}

void MainCardsPanel::checkPosition()
{
    _dropTarget->checkPosition(*_useCardPanel->card());
}

void MainCardsPanel::stopHolding()
{
    _holding.close();
    _dropTarget->reset();
}

void MainCardsPanel::checkCardSwap()
{
    // The target is copied, because putIntoDeck() can end in stopHolding(), which resets the
    // highlighted tile. Over the deck but on no tile, the drop still counts if a slot is empty.
    if (const Ref<CardItem> target = _dropTarget->highlighted(); target || _dropTarget->isOverDeck())
        putIntoDeck(_useCardPanel->card()->cardData(), target);
    removeUseCardPanel();
}

void MainCardsPanel::putIntoDeck(const Ref<CardData>& card, const Ref<CardItem>& target)
{
    // An empty slot wins over the target: with slot 5 empty, a drop on the tile in slot 2 fills
    // slot 5. In a full deck it replaces slot 2, and without a target nothing happens.
    int slot = currentDeck().firstEmptyIndex();
    if (slot < 0 && target)
        slot = currentDeck().getIndex(target->cardData());
    if (slot < 0)
        return;
    Player::instance()->controller.swapCard(card, slot);
    // The subscription made in loadCardsPanels() watches the deck's index, not its contents, so
    // the sections are reloaded here.
    onChangeDeckAndCollection();
}

} // namespace mq::game
