#pragma once

#include "game/screens/clan/chat/ChatParts.h"
#include "game/screens/journal/ui/JournalContent.h"
#include "platform/tween/DelayedCall.h"
#include "util/ShowingScope.h"

namespace mq::game {

class JournalMessageItem;

/// The journal's tab of messages: the news that have not ended, and the clan mail while the player is in a clan. While
/// it is shown it follows the clan's mail and refreshes the ages.
class MessageContent final : public ShowingPanel<BaseJournalMessageContent> {
public:
    void load() override;

    const std::vector<Ref<JournalMessageItem>>& messageItemsList() const { return _messageItemsList; }
    std::vector<Ref<gpu::DisplayObject>> items() const override;
    int baseHeight() const override { return _height; }

    /// News before clan mail, and the newer first within each kind.
    static bool sortByTypeAndCreation(const Ref<JournalMessageItem>& a, const Ref<JournalMessageItem>& b);

    /// After every change of the items' number or order.
    Signal onLayoutChanged;

private:
    void init() override;
    void addNews();
    void tryRemoveMessages();
    void tryAddClanMessages();
    void updateLayuout();
    void onMessagesAdded();
    void onMessagesRemoved();
    void refreshAges();

    ChatParts _parts;
    Ref<gpu::Sprite> _holder;
    Ref<gpu::RenderLayer> _clanIconLayer;
    std::vector<Ref<JournalMessageItem>> _messageItemsList;
    tween::DelayedCall _ageRefresh;
    int _height = 0;
};

} // namespace mq::game
