#pragma once

#include "game/data/ShortReplay.h"
#include "game/screens/BaseScreenUI.h"
#include "game/uiComponents/scroll/TBBaseScroller.h"
#include "platform/gpu/Image.h"

namespace mq::display {
class HitArea;
}

namespace mq::game {

class BaseJournalMessageContent;
class BattlesContent;
class JournalScreenContentArea;
class JournalScreenTitle;
class MessageContent;
class TBScrollerGpu;

/// The journal: the player's own battles and the messages, in two tabs under one scrolling list. Every visit opens on
/// the battles.
class JournalScreenUI final : public BaseScreenUI, public ITBScrollerReceiver {
public:
    /// For the next load().
    void loadReplays(ReplayList list) { _replays = std::move(list); }
    void load() override;
    void clear() override;
    void onScrollerMove() override { checkVisibleItems(); }

    const Ref<JournalScreenTitle>& title() const { return _title; }
    const Ref<BattlesContent>& battlesContent() const { return _battlesContent; }
    const Ref<MessageContent>& messageContent() const { return _messageContent; }

private:
    void init() override;
    void updateLayout() override;
    void changeContent(bool messages);
    void checkVisibleItems();

    Ref<gpu::Image> _shade;
    Ref<gpu::Image> _topShade;
    Ref<JournalScreenTitle> _title;
    Ref<gpu::Sprite> _listArea;
    Ref<display::HitArea> _hitArea;
    Ref<JournalScreenContentArea> _contentArea;
    Ref<TBScrollerGpu> _scroller;
    Ref<BattlesContent> _battlesContent;
    Ref<MessageContent> _messageContent;
    Ref<BaseJournalMessageContent> _content;
    ReplayList _replays;
    /// The messages tab was shown during this visit.
    bool _messagesShown = false;
};

} // namespace mq::game
