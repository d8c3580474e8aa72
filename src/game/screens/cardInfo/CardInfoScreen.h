#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/cardInfo/CardInfoScreenUI.h"

namespace mq::game {

/// One card in full, with its upgrade.
class CardInfoScreen final : public ScreenOf<ScreenKind::CardInfo, CardInfoScreenUI>, public ICardInfoScreen {
public:
    void setCard(const Ref<CardData>& card, bool readOnly) override { ui()->setCard(card, readOnly); }
};

} // namespace mq::game
