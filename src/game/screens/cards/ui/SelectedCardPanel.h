#pragma once

#include "game/screens/cards/ui/BaseCardPopUp.h"
#include "platform/core/Handler.h"

namespace mq::display {
class TBArmature;
} // namespace mq::display

namespace mq::game {

class CardData;
class CustomButton;
class UpdateButtonContent;

/// The pop-up over a tapped tile, whose top left corner it shares: the card with its Info or Upgrade button and, in the
/// collection, its Use button.
class SelectedCardPanel final : public BaseCardPopUp {
public:
    using CardHandler = Handler<const Ref<CardData>&>;

    /// Plays the opening. `onInfo` comes just before the card info opens.
    void load(Ref<CardData> card, bool fromCollection, const CardHandler& onUpgrade, const CardHandler& onUse,
              const Handler<>& onInfo);

    int getCurrentHeigth() const;

private:
    void init() override;
    void buildBack();
    void buildButtons();
    void startShow();
    void onInfoTap();
    void onUseTap() { _onUse(_card); }

    Ref<CardData> _card;
    bool _isFromCollection = false;
    CardHandler _onUpgrade;
    CardHandler _onUse;
    Handler<> _onInfo;

    Ref<gpu::Sprite> _backPlace;
    Ref<UpdateButtonContent> _infoFace;
    Ref<CustomButton> _infoButton;
    Ref<CustomButton> _useButton;
    Ref<display::TBArmature> _twoButtonArmature;
    Ref<display::TBArmature> _oneButtonArmature;
};

} // namespace mq::game
