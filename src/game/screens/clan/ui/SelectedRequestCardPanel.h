#pragma once

#include "game/screens/cards/ui/BaseCardPopUp.h"

namespace mq::display {
class TBArmature;
} // namespace mq::display

namespace mq::game {

class CardData;
class CustomButton;

/// The pop-up over a tapped tile of the card request screen: the card, its Info button and the Request button.
class SelectedRequestCardPanel final : public BaseCardPopUp {
public:
    static constexpr int BG_WIDTH = 286;
    static constexpr int BG_HEIGTH = 494;
    static constexpr int BTN_INFO_WIDTH = 258;
    static constexpr int BTN_INFO_HEIGTH = 120;
    static constexpr int BTN_REQUEST_WIDTH = 258;
    static constexpr int BTN_REQUEST_HEIGTH = 98;

    void load(Ref<CardData> card);
    int getCurrentHeigth() const { return BG_HEIGTH; }
    const Ref<CardData>& card() const { return _card; }

private:
    void init() override;
    void startShow();
    void onInfoTap();
    void onRequestTap();

    Ref<CardData> _card;
    Ref<gpu::Sprite> _backPlace;
    Ref<CustomButton> _infoButton;
    Ref<CustomButton> _requestButton;
    Ref<display::TBArmature> _armature;
};

} // namespace mq::game
