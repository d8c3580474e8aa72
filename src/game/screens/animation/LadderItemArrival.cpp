/*
 * Adds the arrival of one ladder item to a timeline that the caller owns and plays. Every motion
 * is a moveFrom(), so the item and its cards must already stand at their final places, and they
 * jump to their start values as soon as the motions are built. The caller sets all the timing; the
 * distances and the order of the cards are fixed here.
 */
#include "game/screens/animation/LadderItemArrival.h"

#include "game/screens/ViewArena/ArenasScreenUI.h"
#include "game/screens/animation/Pose.h"
#include "game/uiComponents/button/CustomButton.h"

#include <algorithm>

namespace mq::game {

namespace {

constexpr double STRIP_DROP = -200;
constexpr double INFO_RISE = 85;
constexpr double UNLOCKS_RISE = 30;
constexpr double BACK_RISE = 200;
/// Above the cards' rows, where they all fly from.
constexpr double CARDS_SOURCE_Y = -100;
constexpr double CARDS_SOURCE_SCALE = 0.6;

} // namespace

std::vector<int> ladderCardOrder(int count)
{
    constexpr int ROW = 4;
    std::vector<int> order;
    // Integer division finds the start of the last row: for 10 cards it is 9 / 4 * 4 = 8, and the
    // order is 9, 8, 6, 5, 4, 7, 2, 1, 0, 3. With no cards the one pass adds nothing.
    for (int rowStart = (count - 1) / ROW * ROW; rowStart >= 0; rowStart -= ROW) {
        const int inRow = std::min(ROW, count - rowStart);
        for (int place = std::min(inRow, 3) - 1; place >= 0; --place)
            order.push_back(rowStart + place);
        if (inRow == ROW)
            order.push_back(rowStart + 3);
    }
    return order;
}

void addLadderItemArrival(tween::Timeline& timeline, ViewArenaItem& item, const ArenasScreenUI& ladder,
                          const LadderItemArrival& times)
{
    moveFrom(timeline, item.arenaInfoPanel(), times.infoTime, times.info, {.dy = INFO_RISE, .alpha = 0});
    moveFrom(timeline, item.title(), times.stripsTime, times.strips, {.dy = STRIP_DROP, .alpha = 0});
    moveFrom(timeline, item.rateItem(), times.stripsTime, times.strips, {.dy = STRIP_DROP, .alpha = 0});
    moveFrom(timeline, item.unlockTF()->display(), times.stripsTime, times.strips, {.dy = UNLOCKS_RISE, .alpha = 0});
    moveFrom(timeline, ladder.backButton(), times.backButtonTime, times.backButton, {.dy = BACK_RISE, .alpha = 0});
    // The caption is optional, and display() would be called on it before moveFrom() could skip
    // it.
    if (const auto& caption = ladder.backLabel())
        moveFrom(timeline, caption->display(), times.backButtonTime, times.backButton, {.dy = BACK_RISE, .alpha = 0});

    const CardsViewPanel& panel = *item.cardsPanel();
    const auto& cards = panel.getCardsList();
    double at = times.cards;
    for (const int index : ladderCardOrder(std::ssize(cards))) {
        const Ref<SimpleCardItem>& card = cards[index];
        // Added before use, so with `cards` at 1 and a gap of 0.05 the first card starts at 1.05
        // and the second at 1.1.
        at += times.cardsGap;
        // Subtracting the card's own position gives all cards one common starting point. BackOut
        // carries each a little past its place before it settles.
        moveFrom(timeline, card, times.cardTime, at,
                 {.dx = panel.cardShowX() - card->x(),
                  .dy = CARDS_SOURCE_Y - card->y(),
                  .scale = CARDS_SOURCE_SCALE,
                  .alpha = 0},
                 tween::Ease::BackOut);
    }
}

} // namespace mq::game
