#pragma once

#include "game/screens/clan/chat/ChatParts.h"
#include "platform/tween/DelayedCall.h"
#include "util/ShowingScope.h"

namespace mq::skeletal {
class Armature;
}

namespace mq::game {

class RequestCardBtnContent;

/// The chat's header: badge, members online, trophies, and the buttons that ask for cards and offer a friendly battle.
class ChatTitle final : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    static constexpr int BG_WIDTH = 1150;
    static constexpr int BG_HEIGTH = 170;
    static constexpr int BTN_WIDTH = 258;
    static constexpr int BTN_HEIGTH = 130;

    /// An offer is on its way to the server.
    Signal1<bool> onTryBattleSended;
    /// Whether the server took it, and the id of its message.
    SignalAny<bool, const std::string&> onBattleSendedRequestDone;

    explicit ChatTitle(Ref<display::TextureCache> cache) : _cache(std::move(cache)) {}

    void load();

    const Ref<CustomButton>& battleBtn() const { return _battleBtn; }
    const Ref<CustomButton>& requestBtn() const { return _requestBtn; }
    int baseWidth() const override { return BG_WIDTH; }
    int baseHeight() const override { return BG_HEIGTH; }

private:
    /// The request countdown goes on: the main screen's sticker waits for its end.
    void clearPanel() override;

    void init() override;
    void addButtons(gpu::Sprite& place, const ChatParts& parts);
    void showBadge();
    void showMembers();
    void showTrophies();

    void checkRequestCardBtnState();
    void countDown();
    void advanceShine(const EnterFrameEvent& frame);

    void onBattleClick();
    void onShowWindowDone(bool isSent);
    void onRequestDone(bool success, const std::string& messageID);

    Ref<display::TextureCache> _cache;
    Ref<gpu::Image> _badge;
    Ref<gpu::Image> _cup;
    Ref<display::NativeTextArea> _online;
    Ref<display::BitmapTextArea> _trophies;
    Ref<skeletal::Armature> _shine;
    Ref<CustomButton> _requestBtn;
    Ref<CustomButton> _timerBtn;
    Ref<RequestCardBtnContent> _timerFace;
    Ref<CustomButton> _battleBtn;
    tween::DelayedCall _countdown;
    bool _isLoaded = false;
    /// An offer that cannot be sent fails before its dialog has closed.
    bool _hasOfferFailed = false;
    ShowingScope _shining{showing()};
};

} // namespace mq::game
