#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/cards/CardsScreenUI.h"
#include "util/ShowingScope.h"

namespace mq::game {

/// The cards tab: the battle deck, the collection and the cards still to find.
class CardsScreen final : public ScreenOf<ScreenKind::Cards, CardsScreenUI>, public ICardsScreen {
public:
    void setShowUseCard(const Ref<CardData>& card) override { _cardToPlace = card; }
    void prepare(const Handler<>& onReady) override;
    void onShow() override;

private:
    void hideMenuOnArrival(const Ref<IScreenView>& shown);

    Ref<CardData> _cardToPlace;
    /// Until the switch to this screen has ended.
    ShowingScope _arrival;
};

} // namespace mq::game
