/*
 * Plays two timelines at once, one that takes the card info apart and one that builds up a single
 * ladder item. Both are always built in the forward sense, and the way back runs the same motions
 * in reverse. start() finds the two screens' views, hides the other ladder items and fills the
 * timelines; each timeline reports its end, and the later of the two reports calls complete().
 * That sets both screens to their resting state and shows the hidden items again.
 */
#include "game/screens/animation/animations/CardInfoToArenasAnimation.h"

#include "game/data/CardData.h"
#include "game/lib/ArenaLibrary.h"
#include "game/screens/ViewArena/ArenaScreen.h"
#include "game/screens/animation/TransitionParts.h"
#include "game/screens/cardInfo/CardInfoScreen.h"
#include "game/uiComponents/button/CustomButton.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

namespace {

using namespace TransitionParts;

// One step is a sixtieth of a second, and the times in this animation are counted in steps, so the
// speed setting stretches all of it evenly.
constexpr double BASE_STEP = 1.0 / 60;
constexpr double LEAVING_TIME = 14;

} // namespace

void CardInfoToArenasAnimation::start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone)
{
    ScreensAnimation::start(from, to, onDone);
    // Any start other than the card info counts as the way back. The views below are picked by
    // this, so that _cardInfo and _arenas mean the same screens in both directions.
    _reverse = !isScreen(from, ScreenKind::CardInfo);
    _cardInfo = (_reverse ? to : from).as<CardInfoScreen>()->ui();
    _arenas = (_reverse ? from : to).as<ArenaScreen>()->ui();
    _cardInfoCompleted = _arenasCompleted = false;

    // Needs _cardInfo and _arenas, so it comes after they are set.
    const Ref<ViewArenaItem> item = cardsItem();
    for (const auto& other : _arenas->arenasPanel()->arenas()) {
        if (other->id() != item->id())
            other->setVisible(false);
    }
    const double step = stepOf(BASE_STEP);
    _timelineCardInfo = create<tween::Timeline>(tween::Ease::Linear);
    _timelineArenas = create<tween::Timeline>(tween::Ease::Linear);
    buildCardInfo(step);
    buildArenas(*item, step);

    // Both ends lead to the same handler, so the handlers need not know the direction.
    _timelineCardInfo->onComplete =
        _timelineCardInfo->onReverseComplete = {this, &CardInfoToArenasAnimation::onCardInfoDone};
    _timelineArenas->onComplete = _timelineArenas->onReverseComplete = {this, &CardInfoToArenasAnimation::onArenasDone};
    if (_reverse) {
        sameReverseHack(*_timelineCardInfo, *_timelineArenas);
    } else {
        _timelineCardInfo->play();
        _timelineArenas->play();
    }
}

// The ladder must hold at least one item, because the last one is the fallback when there is no
// card, no arena for it, or no item with that arena's id.
Ref<ViewArenaItem> CardInfoToArenasAnimation::cardsItem() const
{
    const auto& items = _arenas->arenasPanel()->arenas();
    const auto& card = _cardInfo->cardItem() ? _cardInfo->cardItem()->cardData() : nullptr;
    const auto arena = card ? ArenaLibrary::instance()->getCardOpenedArena(card->libId) : nullptr;
    for (const auto& item : items) {
        if (arena && item->id() == arena->id)
            return item;
    }
    // A card that no ordinary arena unlocks: the ladder's last item stands in.
    return items.back();
}

void CardInfoToArenasAnimation::buildCardInfo(double step)
{
    tween::Timeline& timeline = *_timelineCardInfo;
    const CardInfoScreenUI& info = *_cardInfo;
    if (const Ref<gpu::DisplayObject> card = info.cardItem())
        timeline.to(card, LEAVING_TIME * step, 0).y(card->y() + 100).alpha(0);
    // Takes its start in steps, not seconds, and its offset from the piece's present place. A
    // piece that the screen lacks is left out.
    const auto shrink = [&](const Ref<gpu::DisplayObject>& piece, double at, Point offset, double scale, double alpha) {
        if (piece)
            timeline.to(piece, LEAVING_TIME * step, at * step)
                .x(piece->x() + offset.x)
                .y(piece->y() + offset.y)
                .scale(scale)
                .alpha(alpha);
    };
    // The pieces leave one after another: the description runs from step 6 to 20, the two panels
    // from 9 to 23 and the back button from 11 to 32, about 0.53 seconds at normal speed.
    shrink(info.cardDescription(), 6, {290, 900}, 0.3, 0);
    shrink(info.statsPanel(), 9, {220, 560}, 0.3, 0);
    shrink(info.bottomPanel(), 9, {215, 60}, 0, 0.3);
    // The back button's label goes with it.
    std::vector<Ref<gpu::DisplayObject>> back{info.backButton()};
    if (const auto& label = info.backLabel())
        back.push_back(label->display());
    for (const auto& piece : back) {
        if (piece)
            timeline.to(piece, 21 * step, 11 * step)
                .x(piece->x() + 37)
                .y(piece->y() + 46)
                .scale(0.6)
                .alpha(0)
                .ease(tween::Ease::BackOut);
    }
}

void CardInfoToArenasAnimation::buildArenas(ViewArenaItem& item, double step)
{
    // The picture may be missing; the item then arrives without it.
    if (const auto picture = item.getArenaImg())
        _timelineArenas->from(picture, 15 * step, 14 * step).alpha(0);
    _timelineArenas->from(item.arenaNameTA()->display(), 10 * step, 14 * step).alpha(0);
    // The first card starts at step 21, one gap after `cards`. With 8 cards the last starts at
    // step 28 and lands at 43, well after the card info is done at 32, which is why both ends are
    // awaited.
    addLadderItemArrival(*_timelineArenas, item, *_arenas,
                         {.info = 14 * step,
                          .infoTime = 11 * step,
                          .strips = 17 * step,
                          .stripsTime = 9 * step,
                          .backButton = 17 * step,
                          .backButtonTime = 6 * step,
                          .cards = 20 * step,
                          .cardsGap = step,
                          .cardTime = 15 * step});
}

// Whichever handler comes second finds the other flag set and completes, so the order of the two
// ends does not matter.
void CardInfoToArenasAnimation::onCardInfoDone()
{
    _cardInfoCompleted = true;
    if (_arenasCompleted)
        complete();
}

void CardInfoToArenasAnimation::onArenasDone()
{
    _arenasCompleted = true;
    if (_cardInfoCompleted)
        complete();
}

void CardInfoToArenasAnimation::complete()
{
    // The seek has to come before clear(), which drops the motions that put the pieces in place.
    // The card info goes back to its laid-out state and the ladder to its finished one, whichever
    // way the run went.
    for (const auto& timeline : {_timelineCardInfo, _timelineArenas}) {
        if (timeline == _timelineCardInfo)
            timeline->seek(0);
        else
            timeline->seekToEnd();
        timeline->pause();
        timeline->clear();
    }
    // Undoes the hiding done in start(), so that the ladder can be scrolled through with all its
    // items.
    for (const auto& item : _arenas->arenasPanel()->arenas())
        item->setVisible(true);
    ScreensAnimation::complete();
}

} // namespace mq::game
