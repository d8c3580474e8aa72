#include "game/screens/cards/CardsScreen.h"

#include "display/textureCache/TextureCache.h"
#include "game/GameSYS.h"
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

void CardsScreen::onShow()
{
    BaseScreen::onShow();
    // Card info, a tap away, draws its labels on this shared page: it goes up while this screen stands, not in that
    // switch. A screen made ahead of its first showing does not get here.
    GameSYS::thirdScreensCachPack()->makeFirstTextureAhead();
}

void CardsScreen::hideMenuOnArrival(const Ref<IScreenView>& shown)
{
    if (!isScreen(shown, ScreenKind::Cards))
        return;
    GameView::instance()->hideMainButtonsPanel();
    _arrival.close();
}

} // namespace mq::game
