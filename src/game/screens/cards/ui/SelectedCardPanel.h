#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/core/Handler.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::display {
class BitmapTextArea;
class TBArmature;
} // namespace mq::display

namespace mq::game {

class CardData;
class CustomButton;
struct EnterFrameEvent;
class UpdateButtonContent;

/// The pop-up over a tapped tile, whose top left corner it shares: the card with its Info or Upgrade button and, in the
/// collection, its Use button.
class SelectedCardPanel final : public gpu::Sprite {
public:
    using CardHandler = Handler<const Ref<CardData>&>;

    /// Plays the opening. `onInfo` comes just before the card info opens.
    void load(Ref<CardData> card, bool fromCollection, const CardHandler& onUpgrade, const CardHandler& onUse,
              const Handler<>& onInfo);

    int getCurrentHeigth() const;
    /// The picture with its cost and name.
    const Ref<gpu::Sprite>& content() const { return _cardPlace; }

private:
    void init() override;
    void buildBack();
    void buildCard();
    void buildButtons();
    void showCard();
    void startShow();
    void stopShow();
    void advance(const EnterFrameEvent& frame);
    void onInfoTap();
    void onUseTap() { _onUse(_card); }

    Ref<CardData> _card;
    bool _isFromCollection = false;
    CardHandler _onUpgrade;
    CardHandler _onUse;
    Handler<> _onInfo;

    Ref<gpu::Sprite> _backPlace;
    Ref<gpu::Sprite> _cardPlace;
    Ref<gpu::Image> _picture;
    Ref<gpu::Image> _manaIcon;
    Ref<display::BitmapTextArea> _mana;
    Ref<display::NativeTextArea> _name;
    Ref<UpdateButtonContent> _infoFace;
    Ref<CustomButton> _infoButton;
    Ref<CustomButton> _useButton;
    Ref<display::TBArmature> _twoButtonArmature;
    Ref<display::TBArmature> _oneButtonArmature;
    Ref<display::TBArmature> _armature;
};

} // namespace mq::game
