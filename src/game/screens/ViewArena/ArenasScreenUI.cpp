/*
 * Shows the arenas as one scrollable column and animates the player's move from one arena to
 * another. load draws the ladder as it stood before a pending change, so setAnimationArenas has to
 * come first. onAnimationFinished then blocks input and runs the timeline, and
 * onChangeAnimationComplete settles the looks, forgets the change and gives input back.
 * Throughout, an arena looks either reached or locked, and its cards move to the plain or the
 * filtered layer to match. Whatever moves the column must also call onScrollerMove, which hides
 * the arenas outside the stage.
 */
#include "game/screens/ViewArena/ArenasScreenUI.h"

#include "frameworks/gpu/HitArea.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/GameSYS.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioConstants.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "game/view/BackStackManager.h"
#include "game/view/GameView.h"
#include "game/view/MainBackground.h"
#include "platform/gpu/Stage.h"
#include "platform/tween/Timeline.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

using display::TextureCache;

constexpr double SCROLL_TOP = 50;
constexpr double SCROLL_HEIGHT = 1700;
constexpr int ITEM_SPACING = 50;
/// How dark the pictures of arenas above the player's are.
constexpr double LOCKED_DARKNESS = 0.6;
constexpr double ELEMENT_TIME = 0.16;
constexpr double MOVE_TIME = 1.3;
constexpr double BACKGROUND_FADE = 0.32;
constexpr double CARD_HOP = 30;

gpu::ColorMatrix lockedFilter()
{
    return gpu::ColorMatrix::tint(0x000000, LOCKED_DARKNESS);
}

// Returns 0 when the rating has no arena. Ids start at 1, so 0 marks no item.
int playersArenaId()
{
    const Ref<ArenaLibItem>& arena = Player::instance()->rate.arena();
    return arena ? arena->id : 0;
}

void changeBackground(int arenaId, double seconds)
{
    GameView::instance()->getBackground()->changeTexture(ArenaLibrary::instance()->getItem(arenaId), seconds);
}

} // namespace

void ArenasPanel::init()
{
    _hitArea = addChild(create<display::HitArea>(0, 0));
    const auto& arenas = ArenaLibrary::instance()->usualLlist();
    for (int index = 0; index < std::ssize(arenas); ++index) {
        auto item = addChild(create<ViewArenaItem>(_labels));
        // Ids are taken to run from 1 without gaps, so the item at index 0 is arena 1. itemOf
        // relies on the same rule.
        item->load(index, ArenaLibrary::instance()->getItem(index + 1), _cardsLayer);
        _arenas.push_back(item);
        _items.addElement(item);
    }
    _items.arrangeInVerticalLineWithSpacing(ITEM_SPACING);
}

// With ten arenas, id 10 gives the last item, while 0 and 11 give null, so callers have to check
// the result.
Ref<ViewArenaItem> ArenasPanel::itemOf(int arenaId) const
{
    return arenaId >= 1 && arenaId <= std::ssize(_arenas) ? _arenas[arenaId - 1] : nullptr;
}

Ref<ViewArenaItem> ArenasPanel::currentViewArenaItem() const
{
    return itemOf(Player::instance()->rate.getCurrentUsualArena()->id);
}

void ArenasPanel::layOut(double width)
{
    // The hit area must not widen what the column is centred by.
    _hitArea->setWidth(0);
    _items.arrangeInVerticalLineWithSpacing(ITEM_SPACING);
    LayoutUtil::moveToCenterX(_items, width / 2);
    // Once the column is centred, the hit area spans the full width and the column's height, so
    // the gaps between arenas and the side margins belong to it too.
    _hitArea->setWidth(width);
    _hitArea->setHeight(_items.baseHeight());
    _hitArea->setPosition(0, _items.y());
}

void ArenasScreenUI::init()
{
    _labelLayer = create<gpu::RenderLayer>("lable layer");
    _cardsLayer = create<gpu::RenderLayer>("Arena cards layer");
    _filterLayer = create<gpu::RenderLayer>("Filter Layer");
    // Everything in this layer turns grey and then darker. Locked arenas put their cards here,
    // while their pictures get a filter of their own.
    _filterLayer->setFilter(gpu::ColorMatrix::saturation(-1).then(gpu::ColorMatrix::tint(0x000000, 0.4)));
    _cache = GameSYS::firstScreensCachPack();
    _changeArenaSound = create<Audio>(AudioConstants::CHANGE_ARENA);

    _shade = addChild(create<gpu::Image>(GameSYS::textures->bg.battleShade()));
    TextureCache::suspendAllCaches();
    _viewport = addChild(create<gpu::Sprite>());
    _arenasPanel = _viewport->addChild(create<ArenasPanel>(ScreenLabels{_labelLayer, _cache}, _cardsLayer));
    TextureCache::resumeAllCaches();
    // The layers follow the viewport, so cards are drawn above the column and labels above the
    // cards.
    addChild(_cardsLayer);
    addChild(_filterLayer);
    addChild(_labelLayer);
    addBackButton();

    // The screen holds the scroller, so the scroller gets only weak references back; strong ones
    // would keep both alive.
    _scroll = create<TBScrollerGpu>(_arenasPanel, Rectangle{0, SCROLL_TOP, UI_SIZE.x, SCROLL_HEIGHT},
                                    _arenasPanel->hitArea(), Weak<gpu::DisplayObject>(this));
    _scroll->holdArea = 100;
    _scroll->addReceiver(Weak<ITBScrollerReceiver>(this));
    _scroll->refresh();
    onScrollerMove();
}

void ArenasScreenUI::setAnimationArenas(int fromArenaId, int toArenaId)
{
    _animateFrom = fromArenaId;
    _animateTo = toArenaId;
}

void ArenasScreenUI::load()
{
    _scroll->activate(showing());
    showBackground();
    // With a change from 4 to 5 pending, the reference is 4: arena 5 still looks locked and the
    // column starts at 4. Without one, the player's current arena is used.
    const int reference = _animateFrom > 0 ? _animateFrom : Player::instance()->rate.getCurrentUsualArena()->id;
    if (_animateFrom > 0)
        changeBackground(_animateFrom, 0);

    const int players = playersArenaId();
    for (const auto& item : _arenasPanel->arenas()) {
        // The mark follows the player's actual arena, even while the looks follow the reference.
        item->markPlayersArena(item->id() == players);
        if (item->id() > reference)
            showAsLocked(*item);
        else
            showAsReached(*item);
    }
    if (const auto item = _arenasPanel->itemOf(reference))
        scrollTo(*item);
    // Setting the panel's y directly is not a move by the scroller, so the visibility is updated
    // by hand.
    onScrollerMove();
}

void ArenasScreenUI::showAsReached(ViewArenaItem& item)
{
    item.setAsAnimation();
    item.play();
    // The picture is fetched after the switch to the animation, so the filter is removed from the
    // one now in use.
    item.getArenaImg()->setFilter(std::nullopt);
    item.cardsPanel()->setCardsLayer(_cardsLayer);
}

void ArenasScreenUI::showAsLocked(ViewArenaItem& item)
{
    item.setAsStatic();
    item.stop();
    item.getArenaImg()->setFilter(lockedFilter());
    item.cardsPanel()->setCardsLayer(_filterLayer);
}

void ArenasScreenUI::darken(ViewArenaItem& item)
{
    // The left arena keeps its stopped picture until the next visit shows its preview.
    item.stop();
    item.getArenaImg()->setFilter(lockedFilter());
    item.cardsPanel()->setCardsLayer(_filterLayer);
}

void ArenasScreenUI::scrollTo(const ViewArenaItem& item)
{
    // Brings the item's top to 50 in the viewport: an item at y 1200 puts the panel at -1150.
    _arenasPanel->setY(SCROLL_TOP - item.y());
}

void ArenasScreenUI::clear()
{
    const int players = playersArenaId();
    for (const auto& item : _arenasPanel->arenas()) {
        // The main screen shares the current arena's picture and goes on showing it.
        if (item->id() != players)
            item->stop();
        if (const auto picture = item->getArenaImg())
            picture->setFilter(std::nullopt);
    }
}

void ArenasScreenUI::setScroll()
{
    _scroll->activate();
}

void ArenasScreenUI::clearScroll()
{
    // A pause within the showing: the list moves to the new arena by its own tween, which the wheel must not fight.
    _scroll->deactivate();
}

// Both edges are compared in stage coordinates. On a stage 1920 high, an item from 1900 to 2600
// stays visible and one starting at 1950 is hidden; merely touching an edge counts as visible.
void ArenasScreenUI::onScrollerMove()
{
    const double stageHeight = display::StarSYS::stage->stageHeight();
    for (const auto& item : _arenasPanel->arenas()) {
        const double top = item->localToGlobal({0, 0}).y;
        const double bottom = item->localToGlobal({0, static_cast<double>(item->baseHeight())}).y;
        item->setVisible(top <= stageHeight && bottom >= 0);
    }
}

void ArenasScreenUI::onAnimationFinished()
{
    hideCurrencyPanel();
    hideSettingsButton();
    // This method is also the callback of the picture's loading, so a running _change must keep it
    // from starting a second one.
    if (_animateFrom <= 0 || _animateTo <= 0 || _animateFrom == _animateTo || _change)
        return;
    const auto from = _arenasPanel->itemOf(_animateFrom);
    const auto to = _arenasPanel->itemOf(_animateTo);
    if (!from || !to)
        return;
    if (!to->isAnimationLoaded())
        // The new arena's picture may come after the ladder has been left, and is then not awaited any more.
        return to->loadAnimation(showing().guard(this, &ArenasScreenUI::onAnimationFinished));

    // From here on the back stack and touches are blocked until onChangeAnimationComplete releases
    // them, so the early returns must all stay above this line.
    BackStackManager::instance()->addBlock();
    GameView::instance()->holdTouches(TouchHold::ArenaChange);
    clearScroll();
    // The same formula as in scrollTo, so the tween ends where a fresh load at that arena would
    // start.
    const double target = SCROLL_TOP - to->y();
    _change = create<tween::Timeline>(tween::Ease::Linear);
    if (_animateFrom > _animateTo) {
        startDemotion(*from, *to, target);
    } else {
        // On the way up only the column moves; the new arena is unlocked when the move is
        // complete.
        _change->to(_arenasPanel, MOVE_TIME, 0)
            .y(target)
            .ease(tween::Ease::SineInOut)
            .onUpdate({this, &ArenasScreenUI::onScrollerMove});
    }
    _change->onComplete = {this, &ArenasScreenUI::onChangeAnimationComplete};
    _change->play();
}

// Lays the steps of a move down on one timeline: the left arena's picture and cards bounce, it
// goes dark, the column scrolls from 0.5 to 1.8 seconds and the background changes at 0.9. The
// target needs no new look, as it lies below the reference and was loaded as reached.
void ArenasScreenUI::startDemotion(ViewArenaItem& from, ViewArenaItem& to, double target)
{
    constexpr double SCROLL_START = 0.5;
    constexpr double BACKGROUND_START = 0.9;
    const auto picture = from.getArenaImg();
    const auto targetPicture = to.getArenaImg();
    const double scale = picture->scale();
    // The picture shrinks to 0.05 below the target picture's scale and returns to its own, which
    // was read before any tween ran.
    _change->to(picture, ELEMENT_TIME, 0).scale((targetPicture ? targetPicture->scale() : scale) - 0.05);
    _change->to(picture, ELEMENT_TIME, ELEMENT_TIME).scale(scale);
    for (int index = 0; const auto& card : from.cardsPanel()->getCardsList()) {
        // Each card starts 0.03 seconds after the one before: the third goes down from 0.09 to
        // 0.25 and is back at 0.41. Both end positions are computed now, while the card is at
        // rest.
        const double start = 0.03 * ++index;
        _change->to(card, ELEMENT_TIME, start).y(card->y() + CARD_HOP);
        _change->to(card, ELEMENT_TIME, start + ELEMENT_TIME).y(card->y());
    }
    // The arena darkens at the turning point of its picture's bounce. The captured Ref keeps the
    // item alive until then.
    _change->call({this, [this, item = Ref(&from)] { darken(*item); }}, ELEMENT_TIME);
    _change->to(_arenasPanel, MOVE_TIME, SCROLL_START)
        .y(target)
        .ease(tween::Ease::SineInOut)
        .onUpdate({this, &ArenasScreenUI::onScrollerMove});
    _change->call({this, [arenaId = to.id()] { changeBackground(arenaId, BACKGROUND_FADE); }}, BACKGROUND_START);
}

void ArenasScreenUI::onChangeAnimationComplete()
{
    GameView::instance()->releaseTouches(TouchHold::ArenaChange);
    const auto from = _arenasPanel->itemOf(_animateFrom);
    const auto to = _arenasPanel->itemOf(_animateTo);
    // Only a move up still has to reveal its target and change the background; a move down did its
    // part on the timeline.
    if (_animateFrom < _animateTo) {
        showAsReached(*to);
        changeBackground(to->id(), BACKGROUND_FADE);
        const auto picture = to->getArenaImg();
        tween::to(picture, ELEMENT_TIME).scale(picture->scale() + 0.1).yoyo().repeat(1);
        bumpCards(*to, -CARD_HOP);
    }
    // An arena skipped on the way gets the look of its side of the new arena too.
    for (const auto& item : _arenasPanel->arenas()) {
        // Both ends already have their looks. After a move from 7 to 4, this loop locks 5 and 6,
        // which load had shown as reached.
        if (item == from || item == to)
            continue;
        if (item->id() > _animateTo)
            showAsLocked(*item);
        else
            showAsReached(*item);
    }
    BackStackManager::instance()->removeBlock();
    // Cleared only after the loop has used the target. With the ids at 0, the next load follows
    // the player's current arena again, and an empty _change lets another move start.
    _animateFrom = _animateTo = 0;
    _change = nullptr;
    setScroll();
    _changeArenaSound->play();
}

// A negative distance lifts the cards, a positive one lowers them. One yoyo repeat brings each
// back to where it started.
void ArenasScreenUI::bumpCards(ViewArenaItem& item, double distance)
{
    for (int index = 0; const auto& card : item.cardsPanel()->getCardsList()) {
        tween::to(card, ELEMENT_TIME)
            .y(card->y() + distance)
            .delay(0.03 * ++index)
            .yoyo()
            .repeat(1)
            .ease(tween::Ease::Linear);
    }
}

void ArenasScreenUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    LayoutUtil::setSize(_shade, baseWidth() + 1, baseHeight());
    _arenasPanel->layOut(baseWidth());
    // The arena below the player's would otherwise stand under the back button; above the top the stage ends anyway.
    const double bottom = scrolledContentBottom();
    // The mask reaches as far above the viewport's origin as below it: a bottom of 1800 gives the
    // range from -1800 to 1800, so in effect only the lower edge cuts.
    _viewport->setMask(Rectangle{0, -bottom, static_cast<double>(baseWidth()), 2 * bottom});
    // The window was created with the design width and now takes the screen's real one; refresh
    // follows because both the column and the window have changed.
    _scroll->bound = Rectangle{0, SCROLL_TOP, static_cast<double>(baseWidth()), SCROLL_HEIGHT};
    _scroll->refresh();
    onScrollerMove();
}

} // namespace mq::game
