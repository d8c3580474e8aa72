#include "game/screens/cards/CardsScreen.h"

#include "game/screens/cards/ui/MainCardsPanel.h"
#include "game/view/GameView.h"

namespace mq::game {

void CardsScreen::prepare(const Handler<>& onReady)
{
    if (!_cardToPlace)
        return BaseScreen::prepare(onReady);

    ui()->load();
    ui()->cardsPanel()->showUseCardPanel(std::exchange(_cardToPlace, nullptr));
    // Every switch to a tab ends by showing the bottom menu.
    _arrival.on(GameView::instance()->onScreenChanged, {this, &CardsScreen::hideMenuOnArrival});
    onReady();
}

void CardsScreen::hideMenuOnArrival(const Ref<IScreenView>& shown)
{
    if (!isScreen(shown, ScreenKind::Cards))
        return;
    GameView::instance()->hideMainButtonsPanel();
    _arrival.close();
}

} // namespace mq::game
