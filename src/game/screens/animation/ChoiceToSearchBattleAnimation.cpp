/*
 * Fills two timelines for the passage between the main screen and the battle search, one for each
 * screen's pieces. The main screen's pieces disperse, the search screen's arrive, and the arena
 * name moves on both timelines over the same stretch of time, so that its two copies glide as one.
 * The arena picture is shared, so its motion goes on the timeline of the screen that holds it.
 * Poses are offsets from where the pieces stand, so both screens must be laid out before build()
 * runs.
 */
#include "game/screens/animation/ChoiceToSearchBattleAnimation.h"

#include "game/screens/animation/MainScreenDispersal.h"
#include "game/screens/animation/Pose.h"
#include "game/screens/battleChoice/BattleChoiceUI.h"
#include "game/screens/battleSearch/BattleSearchUI.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/GameView.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

namespace {

constexpr double STEP_SECONDS = 0.017;
/// Fixed lengths, which do not follow the game's transition speed.
constexpr double OFFSET_SECONDS = 0.05;
constexpr double FLIGHT_SECONDS = 0.16;
constexpr double SETTLE_SECONDS = 0.1;
// Equal to FLIGHT_SECONDS + SETTLE_SECONDS, so the top background, which starts together with the
// Cancel button, also comes to rest together with it.
constexpr double ARRIVAL_SECONDS = 0.26;

constexpr double ARENA_START = 7;
constexpr double ARENA_STEPS = 15;

/// The y in `to`'s parent of the point that stands at `y` in `from`'s parent, at `from`'s x.
double yInParentOf(const gpu::DisplayObject& to, const gpu::DisplayObject& from, double y)
{
    // The two pieces have different parents, so the point goes through global coordinates.
    const Point global = from.parent()->localToGlobal({from.x(), y});
    return to.parent()->globalToLocal(global).y;
}

} // namespace

ChoiceToSearchBattleAnimation::ChoiceToSearchBattleAnimation()
    : TwoWayScreensAnimation(ScreenKind::BattleChoice, STEP_SECONDS)
{
}

void ChoiceToSearchBattleAnimation::build()
{
    _choiceUI = firstScreen()->ui().as<BattleChoiceUI>();
    _searchUI = secondScreen()->ui().as<BattleSearchUI>();
    addMainScreenDispersal(timelineOfFirst(), *_choiceUI, 0, steps(1));
    buildArena();
    buildSearchArrival();
}

void ChoiceToSearchBattleAnimation::buildArena()
{
    const double start = steps(ARENA_START);
    const double length = steps(ARENA_STEPS);

    // One picture serves both screens, and the screen shown last holds it.
    if (const auto& picture = isReverse() ? _choiceUI->areanaImg() : _searchUI->areanaImg(); picture) {
        // Turns a place given in a screen's own coordinates into a y in the picture's parent,
        // where the tween works.
        const auto resting = [&](const BaseScreenUI& ui, Point place) {
            return picture->parent()->globalToLocal(ui.localToGlobal(place)).y;
        };
        if (isReverse()) {
            // A pose takes an offset, so the picture's own y is subtracted: from y 300 to a
            // resting y of 420 the offset is 120.
            const double searchY = resting(*_searchUI, {_searchUI->arenaImgX(), _searchUI->arenaImgY()});
            moveTo(timelineOfFirst(), picture, length, start, {.dy = searchY - picture->y()});
        } else {
            // Here the picture already stands on the search screen, so it starts from the main
            // screen's place and moves home.
            const double choiceY = resting(*_choiceUI, {_choiceUI->arenaImgX(), _choiceUI->arenaImgY()});
            moveFrom(timelineOfSecond(), picture, length, start, {.dy = choiceY - picture->y()});
        }
    }

    // The two names travel together, each on its own screen.
    const Ref<gpu::DisplayObject> choiceName = _choiceUI->arenaNameTA()->display();
    const Ref<gpu::DisplayObject> searchName = _searchUI->arenaNameTA()->display();
    const double choiceNameY = choiceName->y();
    // Built before the search name's motion, because moveFrom() shifts that name at once and its y
    // would no longer be its resting place.
    moveTo(timelineOfFirst(), choiceName, length, start,
           {.dy = yInParentOf(*choiceName, *searchName, searchName->y()) - choiceNameY});
    moveFrom(timelineOfSecond(), searchName, length, start,
             {.dy = yInParentOf(*searchName, *choiceName, choiceNameY) - searchName->y()});
}

void ChoiceToSearchBattleAnimation::buildSearchArrival()
{
    tween::Timeline& timeline = timelineOfSecond();
    // Every arrival comes a fixed 0.05 seconds after its step, whatever the transition speed.
    const auto at = [&](double count) { return steps(count) + OFFSET_SECONDS; };

    const Ref<gpu::DisplayObject> cancel = _searchUI->cancelButton();
    // The settling is built first, while the button still stands at its place.
    moveTo(timeline, cancel, SETTLE_SECONDS, at(13) + FLIGHT_SECONDS, {.dx = 0, .scale = 1});
    // The button flies 15 past its place to the left at scale 1.07, then the settling takes the
    // last 0.1 seconds to bring it back.
    moveBetween(timeline, cancel, FLIGHT_SECONDS, at(13), {.dx = 175, .dy = -72, .scale = 0.3, .alpha = 0},
                {.dx = -15, .dy = 0, .scale = 1.07, .alpha = 1});

    const auto& topBG = _searchUI->topBG();
    // The offset puts the piece at y = -height whatever its laid-out y: with a y of 10 and a
    // height of 120 it is -130, which gives -120.
    moveBetween(timeline, topBG, ARRIVAL_SECONDS, at(13), {.dy = -topBG->height() - topBG->y(), .alpha = 0},
                {.dy = 0, .alpha = 1});
    // The end alpha is stated as 1, whereas moveFrom() would return the piece to the alpha it has
    // now.
    moveBetween(timeline, _searchUI->botBG(), ARRIVAL_SECONDS, at(15), {.dy = 245, .alpha = 0}, {.dy = 0, .alpha = 1});
    moveFrom(timeline, _searchUI->stateContainer(), steps(13), at(24), {.dy = -80, .alpha = 0});
    moveFrom(timeline, _searchUI->stateTF()->display(), ARRIVAL_SECONDS, at(27), {.dy = -100, .alpha = 0});
    // moveFrom() skips an absent piece, but display() is called before that, so the magnifier
    // needs its own check.
    if (const auto& magnifier = _searchUI->arm())
        moveFrom(timeline, magnifier->display(), steps(18), at(30), {.dy = -100, .alpha = 0});
    moveBetween(timeline, _searchUI->whieLine(), steps(13), at(33), {.dy = -80, .alpha = 0}, {.dy = 0, .alpha = 1});
    moveBetween(timeline, _searchUI->tipTitleTF(), steps(13), at(33), {.dy = 60, .alpha = 0}, {.dy = 0, .alpha = 1});
    moveBetween(timeline, _searchUI->tipTextTF(), steps(13), at(35), {.dy = 60, .alpha = 0}, {.dy = 0, .alpha = 1});
}

void ChoiceToSearchBattleAnimation::finish()
{
    // On the way back the main screen has shown these itself.
    if (!isReverse()) {
        // Needed on the way out only, since the search screen is shown without the menu, settings
        // button and purse.
        gameView()->hideMainButtonsPanel();
        gameView()->hideSettingsButton();
        gameView()->hideCurrencyPanel();
    }
}

} // namespace mq::game
