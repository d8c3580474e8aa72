/*
 * Forwards the contents' requests to hide or show the bottom menu to the shared GameView.
 */
#include "game/screens/clan/ui/BaseClanScreenContent.h"

#include "game/view/GameView.h"

namespace mq::game {

void BaseClanScreenContent::hideMainButtonsPanel()
{
    GameView::instance()->hideMainButtonsPanel();
}

void BaseClanScreenContent::showMainButtonsPanel()
{
    GameView::instance()->showMainButtonsPanel();
}

} // namespace mq::game
