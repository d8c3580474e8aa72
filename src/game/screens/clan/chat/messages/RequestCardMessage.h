#pragma once

#include "game/screens/clan/chat/messages/BaseClanMessage.h"
#include "platform/tween/DelayedCall.h"
#include "util/ShowingScope.h"

namespace mq::game {

struct BaseDropItem;
class CardData;
class ProgressBar;

/// A member's request for copies of a card, with the button by which the others donate. The card must be a known one.
class RequestCardMessage final : public BaseClanMessage {
public:
    using BaseClanMessage::BaseClanMessage;

    /// Called once the request has expired.
    void setupCallback(const Handler<>& callback) { _onExpired = callback; }
    /// Whether it is somebody else's request, also when the player has nothing to give.
    bool donateAvailable() const { return _donate->visible(); }
    void onDropped() override;

    static bool isExpired(const ClanMessage& request);

private:
    void init() override;
    void showMessage() override;
    void addCardAndCounts();
    void showHeading();
    void showCard();
    void showGifts();
    void showStock();
    bool canDonate() const;
    void checkExpiry();
    void onDonateClick();
    void onGiftAnswered(bool success, const Ref<BaseDropItem>& drop);
    void onInfoClick();

    Ref<CardData> _card;
    Handler<> _onExpired;
    tween::DelayedCall _expiryCheck;
    bool _isGiftInProgress = false;

    Ref<display::NativeTextArea> _title;
    Ref<display::NativeTextArea> _sender;
    Ref<display::NativeTextArea> _rank;
    Ref<CustomButton> _info;
    Ref<gpu::Image> _picture;
    Ref<gpu::Image> _rarityBorder;
    Ref<display::NativeTextArea> _haveCaption;
    Ref<display::BitmapTextArea> _owned;
    Ref<display::BitmapTextArea> _needed;
    Ref<ProgressBar> _progress;
    Ref<display::BitmapTextArea> _gifted;
    Ref<display::BitmapTextArea> _incoming;
    Ref<CustomButton> _donate;
    /// Until the message is dropped.
    ShowingScope _showing;
};

} // namespace mq::game
