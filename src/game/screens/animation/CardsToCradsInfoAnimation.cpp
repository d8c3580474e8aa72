/*
 * Choreographs the switch between the cards tab and a card's info on two timelines, the first for
 * what leaves the tab and the second for what arrives. The deck's tiles start from step 0; the
 * other sections count from a shared position, _linePosition, which build() sets to step 9 so that
 * they overlap the deck's slide. Most leaving tiles and buttons move in two parts, a short swell
 * and then a shrinking exit that starts where the swell ends. The bottom menu lies outside both
 * screens, so it is shown before a way back and hidden after a way forward.
 */
#include "game/screens/animation/CardsToCradsInfoAnimation.h"

#include "display/components/gpu/textArea/NativeTextArea.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/screens/animation/Pose.h"
#include "game/screens/cardInfo/CardInfoScreenUI.h"
#include "game/screens/cards/CardsScreenUI.h"
#include "game/screens/cards/ui/BattleDeckCardsPanel.h"
#include "game/screens/cards/ui/CollectionCardsPanel.h"
#include "game/screens/cards/ui/LockedCardsPanel.h"
#include "game/screens/cards/ui/MainCardsPanel.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"
#include "platform/gpu/Renderer.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

namespace {

constexpr double STEP_SECONDS = 1.0 / 50;
constexpr int ROW = CardSection::ITEMS_COUNT_IN_ROW;

constexpr double DECK_POP = 1.06;
constexpr double DECK_POP_STEPS = 3;
constexpr double DECK_SLIDE_STEPS = 18;
/// The deck's sections after it start here, however many tiles the deck has.
constexpr double AFTER_DECK = 9;

constexpr double COLLECTION_POP = 1.11;
constexpr double COLLECTION_POP_STEPS = 6;
constexpr double COLLECTION_DRIFT_STEPS = 12;

constexpr double TITLE_STEPS = 18;
constexpr double MENU_POP_STEPS = 3;
constexpr double MENU_SHRINK_STEPS = 6;
constexpr double ARRIVAL_STEPS = 14;

} // namespace

CardsToCradsInfoAnimation::CardsToCradsInfoAnimation() : TwoWayScreensAnimation(ScreenKind::Cards, STEP_SECONDS) {}

void CardsToCradsInfoAnimation::build()
{
    _cardsUI = firstScreen()->ui().as<CardsScreenUI>();
    _cardInfoUI = secondScreen()->ui().as<CardInfoScreenUI>();
    buildDeckTiles();
    // Has to be set before the four builders below, which place their moves from it.
    // buildDeckTiles() does not use it.
    _linePosition = steps(AFTER_DECK);
    buildCollectionTiles();
    buildTitles();
    buildMenu();
    buildCardInfoArrival();
}

void CardsToCradsInfoAnimation::pop(const Ref<CardItem>& tile, double factor, double stepCount, double position)
{
    // The offsets make up for growth from the tile's top left corner. For a tile of 200 by 265 and
    // a factor of 1.06, dx is -6, half of the 12 gained in width, and dy is -7.5, a little under
    // half of the 15.9 gained in height.
    const double width = tile->width();
    const double height = tile->height();
    moveTo(timelineOfFirst(), tile, steps(stepCount), position,
           {.dx = -width * (factor - 1) / 2, .dy = -height * (factor - 1) / (2 * factor), .scale = factor});
}

void CardsToCradsInfoAnimation::buildDeckTiles()
{
    // Each row leaves from its right end, the second row one step behind the first.
    const auto& tiles = _cardsUI->cardsPanel()->battleDeckCardsPanel()->cards();
    for (std::size_t slot = 0; slot < tiles.size(); ++slot) {
        // A slot may be empty. It is skipped, but still counts in the index, so the other tiles
        // keep the timing of their own places.
        const Ref<CardItem>& tile = tiles[slot];
        if (!tile)
            continue;
        const int index = static_cast<int>(slot);
        const bool firstRow = index < ROW;
        // With four tiles to a row, slots 3, 2, 1, 0 start at steps 0, 2, 4, 6 and slots 7, 6, 5,
        // 4 at steps 1, 3, 5, 7. The 15 is written for that row length and does not follow ROW, so
        // the two have to be changed together.
        const double start = firstRow ? 2 * (ROW - 1 - index) : 15 - 2 * index;
        // Tiles further left travel further. With four to a row, the leftmost of either row gets
        // 420 and the rightmost 105, so a row closes up as it slides off to the right.
        const double reach = 105 * (firstRow ? ROW - index : 2 * ROW - index);
        const double width = tile->width();
        pop(tile, DECK_POP, DECK_POP_STEPS, steps(start));
        // Starts on the step where the swell ends. The last tile to leave, starting at step 7, is
        // gone at 7 + 3 + 18 = 28, well after the other sections have begun at step 9.
        moveTo(timelineOfFirst(), tile, steps(DECK_SLIDE_STEPS), steps(start + DECK_POP_STEPS),
               {.dx = 0.35 * width + reach, .dy = firstRow ? 40.0 : -80.0, .scale = 0.65, .alpha = 0});
    }
}

void CardsToCradsInfoAnimation::buildCollectionTiles()
{
    const MainCardsPanel& panel = *_cardsUI->cardsPanel();
    // The two panels are of different types, so both pointers are cast to their common base to let
    // one list hold them and one loop serve both.
    for (const CardSection* section : {static_cast<const CardSection*>(panel.lockedCardsPanel().get()),
                                       static_cast<const CardSection*>(panel.collectionCardsPanel().get())}) {
        const auto& tiles = section->cards();
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            const Ref<CardItem>& tile = tiles[index];
            if (!tile)
                continue;
            const double column = static_cast<double>(index % ROW);
            const double width = tile->width();
            // Every tile swells at the same moment, unlike the deck's. Only the distance of the
            // drift depends on the column.
            pop(tile, COLLECTION_POP, COLLECTION_POP_STEPS, _linePosition);
            // The half width keeps the right edge of the halved tile where it was, and the rest
            // spreads the columns. For a tile 200 wide and four to a row, the last column moves by
            // 100 and the first by 100 + 480 = 580.
            moveTo(timelineOfFirst(), tile, steps(COLLECTION_DRIFT_STEPS), _linePosition + steps(COLLECTION_POP_STEPS),
                   {.dx = width / 2 + 160 * (ROW - 1 - column), .dy = 100, .scale = 0.5, .alpha = 0});
        }
    }
}

void CardsToCradsInfoAnimation::buildTitles()
{
    const MainCardsPanel& panel = *_cardsUI->cardsPanel();
    const BattleDeckCardsPanel& deck = *panel.battleDeckCardsPanel();
    const auto& collection = panel.collectionCardsPanel()->titlePanel();
    tween::Timeline& timeline = timelineOfFirst();
    const double length = steps(TITLE_STEPS);

    moveTo(timeline, deck.titlePanel()->titleCont(), length, _linePosition, {.dx = -535, .alpha = 0});
    moveTo(timeline, deck.titlePanel()->buttonsCont(), length, _linePosition,
           {.dx = 165, .dy = 97, .scale = 0.5, .alpha = 0});
    moveTo(timeline, deck.descriptionPanel(), length, _linePosition, {.scale = 0.65, .alpha = 0});
    moveTo(timeline, collection->titleCont(), length, _linePosition, {.dx = 340, .alpha = 0});
    moveTo(timeline, collection->countCont(), length, _linePosition, {.dx = 340, .alpha = 0});
    moveTo(timeline, collection->description(), length, _linePosition, {.scaleY = 0, .alpha = 0});
    moveTo(timeline, panel.lockedCardsPanel()->titlePanel()->title()->display(), length, _linePosition,
           {.scaleY = 0, .alpha = 0});
    // The deck's background waits 7 steps and folds within 8, so it is gone at step 15 of the
    // titles' 18 and does not outlast them.
    moveTo(timeline, deck.bg(), steps(8), _linePosition + steps(7), {.scaleY = 0, .alpha = 0});
}

void CardsToCradsInfoAnimation::buildMenu()
{
    // The switch shows the tabs' menu only at its end, and on the way back the menu is to grow back into its place.
    if (isReverse())
        gameView()->showMainButtonsPanel();
    const auto& menu = mainButtonsPanel();
    if (!menu)
        return;
    // Its labels are first drawn this small some steps on.
    gpu::Renderer::instance().reduceLabelsAhead(*menu);
    // The offsets keep a button roughly centred while it scales from its corner. For one 180
    // across, 1.07 adds 12.6 and asks for about -6, and 0.6 takes away 72 and asks for about 36.
    // The last row has larger offsets, as for a button some 225 across. The delays of 0, 2 and 4
    // steps send the buttons off in pairs, with the last one alone.
    const struct {
        int group;
        double delay;
        Pose pop;
        Pose shrink;
    } groups[] = {
        {MainButtonsPanel::MARKET,
         0,
         {.dx = -6, .dy = -6, .scale = 1.07},
         {.dx = 37, .dy = 37, .scale = 0.6, .alpha = 0}},
        {MainButtonsPanel::PVP, 0, {.dx = -6, .dy = -6, .scale = 1.07}, {.dx = 37, .dy = 37, .scale = 0.6, .alpha = 0}},
        {MainButtonsPanel::CARDS,
         2,
         {.dx = -6, .dy = -6, .scale = 1.07},
         {.dx = 37, .dy = 37, .scale = 0.6, .alpha = 0}},
        {MainButtonsPanel::CLANS,
         2,
         {.dx = -6, .dy = -6, .scale = 1.07},
         {.dx = 37, .dy = 37, .scale = 0.6, .alpha = 0}},
        {MainButtonsPanel::BATTLE,
         4,
         {.dx = -8, .dy = -8, .scale = 1.07},
         {.dx = 45, .dy = 45, .scale = 0.6, .alpha = 0}},
    };
    for (const auto& [group, delay, popPose, shrinkPose] : groups) {
        const Ref<gpu::DisplayObject> button = menu->getButtonContainer(group);
        const double start = _linePosition + steps(delay);
        moveTo(timelineOfFirst(), button, steps(MENU_POP_STEPS), start, popPose);
        moveTo(timelineOfFirst(), button, steps(MENU_SHRINK_STEPS), start + steps(MENU_POP_STEPS), shrinkPose);
    }
}

void CardsToCradsInfoAnimation::buildCardInfoArrival()
{
    tween::Timeline& timeline = timelineOfSecond();
    // Counts steps from the shared start, so at(4) is step 13 of the whole animation.
    const auto at = [&](double count) { return _linePosition + steps(count); };
    const double length = steps(ARRIVAL_STEPS);
    // The resting pose is spelled out because moveBetween() takes both of its ends.
    const Pose whole{.dx = 0, .dy = 0, .scale = 1, .alpha = 1};

    moveBetween(timeline, _cardInfoUI->cardDescription(), length, at(4),
                {.dx = 290, .dy = 900, .scale = 0.3, .alpha = 0}, whole);
    moveBetween(timeline, _cardInfoUI->statsPanel(), length, at(7), {.dx = 220, .dy = 560, .scale = 0.3, .alpha = 0},
                whole);
    moveBetween(timeline, _cardInfoUI->bottomPanel(), length, at(7), {.dx = 215, .dy = 60, .scale = 0.3, .alpha = 0},
                whole);

    // The settling is built first, while the button still stands at its place.
    const Ref<gpu::DisplayObject> back = _cardInfoUI->backButton();
    // The move built after this one brings the button from step 19 to 33, where it is enlarged to
    // 1.07 and shifted. These 7 steps then settle it at its normal size and place by step 40, the
    // latest end among the arrivals.
    moveTo(timeline, back, steps(7), at(19 + ARRIVAL_STEPS), {.dx = 0, .dy = 0, .scale = 1});
    moveBetween(timeline, back, length, at(19), {.dx = 37, .dy = 46, .scale = 0.6, .alpha = 0},
                {.dx = -34, .dy = -12, .scale = 1.07, .alpha = 1});

    // Its caption, which is no part of it, comes with it, so that it does not float alone over the leaving menu.
    if (const auto& caption = _cardInfoUI->backLabel())
        moveFrom(timeline, caption->display(), length, at(19), {.alpha = 0});

    moveFrom(timeline, _cardInfoUI->levelUpContainerUI(), steps(6), at(19), {.dy = 100, .alpha = 0});
    moveBetween(timeline, _cardInfoUI->cardItem(), length, at(19), {.dy = 100, .alpha = 0}, {.dy = 0, .alpha = 1});
    // The card's effect is optional. When there is one, it gets the card's own start, length and
    // drop, so that the two rise together.
    if (const auto& effect = _cardInfoUI->cardArmature())
        moveFrom(timeline, effect->display(), length, at(19), {.dy = 100, .alpha = 0});
}

void CardsToCradsInfoAnimation::finish()
{
    // The menu must stay visible until its buttons have shrunk, so it is hidden only here. After a
    // way back it is left as buildMenu() showed it.
    if (!isReverse())
        gameView()->hideMainButtonsPanel();
}

} // namespace mq::game
