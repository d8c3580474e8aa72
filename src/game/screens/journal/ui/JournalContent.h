#pragma once

#include "platform/gpu/Sprite.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

/// One tab of the journal. The screen shows one at a time and measures it by its base size.
class BaseJournalMessageContent : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int MESSAGE_WIDTH = 1050;

    /// When the tab is chosen, and when it is left or the journal hidden.
    virtual void load() {}
    virtual void clear() {}
    /// The items in display order, for the culling of what lies out of view.
    virtual std::vector<Ref<gpu::DisplayObject>> items() const { return {}; }

    int baseWidth() const override { return MESSAGE_WIDTH; }
    int baseHeight() const override { return 0; }
};

/// Holds the tab shown, and measures as it does, so that the scroller sees the tab's length.
class JournalScreenContentArea final : public gpu::Sprite, public ILayoutMeasurable {
public:
    void setContent(Ref<BaseJournalMessageContent> content) { _content = std::move(content); }

    int baseWidth() const override { return _content ? _content->baseWidth() : 0; }
    int baseHeight() const override { return _content ? _content->baseHeight() : 0; }

private:
    Ref<BaseJournalMessageContent> _content;
};

} // namespace mq::game
