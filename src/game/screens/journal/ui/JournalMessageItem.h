#pragma once

#include "game/screens/clan/chat/ChatParts.h"
#include "platform/core/Numbers.h"
#include "platform/gpu/Image.h"
#include "platform/tween/DelayedCall.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

struct ClanMessage;
struct NewsLibItem;

/// One message of the journal's messages tab: a news entry or a piece of clan mail.
class JournalMessageItem : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 1050;

    explicit JournalMessageItem(ChatParts parts) : _parts(std::move(parts)) {}

    /// Empty for news, which the list tells apart by their end instead.
    virtual std::string id() const { return {}; }
    virtual bool isNews() const { return false; }
    /// Server time in milliseconds.
    virtual double creationTime() const { return 0; }
    virtual double dateEnd() const { return 0; }
    /// Rewrites the age line.
    void setTime();

    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override { return _bg ? trunc32(_bg->height()) : 0; }

protected:
    static constexpr int PADDING = 30;
    static constexpr int BODY_WIDTH = WIDTH - 2 * PADDING;

    /// The plate, the age line and the body; a subclass's init() calls this first.
    void init() override;
    /// Ends the plate that far below the age line.
    void fitBackground(int bottomPadding);

    ChatParts _parts;
    Ref<gpu::Image> _bg;
    Ref<display::NativeTextArea> _body;
    Ref<display::NativeTextArea> _age;
};

/// A news entry of the game's news, with a button that opens its page.
class NewsJournalMessageItem final : public JournalMessageItem {
public:
    using JournalMessageItem::JournalMessageItem;

    /// `onExpired` is called once, within a second of the entry's end.
    void loadNewsMessage(Ref<NewsLibItem> news, Handler<> onExpired);

    bool isNews() const override { return true; }
    double creationTime() const override;
    double dateEnd() const override;

private:
    void init() override;
    void checkExpiry();
    void onMore();

    Ref<NewsLibItem> _news;
    Handler<> _onExpired;
    tween::DelayedCall _expiryCheck;
    Ref<gpu::Image> _icon;
    Ref<display::NativeTextArea> _title;
    Ref<CustomButton> _more;
};

/// A piece of clan mail, written to the whole clan, with its sender's rank.
class ClanJournalMessageItem final : public JournalMessageItem {
public:
    ClanJournalMessageItem(ChatParts parts, Ref<gpu::RenderLayer> clanIconLayer)
        : JournalMessageItem(std::move(parts)), _clanIconLayer(std::move(clanIconLayer))
    {
    }

    void loadClanMessage(Ref<ClanMessage> message);

    std::string id() const override;
    double creationTime() const override;

private:
    void init() override;

    Ref<gpu::RenderLayer> _clanIconLayer;
    Ref<ClanMessage> _message;
    Ref<gpu::Image> _clanIcon;
    Ref<display::NativeTextArea> _sender;
    Ref<display::NativeTextArea> _rank;
    Ref<display::NativeTextArea> _title;
};

/// The first characters of a title that may stand on one line.
std::string journalTitleOf(std::string_view title);

} // namespace mq::game
