/*
 * Plays two timelines at once: one disperses the main screen, the other builds up the player's
 * item on the ladder. start() resolves the views, hides the other items and fills both timelines
 * in the forward sense; the way back runs them in reverse. Only the arena picture is built
 * differently for each way. When both timelines have ended, complete() rests the main screen's
 * timeline at its start and the ladder's at its end, so a piece's final place depends on which
 * timeline moves it.
 */
#include "game/screens/animation/animations/ChoiceToArenasAnimation.h"

#include "game/data/Player.h"
#include "game/lib/ArenaLibrary.h"
#include "game/screens/ViewArena/ArenaScreen.h"
#include "game/screens/animation/TransitionParts.h"
#include "game/screens/battleChoice/BattleChoiceScreen.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/GameView.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

namespace {

using namespace TransitionParts;

constexpr double BASE_STEP = 0.017;
constexpr double DISPERSAL_START = 4;
// Seconds added after scaling, so the speed setting does not stretch it.
constexpr double OFFSET = 0.05;
constexpr double PICTURE_STEPS = 15;

} // namespace

void ChoiceToArenasAnimation::start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone)
{
    ScreensAnimation::start(from, to, onDone);
    // Has to be set before the views are picked and before the items and the picture are prepared,
    // since all of these depend on the direction.
    _reverse = !isScreen(from, ScreenKind::BattleChoice);
    _choice = (_reverse ? to : from).as<BattleChoiceScreen>()->ui();
    _arenas = (_reverse ? from : to).as<ArenaScreen>()->ui();
    _choiceCompleted = _arenasCompleted = false;

    const double step = stepOf(BASE_STEP);
    const Ref<ViewArenaItem> item = playersItem();
    showOnlyPlayersItem(*item);
    _timelineChoice = create<tween::Timeline>(tween::Ease::Linear);
    _timelineArenas = create<tween::Timeline>(tween::Ease::Linear);

    buildPicture(*item, step);
    addMainScreenDispersal(*_timelineChoice, *_choice, DISPERSAL_START * step, step);
    // At normal speed the labels cross from 16 * 0.017 + 0.05 = 0.322 to 0.543 seconds, while the
    // info strip comes in from 0.373.
    buildLabels(*item, 16 * step + OFFSET, 13 * step);
    addLadderItemArrival(*_timelineArenas, *item, *_arenas,
                         {.info = 19 * step + OFFSET,
                          .infoTime = 11 * step,
                          .strips = 22 * step + OFFSET,
                          .stripsTime = 9 * step,
                          .backButton = 22 * step + OFFSET,
                          .backButtonTime = 0.16,
                          .cards = 22 * step + OFFSET,
                          .cardsGap = step,
                          .cardTime = 0.26});

    // Either end of a timeline counts, so one handler serves both directions.
    _timelineChoice->onComplete = _timelineChoice->onReverseComplete = {this, &ChoiceToArenasAnimation::onChoiceDone};
    _timelineArenas->onComplete = _timelineArenas->onReverseComplete = {this, &ChoiceToArenasAnimation::onArenasDone};
    if (_reverse) {
        sameReverseHack(*_timelineChoice, *_timelineArenas);
    } else {
        _timelineChoice->play();
        _timelineArenas->play();
    }
}

// The ladder must hold at least one item, because the last one stands in when no id matches.
Ref<ViewArenaItem> ChoiceToArenasAnimation::playersItem() const
{
    const auto& items = _arenas->arenasPanel()->arenas();
    const Ref<ArenaLibItem>& arena = Player::instance()->rate.arena();
    for (const auto& item : items) {
        if (arena && item->id() == arena->id)
            return item;
    }
    // The training arena has no item of its own.
    return items.back();
}

// On the way back the player's item keeps the visibility it has; on the way there it is shown even
// if it was hidden before.
void ChoiceToArenasAnimation::showOnlyPlayersItem(const ViewArenaItem& players)
{
    for (const auto& item : _arenas->arenasPanel()->arenas()) {
        if (item.get() != &players)
            item->setVisible(false);
        else if (!_reverse)
            item->setVisible(true);
    }
}

void ChoiceToArenasAnimation::buildPicture(ViewArenaItem& item, double step)
{
    // The one picture of the arena is on the screen that was loaded last; there may be none.
    const Ref<gpu::DisplayObject> picture = _choice->areanaImg();
    if (!picture || !picture->parent())
        return;
    // On the way there the picture goes into the ladder's timeline, which rests at its end, and so
    // stays on the ladder. On the way back it goes into the main screen's, which rests at its
    // start, and so stays at home.
    if (!_reverse) {
        // The main screen's place for the picture, in the space of the picture's present parent,
        // so that it seems not to have moved when the ladder appears.
        const Point home = convert(*_choice, {_choice->arenaImgX(), _choice->arenaImgY()}, *picture->parent());
        // Read before setPosition() overwrites it, as it is the goal of the second half.
        const double ladderY = picture->y();
        picture->setPosition(home.x, home.y);
        // Shrinks for 15 steps while it sinks by 12, then grows to full size over the next 15 on
        // its way to the ladder's height.
        _timelineArenas->to(picture, PICTURE_STEPS * step, 0).scale(0.63).y(home.y + 12);
        _timelineArenas->to(picture, PICTURE_STEPS * step, PICTURE_STEPS * step).scale(1).y(ladderY);
    } else {
        const Ref<ViewArenaItem> current = _arenas->arenasPanel()->currentViewArenaItem();
        const ViewArenaItem& slot = current ? *current : item;
        const Point ladder = convert(slot, {slot.arenaImgX(), slot.arenaImgY()}, *_choice);
        // Read these three from the last to the first, as they run in reverse: the picture fades
        // out at its ladder place, moves home within one step while it is clear, and fades in
        // there.
        _timelineChoice->to(picture, PICTURE_STEPS * step, 0).alpha(0);
        _timelineChoice->to(picture, step, PICTURE_STEPS * step).x(ladder.x).y(ladder.y);
        _timelineChoice->to(picture, PICTURE_STEPS * step, (PICTURE_STEPS + 1) * step).alpha(1);
    }
}

void ChoiceToArenasAnimation::buildLabels(ViewArenaItem& item, double start, double duration)
{
    const auto& mainLabel = _choice->arenaNameTA()->display();
    const auto& itemLabel = item.arenaNameTA()->display();
    // Each label's height in the other's space. Both labels then travel the same path while one
    // fades out and the other in, which looks like a single label moving. A position is given in
    // the parent's space, hence the parents; x plays no part.
    const double mainY = convert(*mainLabel->parent(), {0, mainLabel->y()}, *itemLabel->parent()).y;
    const double itemY = convert(*itemLabel->parent(), {0, itemLabel->y()}, *mainLabel->parent()).y;
    _timelineChoice->to(mainLabel, duration, start).y(itemY).alpha(0);
    _timelineArenas->from(itemLabel, duration, start).y(mainY).alpha(0);
}

// The first of the two ends only sets its flag; the second one completes.
void ChoiceToArenasAnimation::onChoiceDone()
{
    _choiceCompleted = true;
    if (_arenasCompleted)
        complete();
}

void ChoiceToArenasAnimation::onArenasDone()
{
    _arenasCompleted = true;
    if (_choiceCompleted)
        complete();
}

void ChoiceToArenasAnimation::complete()
{
    // Brings the dispersed pieces, the shared panels among them, back to their laid-out places.
    _timelineChoice->seek(0);
    _timelineChoice->pause();
    _timelineArenas->seekToEnd();
    _timelineArenas->pause();
    // The rewind has just put the shared panels back in view, so on the ladder they have to be
    // hidden outright. The other items, hidden for the run, can show again.
    if (!_reverse) {
        GameView& view = *gameView();
        view.hideCurrencyPanel();
        view.hideSettingsButton();
        view.hideMainButtonsPanel();
        for (const auto& item : _arenas->arenasPanel()->arenas())
            item->setVisible(true);
    }
    ScreensAnimation::complete();
}

} // namespace mq::game
