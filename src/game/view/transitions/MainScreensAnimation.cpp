/*
 * Moves two tab screens and the background on one timeline, whose end resets both screens. A
 * higher target index sends the screens left, any other sends them right.
 */
#include "game/view/transitions/MainScreensAnimation.h"

#include "game/view/GameView.h"
#include "game/view/MainBackground.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

void MainScreensAnimation::start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone)
{
    ScreensAnimation::start(from, to, onDone);
    const double seconds = 0.4 * speedFactor();
    const int newIndex = tabIndexOf(to->kind());
    const double travel = tabIndexOf(from->kind()) < newIndex ? -gameView()->baseWidth() : gameView()->baseWidth();
    const MainBackground& background = *gameView()->getBackground();

    const auto timeline = create<tween::Timeline>(tween::Ease::SineOut);
    timeline->to(from, seconds, 0).x(travel);
    // At a width of 1000, tab 1 to tab 3 gives a travel of -1000: the old screen ends at -1000,
    // the new one goes from 1000 to 0.
    timeline->to(to, seconds, 0).x(-travel, 0);
    timeline->to(background.image(), seconds, 0).x(background.getImageXBySegment(newIndex));
    timeline->onComplete = {this, &MainScreensAnimation::complete};
    timeline->play();
}

void MainScreensAnimation::complete()
{
    // The old screen ended a full width aside and would stay there the next time it is shown.
    screenFrom()->setX(0);
    screenTo()->setX(0);
    ScreensAnimation::complete();
}

} // namespace mq::game
