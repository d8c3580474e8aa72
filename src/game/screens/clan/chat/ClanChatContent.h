#pragma once

#include "game/screens/clan/ui/BaseClanScreenContent.h"
#include "game/uiComponents/scroll/TBBaseScroller.h"
#include "util/ShowingScope.h"

namespace mq::tween {
class Tween;
}

namespace mq::game {

class BaseClanMessage;
class CanSendCardPanel;
class ChatPanel;
class ChatTitle;
class CustomButton;
class TBScrollerGpu;
struct EnterFrameEvent;

/// The chat of the player's clan: the header, the messages scrolled in a window anchored at its bottom, the markers
/// that lead to other members' card requests, and the button that opens the input bar.
class ClanChatContent final : public ShowingPanel<BaseClanScreenContent>, public ITBScrollerReceiver {
public:
    static constexpr int SCROLL_PADDING = 1220;
    static constexpr int VISIBLE_PADDING = 300;

    ClanChatContent(ClanScreenUI& screen, Ref<display::TextureCache> cache);

    void load() override;
    void setHitAreaSize() override;

    const Ref<ChatTitle>& title() const { return _title; }
    const Ref<ChatPanel>& chatPanel() const { return _panel; }
    const Ref<TBScrollerGpu>& scroller() const { return _scroller; }
    const Ref<CanSendCardPanel>& topMarker() const { return _topMarker; }
    const Ref<CanSendCardPanel>& bottomMarker() const { return _bottomMarker; }
    const Ref<CustomButton>& newMessageButton() const { return _newMessageButton; }

    /// The screen's wait has ended: drags start on the list again.
    void backScrollTouchZone();
    void onScrollerMove() override;
    void setScroll();
    void updateContentPosition();

private:
    void clearPanel() override;

    void init() override;
    void onSizeChanged();
    void followNewMessage();
    void cull(const EnterFrameEvent& frame);
    /// A view's top in the window's coordinates.
    double topInWindow(const BaseClanMessage& view) const;
    void evaluateMarkers();
    void jumpUp();
    void jumpDown();
    void jumpBy(double distance);
    void stopJump();
    void onJumpEnd();

    void onTryBattleSended(bool isSent);
    void onBattleSendedRequestDone(bool success, const std::string& messageID);

    Ref<ChatTitle> _title;
    Ref<ChatPanel> _panel;
    Ref<TBScrollerGpu> _scroller;
    Ref<CanSendCardPanel> _topMarker;
    Ref<CanSendCardPanel> _bottomMarker;
    Ref<CustomButton> _newMessageButton;
    std::vector<Ref<BaseClanMessage>> _requestsAbove;
    std::vector<Ref<BaseClanMessage>> _requestsBelow;
    Ref<tween::Tween> _jump;
};

} // namespace mq::game
