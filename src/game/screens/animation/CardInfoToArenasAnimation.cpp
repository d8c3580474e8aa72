/*
 * Lays out the motion between a card's info and the arena ladder on two timelines, one for each
 * screen. build() finds both screens' pieces, picks the ladder item that belongs to the card,
 * hides the other items and then fills the timelines. finish() empties the timelines and shows the
 * whole ladder again. The card info is taken as the first screen whichever way the switch goes, so
 * the moves are described once, from the card info to the ladder.
 */
#include "game/screens/animation/CardInfoToArenasAnimation.h"

#include "game/data/CardData.h"
#include "game/lib/ArenaLibrary.h"
#include "game/screens/ViewArena/ArenasScreenUI.h"
#include "game/screens/animation/LadderItemArrival.h"
#include "game/screens/animation/Pose.h"
#include "game/screens/cardInfo/CardInfoScreenUI.h"
#include "game/uiComponents/button/CustomButton.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

namespace {

constexpr double STEP_SECONDS = 1.0 / 60;
constexpr double LEAVING_STEPS = 14;

} // namespace

CardInfoToArenasAnimation::CardInfoToArenasAnimation() : TwoWayScreensAnimation(ScreenKind::CardInfo, STEP_SECONDS) {}

void CardInfoToArenasAnimation::build()
{
    _cardInfo = firstScreen()->ui().as<CardInfoScreenUI>();
    _arenas = secondScreen()->ui().as<ArenasScreenUI>();
    // A screen of another make in the same place has none of the pieces: the switch then goes without motion.
    if (!_cardInfo || !_arenas)
        return;
    // Chosen before the others are hidden, and passed on to buildArenas(), so that the item left
    // visible is also the one that gets animated.
    const Ref<ViewArenaItem> item = cardsItem();
    for (const auto& other : _arenas->arenasPanel()->arenas()) {
        if (other != item)
            other->setVisible(false);
    }
    buildCardInfo();
    buildArenas(*item);
}

// Goes from the card shown to its library id, then to the arena that opens it, and matches that
// arena's id against the ladder. A missing card or arena matches nothing and falls through to the
// last item, so the ladder must not be empty.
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

void CardInfoToArenasAnimation::buildCardInfo()
{
    tween::Timeline& timeline = timelineOfFirst();
    const CardInfoScreenUI& info = *_cardInfo;
    const double length = steps(LEAVING_STEPS);
    // The pieces leave in a stagger: the card at step 0, the description at 6, the stats and
    // bottom panel at 9. With 14 steps each, the last of them ends at step 23, while the back
    // button runs on from 11 to 32.
    moveTo(timeline, info.cardItem(), length, 0, {.dy = 100, .alpha = 0});
    moveTo(timeline, info.cardDescription(), length, steps(6), {.dx = 290, .dy = 900, .scale = 0.3, .alpha = 0});
    moveTo(timeline, info.statsPanel(), length, steps(9), {.dx = 220, .dy = 560, .scale = 0.3, .alpha = 0});
    moveTo(timeline, info.bottomPanel(), length, steps(9), {.dx = 215, .dy = 60, .scale = 0, .alpha = 0.3});
    // The back button's caption goes with it.
    const Pose away{.dx = 37, .dy = 46, .scale = 0.6, .alpha = 0};
    moveTo(timeline, info.backButton(), steps(21), steps(11), away, tween::Ease::BackOut);
    if (const auto& caption = info.backLabel())
        moveTo(timeline, caption->display(), steps(21), steps(11), away, tween::Ease::BackOut);
}

void CardInfoToArenasAnimation::buildArenas(ViewArenaItem& item)
{
    // Step 14 is where the card's own exit ends, so the arena picture and name fade in only once
    // it has gone. The info, strips, back button and cards follow from steps 14, 17, 17 and 20.
    moveFrom(timelineOfSecond(), item.getArenaImg(), steps(15), steps(14), {.alpha = 0});
    moveFrom(timelineOfSecond(), item.arenaNameTA()->display(), steps(10), steps(14), {.alpha = 0});
    addLadderItemArrival(timelineOfSecond(), item, *_arenas,
                         {.info = steps(14),
                          .infoTime = steps(11),
                          .strips = steps(17),
                          .stripsTime = steps(9),
                          .backButton = steps(17),
                          .backButtonTime = steps(6),
                          .cards = steps(20),
                          .cardsGap = steps(1),
                          .cardTime = steps(15)});
}

void CardInfoToArenasAnimation::finish()
{
    timelineOfFirst().clear();
    timelineOfSecond().clear();
    // Brings back the items that build() hid, in both directions.
    for (const auto& item : _arenas->arenasPanel()->arenas())
        item->setVisible(true);
}

} // namespace mq::game
