#pragma once

#include "game/view/transitions/ScreensAnimation.h"

namespace mq::game {

class ArenasScreenUI;
class CardInfoScreenUI;
class ViewArenaItem;

/// Between a card's info and the arena ladder, both ways: the card info drops and shrinks away while the ladder item
/// of the arena that unlocks the card fades in and builds up.
class CardInfoToArenasAnimation final : public ScreensAnimation {
public:
    void start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone) override;

private:
    Ref<ViewArenaItem> cardsItem() const;
    void buildCardInfo(double step);
    void buildArenas(ViewArenaItem& item, double step);
    void onCardInfoDone();
    void onArenasDone();
    void complete() override;

    Ref<CardInfoScreenUI> _cardInfo;
    Ref<ArenasScreenUI> _arenas;
    Ref<tween::Timeline> _timelineCardInfo;
    Ref<tween::Timeline> _timelineArenas;
    bool _cardInfoCompleted = false;
    bool _arenasCompleted = false;
    bool _reverse = false;
};

} // namespace mq::game
