/*
 * Builds the scrolling card list and switches the screen between normal browsing and the use-card
 * mode. The list panel signals a change of mode or an opened pop-up, and the handlers here move
 * the list and swap the controls around it. A change of mode ends in updateLayout, which hands the
 * current sizes to the list before the scroller is refreshed.
 */
#include "game/screens/cards/CardsScreenUI.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/HitArea.h"
#include "frameworks/gpu/StarSYS.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GameSYS.h"
#include "game/module/MainModeManager.h"
#include "game/screens/cards/ui/MainCardsPanel.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"
#include "game/view/SwapController.h"
#include "platform/gpu/Stage.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::StarSYS;
using display::TextureCache;

namespace {

/// Between the currency panel and the bottom menu. The list never moves sideways, so its width plays no part.
constexpr Rectangle SCROLL_WINDOW{0, 150, UI_SIZE.x, 1550};

} // namespace

void CardsScreenUI::init()
{
    _cache = GameSYS::firstScreensCachPack();
    TextureCache::suspendAllCaches();

    // Added first so that it lies behind the list. It has no size until updateLayout gives it one.
    _backArea = addChild(create<display::HitArea>(0, 0));
    _cardsPanel = addChild(create<MainCardsPanel>(_cache));
    _cardsPanel->onTryChangeCard.addHandler({this, &CardsScreenUI::onCardChange});
    _cardsPanel->onUseCardShow.addHandler({this, &CardsScreenUI::onCardItemClick});
    display::StarMouseUtil::addClickEventListener(_backArea, {_cardsPanel, &MainCardsPanel::removeUseCardPanel});

    _scroller = create<TBScrollerGpu>(_cardsPanel, SCROLL_WINDOW, StarSYS::stage, this);
    _cardsPanel->setScrollLink(_scroller);
    _swapController = create<SwapController>(
        StarSYS::stage, [] { MainModeManager::instance()->gotoBattleChoice(); },
        [] { MainModeManager::instance()->gotoMarket(); });

    addBackButton();
    setVisibleBackBtn(false);
    TextureCache::resumeAllCaches();
}

void CardsScreenUI::load()
{
    // Needs the resume below: an early return between the two would leave all caches suspended.
    TextureCache::suspendAllCaches();
    _cardsPanel->loadCardsPanels();
    _cardsPanel->updateContentPosition();
    TextureCache::resumeAllCaches();

    showCurrencyPanel();
    showSettingsButton();
    _swapController->activate(showing());
}

void CardsScreenUI::clear()
{
    _cardsPanel->clearCardsPanels();
}

void CardsScreenUI::resize(int width, int height, bool fitHeight)
{
    // Stored before the base class can lay anything out, since updateLayout passes it on to the
    // list.
    _stageHeight = height;
    BaseScreenUI::resize(width, height, fitHeight);
}

void CardsScreenUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    LayoutUtil::setSize(_backArea, baseWidth(), baseHeight());
    _cardsPanel->setStageHeight(_stageHeight);
    _cardsPanel->setDesignWidth(baseWidth());
    // The list goes back to its last scroll position once its sizes are set, and only then does
    // the scroller take stock of it.
    _cardsPanel->setPosition(0, _cardsPanel->lastScrollY());
    _scroller->refresh();
    _cardsPanel->updateMainCardsPanelAlphas();
}

bool CardsScreenUI::tryBack()
{
    // While a card waits for its place, going back ends just that mode and the answer is false.
    // The flag is left alone here, as onCardChange is what sets it.
    if (!_isBackBlocked)
        return true;
    _cardsPanel->removeUseCardPanel();
    return false;
}

void CardsScreenUI::onCardChange(bool isUseCardMode)
{
    _isBackBlocked = isUseCardMode;
    setVisibleBackBtn(isUseCardMode);
    if (isUseCardMode) {
        hideMainButtonsPanel();
        _cardsPanel->setY(MainCardsPanel::ABOVE_TOP_Y);
        // The list was moved by code and not by the scroller, so the panel has to be told. This
        // comes before updateLayout, which puts the list at lastScrollY().
        _cardsPanel->onScrollerMove();
    } else {
        showMainButtonsPanel();
    }
    updateLayout();
}

/// Lifts the list when the pop-up would reach behind the bottom menu.
void CardsScreenUI::onCardItemClick()
{
    const auto& menu = GameView::instance()->getMainButtonsPanel();
    const auto& popUp = _cardsPanel->selectedCard();
    if (!menu)
        return;
    // Both heights have to be in this screen's coordinates. The pop-up's follows from adding up
    // the offsets, while the menu belongs to another branch of the display tree and is converted
    // by way of the stage. With the list at 100, the pop-up at 900 in it and 650 high, the bottom
    // is 1650; a menu top of 1600 then moves the list up by 50.
    const double popUpBottom = _cardsPanel->y() + popUp->y() + popUp->getCurrentHeigth();
    const double menuTop = globalToLocal(menu->localToGlobal({})).y;
    if (popUpBottom > menuTop) {
        _cardsPanel->setY(_cardsPanel->y() - (popUpBottom - menuTop));
        _cardsPanel->onScrollerMove();
    }
}

void CardsScreenUI::setScroll()
{
    _scroller->activate();
}

void CardsScreenUI::clearScroll()
{
    // A pause within the showing: the tutorial points at a card of the collection, which must not scroll away.
    _scroller->deactivate();
}

Ref<gpu::DisplayObject> CardsScreenUI::deckTileOf(const Ref<CardData>& card) const
{
    // Searches the battle deck alone, so a card that is elsewhere in the list gives null.
    for (const auto& tile : _cardsPanel->battleDeckCardsPanel()->cards()) {
        if (tile->cardData() == card)
            return tile;
    }
    return nullptr;
}

Signal& CardsScreenUI::useCardShowSignal()
{
    return _cardsPanel->onUseCardShow;
}

void CardsScreenUI::removeSelectedCardListeners()
{
    _cardsPanel->removeSelectedCardListeners();
}

} // namespace mq::game
