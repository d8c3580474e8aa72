#pragma once

#include "game/screens/animation/TwoWayScreensAnimation.h"

namespace mq::game {

class ArenasScreenUI;
class CardInfoScreenUI;
class ViewArenaItem;

/// Between a card's info and the arena ladder, both ways: the card info drops and shrinks away while the ladder item
/// of the arena that unlocks the card fades in and builds up.
class CardInfoToArenasAnimation final : public TwoWayScreensAnimation {
public:
    CardInfoToArenasAnimation();

private:
    void build() override;
    void finish() override;

    Ref<ViewArenaItem> cardsItem() const;
    void buildCardInfo();
    void buildArenas(ViewArenaItem& item);

    Ref<CardInfoScreenUI> _cardInfo;
    Ref<ArenasScreenUI> _arenas;
};

} // namespace mq::game
