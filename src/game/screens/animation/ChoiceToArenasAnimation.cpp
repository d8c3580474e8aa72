/*
 * Plays the switch between the main screen and the arena ladder, with one timeline for each
 * screen. build() picks the player's ladder item, hides the rest, and then moves the arena
 * picture, scatters the main screen, crosses the two name labels and brings in the ladder item.
 * The picture needs a separate path for each direction, because it hangs on whichever screen was
 * loaded last; the other parts are laid out alike both ways. finish() puts the ladder and the
 * shared panels in their final state after a way forward.
 */
#include "game/screens/animation/ChoiceToArenasAnimation.h"

#include "game/data/Player.h"
#include "game/lib/ArenaLibrary.h"
#include "game/screens/ViewArena/ArenasScreenUI.h"
#include "game/screens/animation/LadderItemArrival.h"
#include "game/screens/animation/MainScreenDispersal.h"
#include "game/screens/animation/Pose.h"
#include "game/screens/battleChoice/BattleChoiceUI.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "game/view/GameView.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

namespace {

constexpr double STEP_SECONDS = 0.017;
/// Fixed lengths, which do not follow the game's transition speed.
constexpr double OFFSET_SECONDS = 0.05;
constexpr double BACK_BUTTON_SECONDS = 0.16;
constexpr double CARD_SECONDS = 0.26;

constexpr double DISPERSAL_START = 4;
constexpr double PICTURE_STEPS = 15;
constexpr double PICTURE_SHRINK = 0.63;
constexpr double PICTURE_SINK = 12;
constexpr double LABELS_START = 16;
constexpr double LABELS_STEPS = 13;

// Passes through global coordinates, because the two screens' pieces have different parents and
// their x and y cannot be compared directly.
Point convert(const gpu::DisplayObject& from, Point point, const gpu::DisplayObject& to)
{
    return to.globalToLocal(from.localToGlobal(point));
}

} // namespace

ChoiceToArenasAnimation::ChoiceToArenasAnimation() : TwoWayScreensAnimation(ScreenKind::BattleChoice, STEP_SECONDS) {}

void ChoiceToArenasAnimation::build()
{
    _choice = firstScreen()->ui().as<BattleChoiceUI>();
    _arenas = secondScreen()->ui().as<ArenasScreenUI>();
    // A screen of another make in the same place has none of the pieces: the switch then goes without motion.
    if (!_choice || !_arenas)
        return;
    const Ref<ViewArenaItem> item = playersItem();
    showOnlyPlayersItem(*item);

    buildPicture();
    addMainScreenDispersal(timelineOfFirst(), *_choice, steps(DISPERSAL_START), steps(1));
    buildLabels(*item);
    addLadderItemArrival(timelineOfSecond(), *item, *_arenas,
                         {.info = steps(19) + OFFSET_SECONDS,
                          .infoTime = steps(11),
                          .strips = steps(22) + OFFSET_SECONDS,
                          .stripsTime = steps(9),
                          .backButton = steps(22) + OFFSET_SECONDS,
                          .backButtonTime = BACK_BUTTON_SECONDS,
                          .cards = steps(22) + OFFSET_SECONDS,
                          .cardsGap = steps(1),
                          .cardTime = CARD_SECONDS});
}

Ref<ViewArenaItem> ChoiceToArenasAnimation::playersItem() const
{
    const auto& items = _arenas->arenasPanel()->arenas();
    const Ref<ArenaLibItem>& arena = Player::instance()->rate.arena();
    for (const auto& item : items) {
        // Without an arena the test fails for every item and the last one is used, so the ladder
        // must have at least one.
        if (arena && item->id() == arena->id)
            return item;
    }
    // The training arena has no item of its own.
    return items.back();
}

void ChoiceToArenasAnimation::showOnlyPlayersItem(const ViewArenaItem& players)
{
    // On the way back the player's own item keeps the visibility it has, and only the others are
    // hidden.
    for (const auto& item : _arenas->arenasPanel()->arenas()) {
        if (item.get() != &players)
            item->setVisible(false);
        else if (!isReverse())
            item->setVisible(true);
    }
}

void ChoiceToArenasAnimation::buildPicture()
{
    // The one picture of the arena is on the screen that was loaded last; there may be none.
    const Ref<gpu::DisplayObject> picture = _choice->areanaImg();
    if (!picture || !picture->parent())
        return;
    const double length = steps(PICTURE_STEPS);
    if (!isReverse()) {
        const Point home = convert(*_choice, {_choice->arenaImgX(), _choice->arenaImgY()}, *picture->parent());
        // Read before the picture is moved, as it is the height to return to. The picture is then
        // put at its main screen place, and both moves count their offsets from there: it sinks by
        // 12 while shrinking to 0.63 over 15 steps, then grows to full size over the next 15 while
        // going to the ladder's height.
        const double ladderY = picture->y();
        picture->setPosition(home.x, home.y);
        moveTo(timelineOfSecond(), picture, length, 0, {.dy = PICTURE_SINK, .scale = PICTURE_SHRINK});
        moveTo(timelineOfSecond(), picture, length, length, {.dy = ladderY - home.y, .scale = 1});
    } else {
        const Ref<ViewArenaItem> current = _arenas->arenasPanel()->currentViewArenaItem();
        // The item outlives the temporary reference that playersItem() returns, since the panel's
        // list holds it too.
        const ViewArenaItem& slot = current ? *current : *playersItem();
        const Point ladder = convert(slot, {slot.arenaImgX(), slot.arenaImgY()}, *_choice);
        // The picture fades out over steps 0 to 15, jumps to the ladder's place unseen in the one
        // step after, and fades in there from 16 to 31. The jump has to stay between the two
        // fades, or it would show.
        moveTo(timelineOfFirst(), picture, length, 0, {.alpha = 0});
        moveTo(timelineOfFirst(), picture, steps(1), length,
               {.dx = ladder.x - picture->x(), .dy = ladder.y - picture->y()});
        moveTo(timelineOfFirst(), picture, length, length + steps(1), {.alpha = 1});
    }
}

void ChoiceToArenasAnimation::buildLabels(ViewArenaItem& item)
{
    const double start = steps(LABELS_START) + OFFSET_SECONDS;
    const double length = steps(LABELS_STEPS);
    const Ref<gpu::DisplayObject> mainLabel = _choice->arenaNameTA()->display();
    const Ref<gpu::DisplayObject> itemLabel = item.arenaNameTA()->display();
    // Each label's height is expressed in the other one's parent. Both are worked out before any
    // move is built, so they are taken from the resting places. Only y is used, so x is passed as
    // 0.
    const double mainY = convert(*mainLabel->parent(), {0, mainLabel->y()}, *itemLabel->parent()).y;
    const double itemY = convert(*itemLabel->parent(), {0, itemLabel->y()}, *mainLabel->parent()).y;
    // The two labels share start and length: one fades while going to the other's height, and the
    // other appears while coming from the first one's. They thus read as a single label on the
    // move. If the main label stands at 300 and the ladder's at 220 in the same terms, dy is -80.
    moveTo(timelineOfFirst(), mainLabel, length, start, {.dy = itemY - mainLabel->y(), .alpha = 0});
    moveFrom(timelineOfSecond(), itemLabel, length, start, {.dy = mainY - itemLabel->y(), .alpha = 0});
}

void ChoiceToArenasAnimation::finish()
{
    // The panels below belong to the main screen's view, so they are hidden only when the ladder
    // is the screen that stays.
    if (isReverse())
        return;
    GameView& view = *gameView();
    view.hideCurrencyPanel();
    view.hideSettingsButton();
    view.hideMainButtonsPanel();
    for (const auto& item : _arenas->arenasPanel()->arenas())
        item->setVisible(true);
}

} // namespace mq::game
