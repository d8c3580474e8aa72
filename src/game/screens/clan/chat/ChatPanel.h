#pragma once

#include "game/screens/clan/chat/messages/BaseClanMessage.h"
#include "platform/tween/DelayedCall.h"
#include "util/ShowingScope.h"

namespace mq::game {

class ClanData;

/// The chat's list: one view for each of the clan's messages, the oldest at the top.
class ChatPanel final : public ShowingPanel<gpu::Sprite> {
public:
    using Views = std::vector<Ref<BaseClanMessage>>;

    /// Holds the views. It measures them at rest, so that a show animation does not change the scroll range.
    class MessagePlace final : public gpu::Sprite, public ILayoutMeasurable {
    public:
        int baseWidth() const override { return BaseClanMessage::WIDTH; }
        int baseHeight() const override { return stackHeight; }

        int stackHeight = 0;
    };

    /// After every layout.
    Signal onSizeChanged;

    explicit ChatPanel(Ref<display::TextureCache> cache);

    void load();
    void updateContentPosition();
    /// Empty room kept under the newest view, so that what floats over the list's bottom does not cover it.
    void setBottomReserve(int height) { _bottomReserve = height; }

    const Ref<MessagePlace>& messagePlace() const { return _messagePlace; }
    const Ref<display::HitArea>& hitArea() const { return _hitArea; }
    const Views& messageItems() const { return _views; }

    // The new views are those that the last update made.
    int coutAddedMessages() const { return static_cast<int>(_newViews.size()); }
    void animateShowMessages();
    void setNewMessagesViwed() { _newViews.clear(); }

private:
    /// The views stay for the next load().
    void clearPanel() override;

    void update();
    void onMessageParamsChange();
    void matchViewsTo(const ClanData& clan);
    void dropGoneViews(const ClanData& clan);
    void addMissingViews(const ClanData& clan);
    void reloadChangedViews(const ClanData& clan);
    /// None for a message that the chat does not show.
    Ref<BaseClanMessage> createView(const ClanMessage& message);
    void refreshAges();

    Ref<display::HitArea> _hitArea;
    Ref<MessagePlace> _messagePlace;
    ChatParts _parts;
    Views _views;
    Views _newViews;
    tween::DelayedCall _ageRefresh;
    int _bottomReserve = 0;
};

} // namespace mq::game
